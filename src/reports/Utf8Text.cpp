/*
 * Walks UTF-8 by its byte patterns alone: one helper cuts the last character off a string, and the
 * other turns a text into code points.
 */
#include "reports/Utf8Text.h"

namespace tessarin {

std::string letztesZeichenAbtrennen(std::string& text) {
    size_t beginn = text.size();
    while (beginn > 0) {
        --beginn;
        // Continuation bytes are 10xxxxxx; the character starts at the first byte that is not one.
        if ((static_cast<unsigned char>(text[beginn]) & 0xC0) != 0x80)
            break;
    }
    // An empty text gives an empty piece and stays empty; for "aé" (61 C3 A9) the loop stops at C3
    // and returns "é".
    std::string zeichen = text.substr(beginn);
    text.resize(beginn);
    return zeichen;
}

std::u32string utf32(std::string_view text) {
    std::u32string ergebnis;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int laenge = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The lead byte keeps its low 7 - laenge bits: C3 A9 gives 0xC3 & 0x1F = 3, then (3 << 6)
        // | 0x29 = U+00E9.
        char32_t c = laenge == 1 ? b : b & (0x3F >> (laenge - 1));
        for (int k = 1; k < laenge && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        ergebnis.push_back(c);
        i += laenge;
    }
    return ergebnis;
}

} // namespace tessarin
