#pragma once

#include "app/Aufmassblattmodell.h"
#include "sheet_ui/Spaltenkopf.h"

#include <QAbstractTableModel>

class QFontMetrics;

namespace tessarin {

// The sheet grid as a Qt table model over the sheet model. It reports exactly the rows an
// operation changed, so the view repaints those and nothing else.
class AufmassTabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AufmassTabelle(Aufmassblattmodell& modell, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_modell(modell) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows of the range have changed in the sheet model.
    void gemeldet(const Zeilenbereich& bereich);
    // The sheet model was opened anew.
    void neu();
    // The column codes changed: the headings of the value columns with them.
    void kopfGeaendert();

signals:
    void bearbeitet();
    // The entry rule refused the text typed into the cell; it stays there, marked.
    void abgelehnt(const QModelIndex& index, const QString& meldung);

private:
    Aufmassblattmodell& m_modell;
};

// The widths of the grid's columns; the station column's fits the longest station in the font.
int spaltenbreite(int spalte);
int spaltenbreite(int spalte, const QFontMetrics& schrift);

// The heading of value column `spalte` while it measures the layers of `code`.
QString wertUeberschrift(int spalte, uint8_t code);

// The captions over the value columns and over the computed columns.
std::vector<Spaltenkopf::Ueberschrift> kopfueberschriften();

} // namespace tessarin
