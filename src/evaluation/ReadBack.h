#pragma once

#include <string_view>

namespace tessarin {

// Every number the evaluation keeps as text is read back from that text before it is used
// again, so a value compares with what its one-decimal text shows and a limit with its
// two-decimal text. Both "." and "," count as the decimal point up to the first tab or letter
// (a factor text such as "0.85 x SD" reads as 0.85); empty or unreadable text reads as 0.
double readBack(std::string_view text);

// A row value as the rows show it: a replaced or capped value carries a leading "* ", which
// is skipped before the number is read back.
double readBackValue(std::string_view text);

} // namespace tessarin
