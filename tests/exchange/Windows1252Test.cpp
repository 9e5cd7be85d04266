#include "exchange/Windows1252.h"

#include <gtest/gtest.h>

using namespace tessarin;

TEST(Windows1252, GermanTextAndTheTypographicSignsRoundTrip) {
    const std::string text = "Straße Süd – „Brücke“ 12 € ÄÖÜäöü§";
    std::optional<std::string> bytes = toWindows1252(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "Stra\xDF"
                      "e S\xFC"
                      "d \x96 \x84"
                      "Br\xFC"
                      "cke\x93 12 \x80 \xC4\xD6\xDC\xE4\xF6\xFC\xA7");
    EXPECT_EQ(fromWindows1252(*bytes), text);
}

TEST(Windows1252, WhatCannotBeConvertedBecomesAVisibleQuestionMark) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"Łódź", "?\xF3"
                 "d?"},        // letters that Windows-1252 lacks
        {"a😀b", "a?b"},        // a four-byte character is one replaced character
        {"a\xC3(b", "a?(b"},   // a broken sequence loses only its own byte
        {"ab\xE2\x82", "ab?"}, // cut off at the end
        {std::string("x\0y", 3), std::string("x\0y", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1252(c.utf8), c.bytes) << c.utf8;
    // The five bytes that Windows-1252 leaves undefined.
    EXPECT_EQ(fromWindows1252("a\x81\x8D\x8F\x90\x9D"
                              "b"),
              "a?????b");
}
