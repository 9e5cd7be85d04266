#pragma once

#include "evaluation/CAuswertungszeile.h"

#include <vector>

namespace tessarin {

// The rows of one evaluation, in the order of the work item's points with the object rows
// in between. A view evaluates again every time it is shown, so emptying the list keeps the
// rows and the next evaluation overwrites them in place: with a hundred thousand rows, freeing
// and allocating them again would cost a pass through all of their memory.
class CAuswZeilenListe {
public:
    void leeren() { m_anzahl = 0; }
    void reservieren(int anzahl);
    // Appends an empty row and gives it to be filled in place.
    CAuswertungszeile& neueZeile();

    int size() const { return m_anzahl; }
    bool empty() const { return m_anzahl == 0; }
    const CAuswertungszeile& operator[](int index) const { return m_zeilen[index]; }
    CAuswertungszeile& operator[](int index) { return m_zeilen[index]; }
    // The row whose station text row `zeile` shows: the row itself, or for a ditto mark the
    // nearest measuring point above it (below it, for descending stations) that shows a station.
    // -1 when there is none.
    int stationsquelle(int zeile, bool absteigend) const;

    auto begin() const { return m_zeilen.begin(); }
    auto end() const { return m_zeilen.begin() + m_anzahl; }
    auto begin() { return m_zeilen.begin(); }
    auto end() { return m_zeilen.begin() + m_anzahl; }

private:
    std::vector<CAuswertungszeile> m_zeilen; // the first m_anzahl are the rows
    int m_anzahl = 0;
};

} // namespace tessarin
