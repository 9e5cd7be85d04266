#include "exchange/Windows1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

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

// Reading decodes from a table of its own; the C library's converter is the reference for every
// byte, alone and in the middle of ASCII runs of every length the fast scan cuts differently.
TEST(Windows1252, EveryByteReadsAsTheSystemConverterReadsIt) {
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    for (unsigned byte = 0; byte < 256; ++byte) {
        char input = static_cast<char>(byte);
        char* in = &input;
        size_t inLeft = 1;
        char buffer[8];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const bool defined = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
        const std::string expected = defined ? std::string(buffer, out) : std::string("?");
        for (const size_t ascii : {0, 1, 7, 8, 9, 17}) {
            const std::string around(ascii, 'a');
            EXPECT_EQ(fromWindows1252(around + input + around), around + expected + around)
                << "byte " << byte << " after " << ascii << " ASCII bytes";
        }
    }
    iconv_close(converter);
}
