#pragma once

#include "core/model/Ids.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Spalten.h"
#include "evaluation/Spaltenmerker.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessarin {

inline constexpr int kZeilenHoehen = 5;

// One row of the evaluation: a measuring point with the value of every column, or an object
// row that only names the object whose range starts here. Value, height and position texts
// follow from the numbers, so a row keeps only the numbers and writes the texts when asked;
// with a hundred thousand points that halves the memory of an evaluation.
struct alignas(64) CAuswertungszeile {
    // The passes over the evaluated range read the flags, the values and the station text, so
    // these come first and start within the first cache line, and a row is a whole number of
    // cache lines: a pass touches one line per row (two for a long station text).
    // The value stands in for a missing one or was capped; its text is marked with "* ".
    Spaltenmerker ersetzt;
    Spaltenmerker unter_Grenzdicke;
    Spaltenmerker fehlender_Messwert;
    Spaltenmerker kein_Wert;
    Spaltenmerker Schicht_fehlt;
    bool Objektzeile = false;
    // The thickness per column; 0 when there is no value.
    std::array<float, kSpalten> Wert{};
    // The station in the work item's format, or the ditto mark when the row above stands at the
    // same station.
    std::string StationText;
    int32_t LageZurAchse = kNoLageZurAchse;
    double Station = -9999.99;
    std::string LfdNrText;
    std::string Ort;
    std::string Bemerkung;
    std::string ObjektName;
    // Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5 of the measurement row.
    std::array<double, kZeilenHoehen> Hoehe{};

    bool hatWert(int spalte) const {
        return !fehlender_Messwert[spalte] && !kein_Wert[spalte] && !Schicht_fehlt[spalte];
    }
    bool hatWertText(int spalte) const { return ersetzt[spalte] || Wert[spalte] > 0; }
    // "%.1f" of the value, "* %.1f" for a replaced or capped value, empty without value.
    std::string wertText(int spalte) const;
    // The number the value text shows, as it reads back (a replaced value counts with the number
    // behind its "* "); 0 without text.
    double gezeigterWert(int spalte) const {
        return hatWertText(spalte) ? gezeigteZehntel(Wert[spalte]) : 0.0;
    }
    // "%.3f" of a height above 0, else empty.
    std::string hoeheText(int index) const;
    // "%d" of the position relative to the axis, empty when none is set.
    std::string lageZurAchseText() const;
};

} // namespace tessarin
