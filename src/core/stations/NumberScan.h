#pragma once

#include <cstddef>
#include <string_view>

namespace tessarin {

// Reading numbers the way the program always read them with sscanf "%f" and "%d": leading
// white space is skipped, the longest readable number at the start counts, the rest of the text
// is ignored and a text without a number gives 0. Unlike sscanf these never look at LC_NUMERIC,
// so a German desktop locale cannot turn "12.034" into 12.

// "%f": an optional sign, digits with an optional decimal point, an optional exponent. A value
// that does not fit a float, infinity and NaN count as unreadable, because a station of
// "inf" would poison every comparison and sort further down.
float scanFloat(std::string_view text);

// "%d": an optional sign and decimal digits. A number outside the int range counts as unreadable.
int scanInt(std::string_view text);

// As scanInt, but tells whether a number was read at all and how many characters it used, for
// texts that carry more than one number.
struct ScannedInt {
    bool read = false;
    int value = 0;
    std::size_t end = 0; // index just behind the number (0 when nothing was read)
};
ScannedInt scanIntAt(std::string_view text, std::size_t from = 0);

// sscanf's idea of white space in the C locale.
bool isScanSpace(char c);

} // namespace tessarin
