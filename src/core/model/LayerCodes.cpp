/*
 * Looks up layer-set values in kSchichtKombinationen by linear scan and gives their position or
 * display text; an unlisted value gives -1 or an empty text.
 */
#include "core/model/LayerCodes.h"

namespace tessarin {

std::string_view schichtKombinationText(uint8_t value) {
    int index = schichtKombinationIndex(value);
    return index < 0 ? std::string_view{} : kSchichtKombinationen[index].text;
}

int schichtKombinationIndex(uint8_t value) {
    for (size_t i = 0; i < kSchichtKombinationen.size(); ++i)
        if (kSchichtKombinationen[i].value == value)
            return static_cast<int>(i);
    return -1;
}

} // namespace tessarin
