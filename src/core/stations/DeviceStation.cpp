/*
 * Reads and writes the km/m station text of thickness gauges and builds padded sort keys from it.
 */
#include "core/stations/DeviceStation.h"

#include "core/stations/NumberScan.h"

#include <cstdio>

namespace tessarin {

DeviceStation parseDeviceStation(std::string_view text) {
    DeviceStation station;
    const ScannedInt km = scanIntAt(text, 0);
    if (!km.read)
        return station;
    station.km = km.value;

    // The blank in " km" of the format matches any run of white space, also none.
    std::size_t pos = km.end;
    while (pos < text.size() && isScanSpace(text[pos]))
        ++pos;
    // Without a literal "km", the metres stay 0. For example, "12 k 5" gives 12 km 0 m.
    if (text.substr(pos, 2) != "km")
        return station;
    const ScannedInt m = scanIntAt(text, pos + 2);
    if (m.read)
        station.m = m.value;
    return station;
}

std::string formatDeviceStation(int km, int m) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d km%d m", km, m);
    return buffer;
}

std::string deviceStationSortKey(int km, int m, std::string_view first, std::string_view second) {
    char buffer[32];
    // The padding keeps text order only for 0 to 9999 km and 0 to 999 m. For example, 12 km 34 m
    // gives "0012034".
    std::snprintf(buffer, sizeof buffer, "%04d%03d", km, m);
    std::string key(buffer);
    key.append(first);
    key.append(second);
    return key;
}

} // namespace tessarin
