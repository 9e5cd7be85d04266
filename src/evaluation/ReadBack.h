#pragma once

#include <cmath>
#include <string_view>

namespace tessarin {

// Every number the evaluation keeps as text is read back from that text before it is used
// again, so a value compares with what its one-decimal text shows and a limit with its
// two-decimal text. Both "." and "," count as the decimal point up to the first tab or letter
// (a factor text such as "0.85 x SD" reads as 0.85); empty or unreadable text reads as 0.
double readBack(std::string_view text);

// What the "%.1f" text of a row value reads back as, without writing the text: the rows compare
// every value this way, a dozen times per measuring point. A float times 10 is exact in a
// double, so rounding that product to the nearest integer (ties to even) is exactly the
// rounding of the text, and the text's number divided by 10 is exactly what reading it gives.
// Adding and taking away 2^52 rounds a double of smaller magnitude to an integer, ties to even,
// as nearbyint does but without a call into the maths library; from 2^52 on every double is an
// integer already.
inline double gezeigteZehntel(float value) {
    constexpr double kGanzzahlig = 0x1p52;
    const double zehntel = static_cast<double>(value) * 10;
    if (!(std::fabs(zehntel) < kGanzzahlig))
        return zehntel / 10;
    const double gerundet =
        zehntel < 0 ? (zehntel - kGanzzahlig) + kGanzzahlig : (zehntel + kGanzzahlig) - kGanzzahlig;
    return gerundet / 10;
}

} // namespace tessarin
