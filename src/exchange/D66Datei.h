#pragma once

#include "core/model/BaumassnahmeRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// The levels of a levelling survey, in the order of the level list. A code of 0 means the level
// is not used.
enum Ebene : int {
    kEbeneBestand = 0,    // "Oberkante Bestand (Exel Export)"
    kEbeneSTS = 1,        // "Oberkante STS/FSS (Exel Export)"
    kEbeneUnterkante = 2, // milled surface (20) or wedge-milled surface (25)
    kEbeneTS1 = 3,        // "Oberkante Tragschicht 1 (optional)"
    kEbeneTS2 = 4,        // "Oberkante Tragschicht 2"
    kEbeneBS = 5,         // "Oberkante Binderschicht"
    kEbeneDS = 6,         // "Oberkante Deckschicht"
    kEbeneZiel = 7,       // "Zielhöhe (Exel Export Deckenbuch)"
};
inline constexpr int kEbenen = 8;

// The import codes of the eight levels.
using CImpIList = std::array<int, kEbenen>;
inline constexpr CImpIList kStandardEbenencodes{10, 15, 20, 0, 70, 80, 90, 99};

// The codes with the levels of the layers the work item does not have set to 0.
CImpIList ebenencodesFuer(const CBauleistung& bauleistung, CImpIList codes);

// One height of a survey line.
struct d66Element {
    int32_t station = 0; // mm
    int paar = 1;        // which of the line's six position/height pairs
    int code = 0;        // level code
    int32_t hoehe = 0;   // mm
    int32_t lage = 0;    // lateral position, mm
};
using d66Liste = std::vector<d66Element>;

// The fixed-column fields of one line as the reader sees them.
struct D66Zeile {
    int anzahl = 0; // fields present: the line ends where only blanks remain
    std::array<int32_t, 16> wert{};
    std::array<bool, 16> ziffern{}; // the field held at least one digit
};
D66Zeile d66Felder(std::string_view line);

// Appends the elements of one file's lines of record type 66 whose level code is one of the
// used codes.
void d66Lesen(std::string_view bytes, const CImpIList& codes, d66Liste& liste);

inline constexpr int kD66HoechstensSpalten = 6;

// A lateral column: the positions across the road that the survey measured.
struct d66Spalte {
    int32_t lage = 0;
    int paar = 0;
};

// What the files give once read: the elements in station order, the lateral columns, the range
// and the counts the level dialog shows.
struct D66Daten {
    // Sorted by station, pair number, and level code from the highest down.
    d66Liste elemente;
    // Column index per element (-1 when it found no column).
    std::vector<int> spalte;
    // By lateral position, ascending.
    std::vector<d66Spalte> spalten;
    int32_t kleinsteStation = 0;
    int32_t groessteStation = 0;
    // Elements per level (in level list order) and column.
    std::array<std::array<int, kD66HoechstensSpalten>, kEbenen> statistik{};

    // The position schema that fits the number of columns ("li ; mi ; re" for three).
    std::string vorgeschlagenesSchema() const;
};

D66Daten d66Aufbereiten(d66Liste elemente, const CImpIList& codes);

} // namespace tessarin
