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
    std::string zeichen = text.substr(beginn);
    text.resize(beginn);
    return zeichen;
}

} // namespace tessarin
