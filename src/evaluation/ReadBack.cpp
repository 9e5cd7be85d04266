/*
 * Parses a text after turning commas into points before the first tab or character from 'A' up,
 * giving 0 when unreadable.
 */
#include "evaluation/ReadBack.h"

#include "core/model/NumberText.h"

#include <string>

namespace tessarin {

double readBack(std::string_view text) {
    std::string copy(text);
    for (char& ch : copy) {
        if (ch == '\t' || static_cast<unsigned char>(ch) >= 'A')
            break;
        if (ch == ',')
            ch = '.';
    }
    return readNumber(copy).value_or(0.0);
}

} // namespace tessarin
