#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

// Exchange and spreadsheet files are Windows-1252 on disk, while the program works in UTF-8.
// The conversion goes through the C library's iconv. A character that Windows-1252 cannot
// hold (or a byte sequence that is not valid UTF-8) becomes a visible "?", and so does one of
// the five bytes that Windows-1252 leaves undefined: nothing is dropped silently.
// No value comes back only when the system has no Windows-1252 converter at all.
std::optional<std::string> toWindows1252(std::string_view utf8);
std::optional<std::string> fromWindows1252(std::string_view bytes);

} // namespace tessarin
