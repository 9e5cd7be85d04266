/*
 * Tests deleteAufmassblatt against a store fixture that holds two work items with numbered sheets.
 * SetUp saves every sheet with three rows through saveAufmassblatt and then clears the changed
 * flag, so each test sees only what the deletion itself marks. The tests read whole tables before
 * and after and compare them: a deletion removes the sheet, its rows and exactly its points, and
 * moves the later sheets of the same work item up. Deleting the last sheet moves nothing, and an
 * unknown identifier changes nothing. An update trigger that aborts makes the call fail, brings
 * every table back and shows one error message.
 */
#include "store/AufmassblattDeletion.h"

#include "StoreFixture.h"
#include "store/AufmassblattStore.h"

#include <map>

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

// Two work items; the first has sheets 1 to 4 with three rows each (points 1-3, 4-6, 7-9,
// 10-12), the second sheets 1 to 3 whose points have the same numbers as the first one's 1 to 9.
class AufmassblattDeletionTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Both work items get the same end station and surface layer, and the sheets saved below
        // take their Bauleistung_ID from these records after add.
        for (CBauleistung* bauleistung : {&first, &other}) {
            bauleistung->Station_Ende = 2;
            bauleistung->Deckschicht_ID = 1;
            ASSERT_TRUE(cdb.add(*bauleistung));
        }
        for (int16_t number = 1; number <= 4; ++number)
            aufmassblaetter.push_back(storedAufmassblatt(first, number));
        for (int16_t number = 1; number <= 3; ++number)
            otherAufmassblaetter.push_back(storedAufmassblatt(other, number));
        // Saving the sheets marked the database changed, so the flag is cleared here and the
        // isChanged checks in the tests see only the deletion.
        cdb.setChanged(false);
    }

    CAufmassblatt storedAufmassblatt(const CBauleistung& bauleistung, int16_t number) {
        CAufmassblatt aufmassblatt;
        aufmassblatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
        aufmassblatt.LfdNr = number;
        aufmassblatt.Station_Ende = 2;
        std::vector<AufmassblattRow> rows(3);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].messung.Schicht[0] = static_cast<float>(number * 10 + static_cast<int>(i));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void; a failed save is recorded and the sheet is still returned.
        EXPECT_TRUE(saveAufmassblatt(cdb, aufmassblatt, rows));
        return aufmassblatt;
    }

    // Sheet identifier -> running number.
    std::map<int32_t, int16_t> aufmassblattNumbers() {
        // Lists the sheets of both work items. Keying the map by identifier makes the comparison
        // independent of the order that list returns.
        std::vector<CAufmassblatt> stored;
        EXPECT_TRUE(cdb.list(ListQuery{}, stored));
        std::map<int32_t, int16_t> numbers;
        for (const CAufmassblatt& aufmassblatt : stored)
            numbers[aufmassblatt.Aufmassblatt_ID] = aufmassblatt.LfdNr;
        return numbers;
    }

    // Returns every record of the table type in the order list gives it. The vector comparisons
    // below depend on that order being the same before and after a deletion.
    template <class Rec> std::vector<Rec> all() {
        std::vector<Rec> rows;
        EXPECT_TRUE(cdb.list(ListQuery{}, rows));
        return rows;
    }

    CBauleistung first, other;
    std::vector<CAufmassblatt> aufmassblaetter;
    std::vector<CAufmassblatt> otherAufmassblaetter;
};

// Keeps the rows for which keep returns true, in their original order, so the result can be
// compared directly with a later full list.
template <class Rec, class Keep> std::vector<Rec> without(const std::vector<Rec>& rows, Keep keep) {
    std::vector<Rec> kept;
    for (const Rec& row : rows)
        if (keep(row))
            kept.push_back(row);
    return kept;
}

} // namespace

