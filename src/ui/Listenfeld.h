#pragma once

#include "app/Listenspalten.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessarin {

// The rows of a list: the column texts as the lists of the program build them, and the record
// identifier of each row as its item data (Qt::UserRole). Texts become QStrings only when a row
// is shown, so filling a long list costs little more than reading it.
class Listenmodell : public QAbstractTableModel {
public:
    explicit Listenmodell(std::span<const Listenspalte> spalten, QObject* parent)
        : QAbstractTableModel(parent), m_spalten(spalten) {}

    template <class Zeile, class IdVon> void setzen(const std::vector<Zeile>& zeilen, IdVon idVon) {
        beginResetModel();
        m_ids.clear();
        m_texte.clear();
        m_texte.reserve(zeilen.size() * m_spalten.size());
        for (const Zeile& zeile : zeilen) {
            m_ids.push_back(idVon(zeile));
            m_texte.insert(m_texte.end(), zeile.texte.begin(), zeile.texte.end());
        }
        endResetModel();
    }

    int32_t id(int zeile) const { return m_ids[static_cast<std::size_t>(zeile)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::span<const Listenspalte> m_spalten;
    std::vector<int32_t> m_ids;
    std::vector<std::string> m_texte; // row by row
};

// A list of records as the program's lists show them: columns with their headings, alignments
// and widths, full-row selection, grid lines, one row per record. The list sorts nothing itself;
// a click on a heading is reported and the owner fills the list again in the order it decides.
class Listenfeld : public QTableView {
    Q_OBJECT
public:
    Listenfeld(int id, const QString& name, std::span<const Listenspalte> spalten, QWidget* parent);

    // Replaces all rows by one row per entry, with the entry's column texts `texte` and
    // `idVon(entry)` as item data.
    template <class Zeile, class IdVon> void fuellen(const std::vector<Zeile>& zeilen, IdVon idVon) {
        m_modell->setzen(zeilen, idVon);
    }
    int zeilen() const { return m_modell->rowCount(); }
    QString text(int zeile, int spalte) const;
    int32_t idDerZeile(int zeile) const { return m_modell->id(zeile); }
    // The row that has the focus; -1 when none has it.
    int aktuelleZeile() const;
    // Selects and focuses the row (all others are deselected); -1 clears the selection.
    void waehleZeile(int zeile);
    // The identifier of the first selected row; kNoId when none is selected.
    int32_t gewaehlteId() const;
    // Shows the sort indicator at the column the rows are sorted by.
    void zeigeSortierung(int spalte, bool aufsteigend);

signals:
    void spalteGeklickt(int spalte);
    void zeileGewaehlt();
    void doppelklick();

protected:
    // Return opens the focused row as a double-click does.
    void keyPressEvent(QKeyEvent* event) override;
    // Reached by the keyboard, the list has a chosen row at once (the focused one, else the
    // first), so Return and the buttons act on the row the user sees marked.
    void focusInEvent(QFocusEvent* event) override;

private:
    // Selects the focused row, or the first when none has the focus; the owner hears of it.
    void fokuszeileWaehlen();

    Listenmodell* m_modell;
};

} // namespace tessarin
