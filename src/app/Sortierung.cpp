/*
 * Compares two strings three-way, folding only ASCII A–Z to lower case, so bytes above 127 keep
 * their raw order and a prefix sorts before the longer string.
 */
#include "app/Sortierung.h"

#include <algorithm>

namespace tessarin {

namespace {

unsigned char klein(char zeichen) {
    const auto byte = static_cast<unsigned char>(zeichen);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

} // namespace

int vergleicheOhneGrossKlein(std::string_view a, std::string_view b) {
    const std::size_t gemeinsam = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < gemeinsam; ++i) {
        const unsigned char x = klein(a[i]), y = klein(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace tessarin
