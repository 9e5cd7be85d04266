#pragma once

#include "reports/Canvas.h"

namespace tessarin {

// The frame and line grid of one report page in logical units. Constants are given in 0.1 mm
// and multiplied by f, which is 10 on a 0.01 mm page and 1 otherwise.
struct Seitengeometrie {
    int f = 1;
    int xLeft = 0;
    int xRight = 0;
    int xMid = 0;
    int x113 = 0; // left edge of the right header block, 113.4 mm from the frame
    int yTop = 0;
    int yBottom = 0;
    int lineCount = 0;
    int gridLineCount = 0;
    int lineHeight = 0;
    int penThick = 0;
    int penThin = 0;
    int penHair = 0;
};

// Sets a page up from the printable rectangle. With the fixed evaluation grid the page height is
// divided into 63 lines whatever the caller asks for, so an evaluation page of 56 lines has the
// line height of the last page and simply ends 7 lines higher. 0 or fewer lines give no grid.
Seitengeometrie seitengeometrie(reports::Units units, const reports::Rect& druckbereich, int zeilen,
                                bool festesRaster);

} // namespace tessarin
