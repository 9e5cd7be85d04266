/*
 * Tests the defaults for a new measurement sheet. It checks which column codes remain when a work
 * item lacks layers, how a station step follows the spacing or the profile-number mode, and which
 * station range a new sheet gets beside existing ones. The helpers build a work item with every
 * layer set and a 50 m spacing, and sheets that carry only a station range.
 */
#include "core/model/AufmassblattDefaults.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

// Every layer ID is 1, so by default no layer counts as missing.
CBauleistung bauleistung(float from, float to) {
    CBauleistung bl;
    bl.Station_Anfang = from;
    bl.Station_Ende = to;
    bl.Station_Abstand = 50;
    bl.Deckschicht_ID = 1;
    bl.Binderschicht_ID = 1;
    bl.Tragschicht_ID = 1;
    bl.Tragschicht2_ID = 1;
    bl.Fundschicht_ID = 1;
    return bl;
}

CAufmassblatt aufmassblatt(float from, float to) {
    CAufmassblatt s;
    s.Station_Anfang = from;
    s.Station_Ende = to;
    return s;
}

} // namespace

TEST(AufmassblattDefaults, MissingLayersLeaveTheirBitsAndTheirColumn) {
    CBauleistung bl = bauleistung(0, 1);
    EXPECT_EQ(ohneFehlendeSchichten(kStandardSpaltencodes, bl), (Spaltencodes{1, 3, 11, 15, 31}));
    // Without the binder, every code loses bit 2: 11→9, 15→13, 31→29. Column 2 becomes 0 rather
    // than 1, so it is dropped. After that, removing the two lower layers also empties columns 4
    // and 5.
    bl.Binderschicht_ID = 0;
    EXPECT_EQ(ohneFehlendeSchichten(kStandardSpaltencodes, bl), (Spaltencodes{1, 0, 9, 13, 29}));
    bl.Fundschicht_ID = 0;
    bl.Tragschicht_ID = 0;
    EXPECT_EQ(ohneFehlendeSchichten(kStandardSpaltencodes, bl), (Spaltencodes{1, 0, 9, 0, 0}));
}

// One step is Station_Abstand metres: 0.5 + 0.05 = 0.55. A spacing of 0 counts as 50 m, and 20 m
// gives 0.99 + 0.02 = 1.01. With ProfilNr set, a step is 1.
TEST(AufmassblattDefaults, StationStepsReadBackAsShown) {
    CBauleistung bl = bauleistung(0, 1);
    EXPECT_EQ(naechsteStation(bl, 0.5f), 0.55f);
    EXPECT_EQ(vorherigeStation(bl, 0.1f), 0.05f);
    bl.Station_Abstand = 0; // none set: 50 m
    EXPECT_EQ(naechsteStation(bl, 12.0f), 12.05f);
    bl.Station_Abstand = 20;
    EXPECT_EQ(naechsteStation(bl, 0.99f), 1.01f);
    bl.ProfilNr = true;
    EXPECT_EQ(naechsteStation(bl, 7.0f), 8.0f);
}

// The expected ranges step one spacing (0.05) away from the existing sheets. After 0–0.5 the new
// sheet starts at 0.55. A first sheet from 0.1 leaves 0–0.05. The gap between 0.3 and 0.5 gives
// 0.35–0.45. A gap of exactly one step (0.3 to 0.35) or full coverage gives no range.
TEST(AufmassblattDefaults, NewSheetRangeFollowsTheLastSheetOrFillsTheFirstGap) {
    const CBauleistung bl = bauleistung(0, 1);
    struct Case {
        std::vector<CAufmassblatt> aufmassblaetter;
        std::optional<std::pair<float, float>> range;
    } cases[] = {
        {{}, std::pair{0.0f, 1.0f}},
        {{aufmassblatt(0, 0.5f)}, std::pair{0.55f, 1.0f}},
        {{aufmassblatt(0.1f, 1.0f)}, std::pair{0.0f, 0.05f}},
        {{aufmassblatt(0, 0.3f), aufmassblatt(0.5f, 1.0f)}, std::pair{0.35f, 0.45f}},
        {{aufmassblatt(0, 0.3f), aufmassblatt(0.35f, 1.0f)}, std::nullopt},
        {{aufmassblatt(0, 1.0f)}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto range = freierBereichNeuesBlatt(bl, c.aufmassblaetter);
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.aufmassblaetter.size();
        if (range) {
            EXPECT_EQ(range->first, c.range->first);
            EXPECT_EQ(range->second, c.range->second);
        }
    }
}
