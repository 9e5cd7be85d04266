// The "Rect" text of the window placement, as earlier versions of the program wrote it.
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace tessarin;

TEST(WindowPlacement, RectTextHoldsLeftTopRightBottomAtFixedPositions) {
    EXPECT_EQ(rectText(QRect(QPoint(12, 5), QSize(800, 600))), "0012 0005 0812 0605");
    EXPECT_EQ(rectFromText("0012 0005 0812 0605"), QRect(QPoint(12, 5), QSize(800, 600)));
    EXPECT_EQ(rectFromText("1280 0000 2560 1024"), QRect(QPoint(1280, 0), QSize(1280, 1024)));
}

TEST(WindowPlacement, AnEmptyOrBrokenRectLeavesThePlacementToTheSystem) {
    for (const char* text : {"", "0012 0005", "0100 0100 0050 0200", "abcd efgh ijkl mnop"})
        EXPECT_EQ(rectFromText(text), std::nullopt) << text;
}
