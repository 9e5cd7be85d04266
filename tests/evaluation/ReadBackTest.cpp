#include "evaluation/ReadBack.h"

#include <gtest/gtest.h>

using namespace tessarin;

TEST(ReadBack, ReadsTheNumberATextShows) {
    struct Fall {
        const char* text;
        double zahl;
    };
    for (Fall fall : {Fall{"4.0", 4.0}, Fall{"4,25", 4.25}, Fall{"0.85 x SD", 0.85}, Fall{"1,5\t2,5", 1.5},
                      Fall{"", 0}, Fall{"SD - 2.5", 0}, Fall{"* 4.8", 0}, Fall{"-1", -1}}) {
        EXPECT_DOUBLE_EQ(readBack(fall.text), fall.zahl) << fall.text;
    }
}

TEST(ReadBack, ValueTextsSkipTheReplacementMark) {
    EXPECT_DOUBLE_EQ(readBackValue("* 4.8"), 4.8);
    EXPECT_DOUBLE_EQ(readBackValue("*3.5"), 3.5);
    EXPECT_DOUBLE_EQ(readBackValue("3.7"), 3.7);
    EXPECT_DOUBLE_EQ(readBackValue(""), 0);
}
