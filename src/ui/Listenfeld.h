#pragma once

#include "app/Listenspalten.h"

#include <QTableWidget>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessarin {

// A list of records as the program's lists show them: columns with their headings, alignments
// and widths, full-row selection, grid lines, one row per record with the record's identifier
// as item data. The list sorts nothing itself; a click on a heading is reported and the owner
// fills the list again in the order it decides.
class Listenfeld : public QTableWidget {
    Q_OBJECT
public:
    Listenfeld(int id, const QString& name, std::span<const Listenspalte> spalten, QWidget* parent);

    // Replaces all rows by one row per entry, with the entry's column texts `texte` and
    // `idVon(entry)` as item data.
    template <class Zeile, class IdVon> void fuellen(const std::vector<Zeile>& zeilen, IdVon idVon);
    // Selects and focuses the row (all others are deselected); -1 clears the selection.
    void waehleZeile(int zeile);
    // The identifier of the first selected row; kNoId when none is selected.
    int32_t gewaehlteId() const;
    // Shows the sort indicator at the column the rows are sorted by.
    void zeigeSortierung(int spalte, bool aufsteigend);

protected:
    // Return opens the chosen row as a double-click does.
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void spalteGeklickt(int spalte);
    void zeileGewaehlt();
    void doppelklick();

private:
    void zeileSetzen(int zeile, int32_t id, const std::string* texte, std::size_t anzahl);

    std::span<const Listenspalte> m_spalten;
};

template <class Zeile, class IdVon> void Listenfeld::fuellen(const std::vector<Zeile>& zeilen, IdVon idVon) {
    const QSignalBlocker still(this);
    clearContents();
    setRowCount(static_cast<int>(zeilen.size()));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        zeileSetzen(static_cast<int>(i), idVon(zeilen[i]), zeilen[i].texte.data(), zeilen[i].texte.size());
}

} // namespace tessarin