TEST_F(AufmassblattDeletionTest, TheSheetGoesWithItsRowsAndPointsAndTheLaterSheetsMoveUp) {
    const auto pointsBefore = all<CMesspunkt>();
    const auto rowsBefore = all<CMessung>();
    // The second sheet of the first work item holds the points 4 to 6.
    const CAufmassblatt& second = aufmassblaetter[1];

    // After this call sheets 3 and 4 of the first work item become 2 and 3. The other work item's
    // numbers 1 to 3 do not move.
    ASSERT_TRUE(deleteAufmassblatt(cdb, second.Aufmassblatt_ID));

    EXPECT_EQ(aufmassblattNumbers(),
              (std::map<int32_t, int16_t>{{aufmassblaetter[0].Aufmassblatt_ID, 1},
                                          {aufmassblaetter[2].Aufmassblatt_ID, 2},
                                          {aufmassblaetter[3].Aufmassblatt_ID, 3},
                                          {otherAufmassblaetter[0].Aufmassblatt_ID, 1},
                                          {otherAufmassblaetter[1].Aufmassblatt_ID, 2},
                                          {otherAufmassblaetter[2].Aufmassblatt_ID, 3}}));
    // Exactly the points 4 to 6 of the first work item; the other work item's points with the
    // same numbers stay.
    EXPECT_EQ(all<CMesspunkt>(), without(pointsBefore, [&](const CMesspunkt& p) {
                  // Keeps every point of the other work item, and those of the first work item
                  // outside 4 to 6.
                  return p.Bauleistung_ID != first.Bauleistung_ID || p.LfdNr < 4 || p.LfdNr > 6;
              }));
    EXPECT_EQ(all<CMessung>(), without(rowsBefore, [&](const CMessung& m) {
                  return m.Aufmassblatt_ID != second.Aufmassblatt_ID;
              }));
    EXPECT_EQ(pointsBefore.size() - all<CMesspunkt>().size(), 3u);
    // A successful deletion marks the database changed and shows no message.
    EXPECT_TRUE(cdb.isChanged());
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(AufmassblattDeletionTest, TheLastSheetLeavesTheOthersAsTheyAreAndAnUnknownOneNothing) {
    // No later sheet is left to move up, so every other number stays as it was.
    ASSERT_TRUE(deleteAufmassblatt(cdb, aufmassblaetter[3].Aufmassblatt_ID));
    EXPECT_EQ(aufmassblattNumbers(),
              (std::map<int32_t, int16_t>{{aufmassblaetter[0].Aufmassblatt_ID, 1},
                                          {aufmassblaetter[1].Aufmassblatt_ID, 2},
                                          {aufmassblaetter[2].Aufmassblatt_ID, 3},
                                          {otherAufmassblaetter[0].Aufmassblatt_ID, 1},
                                          {otherAufmassblaetter[1].Aufmassblatt_ID, 2},
                                          {otherAufmassblaetter[2].Aufmassblatt_ID, 3}}));
    // Seven sheets of three rows made 21 points; removing the last sheet's three leaves 18.
    EXPECT_EQ(all<CMesspunkt>().size(), 18u);

    // Reset so the check after the second call sees only that call.
    cdb.setChanged(false);
    // The same identifier is now unknown: the call returns false, changes nothing and shows no
    // message.
    EXPECT_FALSE(deleteAufmassblatt(cdb, aufmassblaetter[3].Aufmassblatt_ID));
    EXPECT_FALSE(cdb.isChanged());
    EXPECT_TRUE(messenger.shown().empty());
}

// Points whose rows are gone must not have taken the others with them: the renumbering fails
// last, after the points, rows and sheet are deleted, and everything comes back.
TEST_F(AufmassblattDeletionTest, AFailureLeavesEverythingAsItWas) {
    // Aborts every UPDATE on Aufmassblatt with the text gesperrt. Deleting sheet 2 needs sheets 3
    // and 4 to move up, so the renumbering fails.
    ASSERT_TRUE(cdb.database()
                    .execute("CREATE TRIGGER kein_nachruecken BEFORE UPDATE ON \"Aufmassblatt\" "
                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                    .ok());
    const auto pointsBefore = all<CMesspunkt>();
    const auto rowsBefore = all<CMessung>();
    const auto numbersBefore = aufmassblattNumbers();

    EXPECT_FALSE(deleteAufmassblatt(cdb, aufmassblaetter[1].Aufmassblatt_ID));

    EXPECT_EQ(all<CMesspunkt>(), pointsBefore);
    EXPECT_EQ(all<CMessung>(), rowsBefore);
    EXPECT_EQ(aufmassblattNumbers(), numbersBefore);
    EXPECT_FALSE(cdb.isChanged());
    ASSERT_EQ(messenger.shown().size(), 1u);
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // DAO error.
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error", 0), 0u) << messenger.shown()[0].text;
    EXPECT_NE(messenger.shown()[0].text.find("gesperrt"), std::string::npos) << messenger.shown()[0].text;
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Error);
}
