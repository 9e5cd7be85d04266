/*
 * Checks schichtDicke, which derives one layer's thickness from a sheet's value columns. Each
 * column is a bit set of the layers it spans plus its value, and a set of 0 marks an unused
 * column. It also checks deckschichtKappen, which caps a surface course value by regional rule and
 * mix, and schichtWertText, which writes the result. The five-single-columns layout shows the
 * bits: DS 1, BS 2, TS1 4, TS2 8, FS 16.
 */
#include "core/model/LayerThickness.h"

#include "core/model/LayerCodes.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

struct Layout {
    const char* name;
    // One layer bit set per column; 0 leaves the column out.
    uint8_t sets[kValueColumns];
    float values[kValueColumns];
    // expected DS, BS, TS2, TS1, FS
    float ds, bs, ts2, ts1, fs;
};

// Expected values worked out by hand, step by step, from the column sets and values.
const Layout kLayouts[] = {
    {"DS+BS over BS", {3, 2}, {8.0f, 4.5f}, 3.5f, 4.5f, 0, 0, 0},
    {"BS missing keeps DS missing", {3, 2}, {8.0f, -1}, -1, -1, 0, 0, 0},
    {"BS above total clamps DS to 0", {3, 2}, {8.0f, 9.0f}, 0, 9.0f, 0, 0, 0},
    {"BS not measured (0)", {3, 2}, {8.0f, 0}, 0, 0, 0, 0, 0},
    {"total, Decke and DS", {11, 3, 1}, {20, 8, 3}, 3, 5, 12, 0, 0},
    {"total and DS only: BS and TS2 not derivable", {11, 1}, {20, 3}, 3, 0, 0, 0, 0},
    {"BS+TS2 with DS and TS2", {10, 1, 8}, {16, 4, 10}, 4, 6, 10, 0, 0},
    {"five single columns", {1, 2, 8, 4, 16}, {4, 5, 6, 7, 8}, 4, 5, 6, 7, 8},
    {"four layers from three singles: no chain", {15, 1, 2, 8}, {30, 4, 5, 6}, 4, 5, 6, 0, 0},
    {"DS+BS+TS1 stack", {7, 3, 1}, {25, 9, 4}, 4, 5, 0, 16, 0},
    {"everything and four layers", {31, 15}, {40, 30}, 0, 0, 0, 0, 10},
    {"TS1+FS over TS1", {20, 4}, {25, 10}, 0, 0, 0, 10, 15},
    {"TS2 missing under TS2+TS1", {12, 8}, {18, -1}, 0, 0, -1, -1, 0},
    {"no columns", {0, 0, 0, 0, 0}, {5, 5, 5, 5, 5}, 0, 0, 0, 0, 0},
};

} // namespace

// Example: columns DS+BS+TS2 (11) = 20, DS+BS (3) = 8 and DS (1) = 3 give DS 3, BS 8 − 3 = 5 and
// TS2 20 − 8 = 12. A BS above its combined column clamps DS to 0, and a missing (-1) part makes
// the layer derived from it missing.
TEST(LayerThickness, TypicalSheetLayouts) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.name);
        EXPECT_FLOAT_EQ(schichtDicke(kDS, l.sets, l.values), l.ds);
        EXPECT_FLOAT_EQ(schichtDicke(kBS, l.sets, l.values), l.bs);
        EXPECT_FLOAT_EQ(schichtDicke(kTS2, l.sets, l.values), l.ts2);
        EXPECT_FLOAT_EQ(schichtDicke(kTS1, l.sets, l.values), l.ts1);
        EXPECT_FLOAT_EQ(schichtDicke(kFS, l.sets, l.values), l.fs);
    }
}

TEST(LayerThickness, EveryCombinationAsSingleColumn) {
    // A column gives a layer only when it spans exactly that layer; a combined column alone
    // leaves every layer undetermined (0), and a missing combined value marks its layers missing.
    for (const auto& combination : kSchichtKombinationen) {
        for (uint32_t layer : {kDS, kBS, kTS2, kTS1, kFS}) {
            SCOPED_TRACE(std::string(combination.text) + " / layer " + std::to_string(layer));
            // Only the first column is set; the rest are zero, so they are unused.
            uint8_t sets[kValueColumns] = {combination.value};
            float measured[kValueColumns] = {10.0f};
            float missing[kValueColumns] = {-1};
            // exact: the column is this layer alone. spans: the column includes this layer among
            // others.
            bool exact = combination.value == layer;
            bool spans = (combination.value & layer) != 0;
            EXPECT_FLOAT_EQ(schichtDicke(layer, sets, measured), exact ? 10.0f : 0.0f);
            EXPECT_FLOAT_EQ(schichtDicke(layer, sets, missing), spans ? -1.0f : 0.0f);
        }
    }
}

TEST(LayerThickness, SurfaceCourseCapsAndTexts) {
    struct Case {
        float value;
        int32_t sp;
        int16_t mix;
        float expected;
        const char* text;
    };
    // Schleswig-Holstein caps 4.9 to 4.8 whatever the mix. Sachsen-Anhalt caps to 5.5 for mix 10
    // and to 4.5 for mix 11, but not for mix 12. A capped value is written "* " with a decimal
    // comma. An uncapped value is written with a point and one decimal, -1 as "#", and 0 or other
    // negatives as empty text.
    const Case cases[] = {
        {4.9f, kSpSchleswigHolstein, 0, 4.8f, "* 4,8"},
        {4.80001f, kSpSchleswigHolstein, 0, 4.80001f, "4.8"},
        {4.9f, kSpKeine, 0, 4.9f, "4.9"},
        {5.6f, kSpSachsenAnhalt, 10, 5.5f, "* 5,5"},
        {4.6f, kSpSachsenAnhalt, 11, 4.5f, "* 4,5"},
        {5.6f, kSpSachsenAnhalt, 12, 5.6f, "5.6"},
        {4.6f, kSpAutobahnGmbH, 11, 4.6f, "4.6"},
        {-1, kSpSchleswigHolstein, 0, -1, "#"},
        {0, kSpKeine, 0, 0, ""},
        {-0.5f, kSpKeine, 0, -0.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DeckschichtWert w = deckschichtKappen(c.value, c.sp, c.mix);
        EXPECT_FLOAT_EQ(w.value, c.expected);
        EXPECT_EQ(schichtWertText(w.value, w.capped), c.text);
    }
}
