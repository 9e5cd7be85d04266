/*
 * Checks that spacingText writes a positive station spacing as its number and leaves zero or
 * negative spacing empty.
 */
#include "core/stations/BauleistungStationFields.h"

#include <gtest/gtest.h>

namespace tessarin {
namespace {

TEST(StationSpacingTest, ZeroOrLessIsEmpty) {
    EXPECT_EQ(spacingText(0), "");
    EXPECT_EQ(spacingText(-20), "");
    EXPECT_EQ(spacingText(50), "50");
}

} // namespace
} // namespace tessarin
