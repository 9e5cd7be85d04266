/*
 * Tests the CDib bitmap reader. lesen parses a BMP byte buffer into its information header, colour
 * table and pixel bits, and reports any failure through a messenger; bitmapDateiLesen does the
 * same starting from a file path. The cases cover a 24-bit and an 8-bit image, then a list of
 * damaged buffers, each of which must leave the object empty and produce exactly one "Lesefehler".
 * The last case separates a missing file, which is silent, from a broken one, which is reported.
 */
#include "reports/CDib.h"

#include "reports/BerichtFixture.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::test;

TEST(CDib, ReadsTheInformationHeaderColourTableAndBits) {
    ScriptedMessenger messenger;
    CDib farbig;
    // bmpDatei(width, height, bits) builds the complete file bytes; a 24-bit image has no colour
    // table, so farbanzahl is 0.
    ASSERT_TRUE(farbig.lesen(bmpDatei(5, 3, 24), messenger));
    EXPECT_EQ(farbig.breite(), 5);
    EXPECT_EQ(farbig.hoehe(), 3);
    EXPECT_EQ(farbig.farbanzahl(), 0);
    // Rows are padded to four bytes: (5 × 24 + 31) / 32 × 4 = 16 bytes each.
    EXPECT_EQ(farbig.bits().size(), 48u);
    // kopf holds only the 40-byte information header, not the 14-byte file header.
    EXPECT_EQ(farbig.kopf().size(), 40u);

    CDib palette;
    ASSERT_TRUE(palette.lesen(bmpDatei(9, 2, 8), messenger));
    // An 8-bit image carries a full table of 256 colours.
    EXPECT_EQ(palette.farbanzahl(), 256);
    EXPECT_EQ(palette.palette()[255], (reports::Rgb{255, 255, 255}));
    // 9 pixels × 8 bits = 72 bits, padded to 96 bits = 12 bytes per row; 2 rows give 24.
    EXPECT_EQ(palette.bits().size(), 24u);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST(CDib, AnythingButAComplete40ByteBitmapIsAReadError) {
    // Each broken case starts from a valid 4×4 24-bit file and changes one thing.
    auto veraendert = [](auto aendern) {
        std::vector<uint8_t> bytes = bmpDatei(4, 4, 24);
        aendern(bytes);
        return bytes;
    };
    // The offsets follow the BMP layout after the 14-byte file header: byte 10 is the pixel data
    // offset, 14 the information header size, 18 the width, 28 the bit count and 34 the image
    // size.
    const std::vector<std::vector<uint8_t>> kaputt = {
        {},
        {'B', 'M', 0, 0},
        veraendert([](auto& b) { b[1] = 'A'; }),                 // not "BM"
        veraendert([](auto& b) { b[14] = 12; }),                 // the old 12-byte core header
        veraendert([](auto& b) { b.resize(b.size() - 1); }),     // pixel bits cut short
        veraendert([](auto& b) { b[10] = 20; }),                 // bits inside the header
        veraendert([](auto& b) { b[18] = 0; }),                  // width 0
        veraendert([](auto& b) { b[28] = 7; }),                  // no such bit depth
        veraendert([](auto& b) { b[34] = 0xFF, b[35] = 0xFF; }), // image size beyond the file
    };
    for (size_t i = 0; i < kaputt.size(); ++i) {
        // A fresh messenger for every case proves each failed read shows exactly one message.
        ScriptedMessenger messenger;
        CDib dib;
        EXPECT_FALSE(dib.lesen(kaputt[i], messenger)) << i;
        EXPECT_TRUE(dib.leer()) << i;
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Lesefehler"}) << i;
    }
}

TEST(CDib, AMissingFileIsNoErrorButABrokenOneIs) {
    TempDir dir;
    ScriptedMessenger messenger;
    // A missing file gives an empty image and no message.
    EXPECT_TRUE(bitmapDateiLesen(dir.file("Logo.bmp"), messenger).leer());
    EXPECT_TRUE(messenger.shown().empty());

    // A file that exists but does not start with "BM" is reported once.
    dateiSchreiben(dir.file("Logo.bmp"), {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(bitmapDateiLesen(dir.file("Logo.bmp"), messenger).leer());
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Lesefehler"});
}
