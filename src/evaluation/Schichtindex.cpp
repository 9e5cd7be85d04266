/*
 * Fixed lookup tables translate between the callers' column orders; an index outside a table gives
 * its fallback instead of reading past the table.
 */
#include "evaluation/Schichtindex.h"

#include "evaluation/Spalten.h"

#include <array>

namespace tessarin {

namespace {

template <size_t N> int nachschlagen(const std::array<int, N>& tabelle, int index, int sonst) {
    return index >= 0 && index < static_cast<int>(N) ? tabelle[index] : sonst;
}

} // namespace

int spalteDesSchichtindex(int schichtIndex) {
    static constexpr std::array<int, 7> slots{kSpalteTS1, kSpalteTS2,   kSpalteBS,         kSpalteDS,
                                              kSpalteFS,  kSpalteDecke, kSpalteDeckePlusTS};
    return nachschlagen(slots, schichtIndex, -1);
}

int abzugspositionDesSchichtindex(int schichtIndex) {
    // Positions follow layer indexes: TS2 (1) maps to position 5 and FS (4) to -1.
    static constexpr std::array<int, 7> positionen{0, 5, 1, 2, -1, 3, 4};
    return nachschlagen(positionen, schichtIndex, -1);
}

int schichtindexDerSechserfolge(int position) {
    static constexpr std::array<int, 6> indexe{0, 1, 2, 3, 5, 6};
    return nachschlagen(indexe, position, 0);
}

int schichtindexDerBerichtsspalte(int spalte) {
    // Example: report column 0 is FS, layer index 4; report column 1 is TS1, layer index 0.
    static constexpr std::array<int, 7> indexe{4, 0, 1, 2, 3, 5, 6};
    return nachschlagen(indexe, spalte, 0);
}

} // namespace tessarin
