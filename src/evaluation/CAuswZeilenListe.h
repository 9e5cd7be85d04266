#pragma once

#include "evaluation/CAuswertungszeile.h"

#include <vector>

namespace tessarin {

// The rows of one evaluation, in the order of the work item's points with the object rows
// in between.
class CAuswZeilenListe {
public:
    void leeren() { m_zeilen.clear(); }
    void reservieren(int anzahl) { m_zeilen.reserve(anzahl); }
    // Appends an empty row and gives it to be filled in place.
    CAuswertungszeile& neueZeile() { return m_zeilen.emplace_back(); }

    int size() const { return static_cast<int>(m_zeilen.size()); }
    bool empty() const { return m_zeilen.empty(); }
    const CAuswertungszeile& operator[](int index) const { return m_zeilen[index]; }
    CAuswertungszeile& operator[](int index) { return m_zeilen[index]; }
    auto begin() const { return m_zeilen.begin(); }
    auto end() const { return m_zeilen.end(); }
    auto begin() { return m_zeilen.begin(); }
    auto end() { return m_zeilen.end(); }

private:
    std::vector<CAuswertungszeile> m_zeilen;
};

} // namespace tessarin
