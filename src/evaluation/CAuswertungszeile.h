#pragma once

#include "evaluation/Spalten.h"

#include <array>
#include <string>

namespace tessarin {

inline constexpr int kZeilenHoehen = 5;

// One row of the evaluation: a measuring point with the value of every column, or an object
// row that only names the object whose range starts here.
struct CAuswertungszeile {
    std::string LfdNrText;
    // The station in the work item's format, or the ditto mark when the row above stands at the
    // same station.
    std::string StationText;
    double Station = -9999.99;
    std::string Ort;
    std::array<std::string, kSpalten> WertText;
    std::array<float, kSpalten> Wert{};
    std::string Bemerkung;
    std::string ObjektName;
    // Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5
    std::array<std::string, kZeilenHoehen> Hoehen;
    std::string LageZurAchse;
    bool Objektzeile = false;
    std::array<bool, kSpalten> unter_Grenzdicke{};
    std::array<bool, kSpalten> fehlender_Messwert{};
    std::array<bool, kSpalten> kein_Wert{};
    std::array<bool, kSpalten> Schicht_fehlt{};

    bool hatWert(int spalte) const {
        return !fehlender_Messwert[spalte] && !kein_Wert[spalte] && !Schicht_fehlt[spalte];
    }
};

} // namespace tessarin
