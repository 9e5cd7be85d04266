/*
 * Derives a report page's frame, its header split and its line grid from the printable rectangle,
 * with y growing upwards: the frame is inset from the area, and the lines divide the area's
 * height.
 */
#include "reports/Seitengeometrie.h"

#include <algorithm>

namespace tessarin {

namespace {

constexpr int kFesterTeiler = 63;

} // namespace

Seitengeometrie seitengeometrie(reports::Units units, const reports::Rect& druckbereich, int zeilen,
                                bool festesRaster) {
    Seitengeometrie g;
    const int f = reports::unitFactor(units);
    g.f = f;
    g.xLeft = druckbereich.left + 50 * f;
    g.xRight = druckbereich.right - 10 * f;
    g.yTop = druckbereich.top - 80 * f;
    const int vorlaeufigUnten = druckbereich.bottom + 80 * f;
    g.x113 = g.xLeft + 1134 * f;
    g.xMid = g.xLeft + (g.xRight - g.xLeft) / 2;
    g.penThick = 7 * f;
    g.penThin = 3 * f;
    g.penHair = 0;
    g.lineCount = zeilen;
    const int teiler = festesRaster ? kFesterTeiler : zeilen;
    g.gridLineCount = std::max(zeilen, teiler);
    if (zeilen <= 0)
        return g;
    // The integer division leaves its remainder below the last line, because yBottom is counted
    // down from yTop by whole lines and is not taken from the area.
    g.lineHeight = (g.yTop - vorlaeufigUnten) / teiler;
    g.yBottom = g.yTop - zeilen * g.lineHeight;
    return g;
}

} // namespace tessarin
