#pragma once

#include <string>
#include <string_view>

namespace tessarin {

// Stations as the thickness gauges write them: "%d km%d m", e.g. "12 km34 m".
struct DeviceStation {
    int km = 0;
    int m = 0;

    // Kilometres with the metres as decimals: 12 km34 m is 12.034.
    double value() const { return (km * 1000.0 + m) / 1000.0; }
};

// Read like sscanf(text, "%d km%d m"): the metres count as 0 when only the kilometres can be
// read (a gauge writes "12 km" at a full kilometre), and both count as 0 when not even those can.
DeviceStation parseDeviceStation(std::string_view text);

std::string formatDeviceStation(int km, int m);

// Key that orders gauge readings by station and then by two further texts (e.g. place and
// position): "%04d%03d%s%s". Padding keeps the text order equal to the numeric order.
std::string deviceStationSortKey(int km, int m, std::string_view first, std::string_view second);

} // namespace tessarin
