/*
 * Checks parseDeviceStation, which reads a device text such as "12 km34 m" into whole kilometres
 * and metres. Reading stops at the first part it cannot read, and the fields after it stay 0. Also
 * checks formatDeviceStation, whose text parses back to the same numbers, and
 * deviceStationSortKey.
 */
#include "core/stations/DeviceStation.h"

#include <gtest/gtest.h>

namespace tessarin {
namespace {

struct DeviceCase {
    const char* text;
    int km;
    int m;
};

TEST(DeviceStationTest, ReadsKilometresAndMetres) {
    const DeviceCase cases[] = {
        {"12 km34 m", 12, 34},   {"12km 34m", 12, 34},
        {"  0 km999 m", 0, 999}, {"12 km", 12, 0}, // only the kilometres are readable
        {"12 kmx m", 12, 0},     {"12 m", 12, 0},  // the "km" is missing: the metres are not read
        {"km34 m", 0, 0},        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const DeviceStation station = parseDeviceStation(c.text);
        EXPECT_EQ(station.km, c.km) << c.text;
        EXPECT_EQ(station.m, c.m) << c.text;
    }
    // value() is km + m / 1000: 12 km and 34 m give 12.034.
    EXPECT_DOUBLE_EQ(parseDeviceStation("12 km34 m").value(), 12.034);
    EXPECT_DOUBLE_EQ(parseDeviceStation("3 km").value(), 3.0);
}

TEST(DeviceStationTest, WritesTextAndSortKey) {
    EXPECT_EQ(formatDeviceStation(12, 34), "12 km34 m");
    const DeviceStation back = parseDeviceStation(formatDeviceStation(7, 5));
    EXPECT_EQ(back.km, 7);
    EXPECT_EQ(back.m, 5);

    // The key is the kilometres padded to four digits, then the metres to three, then the two
    // texts appended.
    EXPECT_EQ(deviceStationSortKey(12, 34, "Ort", "L"), "0012034OrtL");
    EXPECT_EQ(deviceStationSortKey(0, 5, "", ""), "0000005");
    // Padding makes the text order the station order.
    EXPECT_LT(deviceStationSortKey(2, 999, "", ""), deviceStationSortKey(12, 0, "", ""));
}

} // namespace
} // namespace tessarin
