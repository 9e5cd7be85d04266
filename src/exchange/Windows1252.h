#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

// Exchange and spreadsheet files are Windows-1252 on disk, while the program works in UTF-8.
// A character that Windows-1252 cannot hold (or a byte sequence that is not valid UTF-8)
// becomes a visible "?", and so does one of the five bytes that Windows-1252 leaves undefined:
// nothing is dropped silently.
// Writing goes through the C library's iconv; no value comes back only when the system has no
// Windows-1252 converter at all. Reading takes every byte from a table of its own, as every
// file read is decoded whole, byte by byte.
std::optional<std::string> toWindows1252(std::string_view utf8);
std::string fromWindows1252(std::string_view bytes);

} // namespace tessarin
