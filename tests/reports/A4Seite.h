#pragma once

#include "reports/Canvas.h"

namespace tessarin::test {

// The printable area of an A4 page with 5 mm margins (200 × 287 mm) as the PDF writer hands it to
// a report, y growing upwards from the top edge, in the two units the reports draw in.
inline constexpr reports::Rect kA4Zehntel{0, 0, 2000, -2870};
inline constexpr reports::Rect kA4Hundertstel{0, 0, 20000, -28700};

} // namespace tessarin::test
