#pragma once

#include <string>
#include <string_view>

namespace tessarin {

// Cuts the last character (a whole UTF-8 sequence) off the text and gives it back, so texts are
// shortened by characters and never in the middle of one.
std::string letztesZeichenAbtrennen(std::string& text);

// The characters of a UTF-8 text as code points; a sequence cut off at the end gives what its
// bytes hold.
std::u32string utf32(std::string_view text);

} // namespace tessarin
