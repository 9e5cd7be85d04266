#pragma once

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
double gezeigteZehntel(float value);

} // namespace tessarin
