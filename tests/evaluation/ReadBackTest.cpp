/*
 * Tests readBack, which reads the number at the start of a text. It accepts a comma or a dot as
 * the decimal mark, stops at the first character that cannot continue the number, and gives 0 when
 * the text does not start with one.
 */
#include "evaluation/ReadBack.h"

#include "core/model/NumberText.h"

#include <gtest/gtest.h>
#include <vector>

using namespace tessarin;

TEST(ReadBack, ReadsTheNumberATextShows) {
    struct Fall {
        const char* text;
        double zahl;
    };
    // "1,5\t2,5" stops at the tab and gives 1.5. "SD - 2.5" and "* 4.8" begin with letters or a
    // mark and read as 0.
    for (Fall fall : {Fall{"4.0", 4.0}, Fall{"4,25", 4.25}, Fall{"0.85 x SD", 0.85}, Fall{"1,5\t2,5", 1.5},
                      Fall{"", 0}, Fall{"SD - 2.5", 0}, Fall{"* 4.8", 0}, Fall{"-1", -1}}) {
        EXPECT_DOUBLE_EQ(readBack(fall.text), fall.zahl) << fall.text;
    }
}

TEST(ReadBack, ShownTenthsAgreeWithTheTextOfEveryValue) {
    std::vector<float> werte{0.05f, 0.15f, 0.25f, 0.35f, 2.45f, 3.96f, 4.05f, 7.25f, 1e7f + 0.5f, 3e38f};
    // Negative values too: a missing value is -1, and broken files bring anything.
    werte.insert(werte.end(), {-0.05f, -0.25f, -1.0f, -2.45f, -3e38f});
    // Steps of 0.0005 from 0 to 100 hit every half-tenth boundary where one-digit rounding
    // changes.
    for (int i = 0; i <= 200000; ++i)
        werte.push_back(i * 0.0005f);
    for (float wert : werte)
        ASSERT_EQ(gezeigteZehntel(wert), readBack(formatFixed(wert, 1))) << wert;
}
