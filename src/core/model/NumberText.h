#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

// Fixed-point text of a number with "." as decimal point whatever the user's locale, rounded
// like printf("%.*f") does.
std::string formatFixed(double value, int decimals);

// The characters of that text, as std::to_chars writes them; up to three decimals quickly.
std::to_chars_result charsFixed(char* first, char* last, double value, int decimals);

// The same text with its decimal point replaced by `separator` (the locale's, for display).
std::string withDecimalSeparator(std::string text, char separator);

// A text of numbers and words as people read it: each "." between two digits becomes the decimal
// comma ("Soll 4.00" gives "Soll 4,00"). Only for texts without dates.
std::string withDecimalComma(std::string text);

// Reads a number like "%f" in the C locale: leading blanks skipped, the longest valid prefix
// taken; nothing readable gives no value.
std::optional<double> readNumber(std::string_view text);

// Date text "%d.%m.%Y" of a stored 32-bit date (seconds since 1970, local time).
// A stored 0 is shown as 01.01.2000, the program's neutral date.
std::string dateText(int32_t seconds);

// Today as a stored date: local midnight, as the date fields store a day.
int32_t todaySeconds();

// The same date as "%Y%m%d", which sorts as text in the order of the dates.
std::string dateSortKey(int32_t seconds);

} // namespace tessarin
