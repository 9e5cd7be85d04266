#include "core/model/NumberText.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace tessarin;

namespace {

std::string expected(double value, int decimals) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

std::string written(double value, int decimals) {
    char buffer[400];
    auto result = charsFixed(buffer, buffer + sizeof buffer, value, decimals);
    EXPECT_EQ(result.ec, std::errc{}) << value;
    return std::string(buffer, result.ptr);
}

} // namespace

// The quick way for up to three decimals must write exactly what to_chars writes: above all at
// the exact ties (0.0625 to three decimals, 0.25 to one, 2.5 to none), which go to the even
// digit, for negative values and -0.0, and around the limit where the quick way hands over.
TEST(NumberText, FixedTextIsToCharsToTheLastDigit) {
    std::vector<double> werte{0.0,          -0.0,
                              0.0625,       0.1875,
                              -0.0625,      0.25,
                              0.35,         2.5,
                              3.5,          -2.5,
                              0.0005,       0.0015,
                              -0.0004,      1.0005,
                              4.05,         12.3456,
                              99.9995,      1e15,
                              -1e15,        999999999999999.9,
                              1e15 - 0.125, 3e38,
                              1e300,        5e-324,
                              -5e-324,      std::numeric_limits<double>::max()};
    for (int k = 0; k < 20000; ++k)
        werte.push_back(k / 16.0 - 500); // every exact binary tie in range
    std::mt19937_64 zufall(20261213);
    std::uniform_real_distribution<double> klein(-200, 200);
    std::uniform_real_distribution<double> exponent(-8, 16);
    for (int k = 0; k < 200000; ++k) {
        werte.push_back(klein(zufall));
        werte.push_back(std::pow(10.0, exponent(zufall)) * (k % 2 ? 1 : -1));
    }
    for (double wert : werte)
        for (int decimals = 0; decimals <= 4; ++decimals)
            ASSERT_EQ(written(wert, decimals), expected(wert, decimals)) << wert << " " << decimals;
}

TEST(NumberText, FixedTextOfWhatIsNoNumberIsLeftToToChars) {
    for (double wert : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(written(wert, 2), expected(wert, 2));
    char klein[4];
    EXPECT_EQ(charsFixed(klein, klein + sizeof klein, 12345.678, 3).ec, std::errc::value_too_large);
}
