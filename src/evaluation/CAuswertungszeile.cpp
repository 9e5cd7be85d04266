/*
 * Writes the texts of a row on demand from its stored numbers: values with one decimal, heights
 * with three decimals and the position as an integer.
 */
#include "evaluation/CAuswertungszeile.h"

#include "core/model/NumberText.h"
#include "evaluation/ReadBack.h"

namespace tessarin {

std::string CAuswertungszeile::wertText(int spalte) const {
    if (!hatWertText(spalte))
        return {};
    std::string text = formatFixed(Wert[spalte], 1);
    // A replaced value keeps its star even at 0, because hatWertText counts it, so it shows "*
    // 0.0".
    return ersetzt[spalte] ? "* " + text : text;
}

std::string CAuswertungszeile::hoeheText(int index) const {
    return Hoehe[index] > 0 ? formatFixed(Hoehe[index], 3) : std::string();
}

std::string CAuswertungszeile::lageZurAchseText() const {
    return LageZurAchse > kNoLageZurAchse ? std::to_string(LageZurAchse) : std::string();
}

} // namespace tessarin
