/*
 * Turns the station spacing into field text, leaving non-positive values blank.
 */
#include "core/stations/BauleistungStationFields.h"

namespace tessarin {

std::string spacingText(int metres) {
    if (metres <= 0)
        return {};
    return std::to_string(metres);
}

} // namespace tessarin
