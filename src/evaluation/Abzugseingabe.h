#pragma once

#include <optional>
#include <string>

namespace tessarin {

// Number entry on the deduction pages. Blanks around the text go; "," is read as the decimal
// point, on the pages of prices and total areas also ";" (it sits beside "," on the keyboard and
// the users of those pages type it by mistake). Nothing readable gives no value.
std::optional<double> abzugszahl(const std::string& text, bool semikolonAlsKomma);

// An amount as the pages show it: "%.2f" when greater than 0, else empty.
std::string abzugsflaechenText(double wert);

// A page field read back when it is stored: empty (or unreadable) reads as 0.
float feldwert(const std::string& text);

} // namespace tessarin
