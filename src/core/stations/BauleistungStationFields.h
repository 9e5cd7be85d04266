#pragma once

#include "core/stations/StationText.h"

#include <string>
#include <string_view>

namespace tessarin {

inline constexpr std::string_view kStationLimitMessage = "Stationswerte müssen kleiner als 10.000 km sein!";

// The station spacing in whole metres as the field shows it: nothing for 0 or less, since a
// spacing that small means "no fixed spacing".
std::string spacingText(int metres);

} // namespace tessarin
