/*
 * Keeps the rows of an evaluation in a vector that grows but never shrinks. neueZeile reuses a
 * slot left from an earlier evaluation before it appends one, and stationsquelle walks from a
 * ditto-mark row to the row whose station it repeats.
 */
#include "evaluation/CAuswZeilenListe.h"

#include "core/memory/Heap.h"
#include "core/stations/StationText.h"

namespace tessarin {

void CAuswZeilenListe::reservieren(int anzahl) {
    m_zeilen.reserve(anzahl);
    // The advice covers the whole capacity, so it has to follow the reserve, which may have moved
    // the buffer.
    adviseHugePages(m_zeilen.data(), m_zeilen.capacity() * sizeof(CAuswertungszeile));
}

CAuswertungszeile& CAuswZeilenListe::neueZeile() {
    // A slot below the vector's size still holds a row of an earlier evaluation; resetting it to a
    // default row stops old flags and texts from surviving into the new one.
    if (m_anzahl < static_cast<int>(m_zeilen.size()))
        m_zeilen[m_anzahl] = CAuswertungszeile{};
    else
        m_zeilen.emplace_back();
    return m_zeilen[m_anzahl++];
}

int CAuswZeilenListe::stationsquelle(int zeile, bool absteigend) const {
    if (zeile < 0 || zeile >= size())
        return -1;
    if (m_zeilen[zeile].StationText != kDittoMark)
        return zeile;
    // Object rows have no station of their own, so a ditto mark never refers to one.
    const int schritt = absteigend ? 1 : -1;
    for (int i = zeile + schritt; i >= 0 && i < size(); i += schritt)
        if (!m_zeilen[i].Objektzeile && m_zeilen[i].StationText != kDittoMark)
            return i;
    return -1;
}

} // namespace tessarin
