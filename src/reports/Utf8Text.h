#pragma once

#include <string>

namespace tessarin {

// Cuts the last character (a whole UTF-8 sequence) off the text and gives it back, so texts are
// shortened by characters and never in the middle of one.
std::string letztesZeichenAbtrennen(std::string& text);

} // namespace tessarin
