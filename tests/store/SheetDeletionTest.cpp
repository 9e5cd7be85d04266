/*
 * Tests deleteSheet against a store holding two work items, each with several sheets saved through
 * saveSheet. Deleting a sheet must remove it, its rows and the first work item's points with those
 * rows' numbers. It must also move that work item's later sheets down by one number, while the
 * other work item, whose points carry the same numbers, stays untouched. Each test compares whole
 * tables before and after, read through the helpers below. A failure in the last step must undo
 * everything and show the store's error.
 */
#include "store/SheetDeletion.h"

#include "StoreFixture.h"
#include "store/SheetStore.h"

#include <map>

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

// Two work items; the first has sheets 1 to 4 with three rows each (points 1-3, 4-6, 7-9,
// 10-12), the second sheets 1 to 3 whose points have the same numbers as the first one's 1 to 9.
class SheetDeletionTest : public StoreFixture {
protected:
    // Stores both work items first so their identifiers exist for the sheets. Then first gets
    // sheets 1 to 4 and other gets sheets 1 to 3, and the changed flag is cleared so tests see
    // only deleteSheet's effect.
    void SetUp() override {
        StoreFixture::SetUp();
        for (CBauleistung* workItem : {&first, &other}) {
            workItem->Station_Ende = 2;
            workItem->Deckschicht_ID = 1;
            ASSERT_TRUE(cdb.add(*workItem));
        }
        for (int16_t number = 1; number <= 4; ++number)
            sheets.push_back(storedSheet(first, number));
        for (int16_t number = 1; number <= 3; ++number)
            otherSheets.push_back(storedSheet(other, number));
        cdb.setChanged(false);
    }

    // Saves a sheet with three rows whose first layer is number * 10 + row index, e.g. 20, 21 and
    // 22 for sheet 2, so rows of different sheets differ in the table comparisons. It uses EXPECT
    // rather than ASSERT because ASSERT needs a function returning void.
    CAufmassblatt storedSheet(const CBauleistung& workItem, int16_t number) {
        CAufmassblatt sheet;
        sheet.Bauleistung_ID = workItem.Bauleistung_ID;
        sheet.LfdNr = number;
        sheet.Station_Ende = 2;
        std::vector<SheetRow> rows(3);
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].messung.Schicht[0] = static_cast<float>(number * 10 + static_cast<int>(i));
        EXPECT_TRUE(saveSheet(cdb, sheet, rows));
        return sheet;
    }

    // Sheet identifier -> running number.
    std::map<int32_t, int16_t> sheetNumbers() {
        // Lists every sheet of both work items.
        std::vector<CAufmassblatt> stored;
        EXPECT_TRUE(cdb.list(ListQuery{}, stored));
        std::map<int32_t, int16_t> numbers;
        for (const CAufmassblatt& sheet : stored)
            numbers[sheet.Aufmassblatt_ID] = sheet.LfdNr;
        return numbers;
    }

    // Reads a whole table unfiltered, for before-and-after comparisons.
    template <class Rec> std::vector<Rec> all() {
        std::vector<Rec> rows;
        EXPECT_TRUE(cdb.list(ListQuery{}, rows));
        return rows;
    }

    CBauleistung first, other;
    std::vector<CAufmassblatt> sheets;
    std::vector<CAufmassblatt> otherSheets;
};

// Keeps the rows for which keep is true; tests pass the condition that describes what must remain
// after the delete.
template <class Rec, class Keep> std::vector<Rec> without(const std::vector<Rec>& rows, Keep keep) {
    std::vector<Rec> kept;
    for (const Rec& row : rows)
        if (keep(row))
            kept.push_back(row);
    return kept;
}

} // namespace

TEST_F(SheetDeletionTest, TheSheetGoesWithItsRowsAndPointsAndTheLaterSheetsMoveUp) {
    const auto pointsBefore = all<CMesspunkt>();
    const auto rowsBefore = all<CMessung>();
    // The second sheet holds points 4 to 6 of the first work item.
    const CAufmassblatt& second = sheets[1];

    ASSERT_TRUE(deleteSheet(cdb, second.Aufmassblatt_ID));

    // Sheets 3 and 4 of the first work item become 2 and 3; the other work item keeps 1 to 3.
    EXPECT_EQ(sheetNumbers(), (std::map<int32_t, int16_t>{{sheets[0].Aufmassblatt_ID, 1},
                                                          {sheets[2].Aufmassblatt_ID, 2},
                                                          {sheets[3].Aufmassblatt_ID, 3},
                                                          {otherSheets[0].Aufmassblatt_ID, 1},
                                                          {otherSheets[1].Aufmassblatt_ID, 2},
                                                          {otherSheets[2].Aufmassblatt_ID, 3}}));
    // Exactly the points 4 to 6 of the first work item; the other work item's points with the
    // same numbers stay.
    EXPECT_EQ(all<CMesspunkt>(), without(pointsBefore, [&](const CMesspunkt& p) {
                  return p.Bauleistung_ID != first.Bauleistung_ID || p.LfdNr < 4 || p.LfdNr > 6;
              }));
    // Only the three rows of the deleted sheet go.
    EXPECT_EQ(all<CMessung>(), without(rowsBefore, [&](const CMessung& m) {
                  return m.Aufmassblatt_ID != second.Aufmassblatt_ID;
              }));
    // Of the 21 points stored before, exactly three are gone.
    EXPECT_EQ(pointsBefore.size() - all<CMesspunkt>().size(), 3u);
    EXPECT_TRUE(cdb.isChanged());
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(SheetDeletionTest, TheLastSheetLeavesTheOthersAsTheyAreAndAnUnknownOneNothing) {
    // Deleting the last sheet, number 4, leaves nothing to renumber.
    ASSERT_TRUE(deleteSheet(cdb, sheets[3].Aufmassblatt_ID));
    EXPECT_EQ(sheetNumbers(), (std::map<int32_t, int16_t>{{sheets[0].Aufmassblatt_ID, 1},
                                                          {sheets[1].Aufmassblatt_ID, 2},
                                                          {sheets[2].Aufmassblatt_ID, 3},
                                                          {otherSheets[0].Aufmassblatt_ID, 1},
                                                          {otherSheets[1].Aufmassblatt_ID, 2},
                                                          {otherSheets[2].Aufmassblatt_ID, 3}}));
    // 12 + 9 = 21 points, minus the 3 of sheet 4, leave 18.
    EXPECT_EQ(all<CMesspunkt>().size(), 18u);

    // A second delete of the same identifier fails, leaves the flag clear and shows no message.
    cdb.setChanged(false);
    EXPECT_FALSE(deleteSheet(cdb, sheets[3].Aufmassblatt_ID));
    EXPECT_FALSE(cdb.isChanged());
    EXPECT_TRUE(messenger.shown().empty());
}

// Points whose rows are gone must not have taken the others with them: the renumbering fails
// last, after the points, rows and sheet are deleted, and everything comes back.
TEST_F(SheetDeletionTest, AFailureLeavesEverythingAsItWas) {
    // The trigger aborts every update of the sheet table. Sheet 2 is chosen because it has later
    // sheets, so deleteSheet reaches the renumbering; deleting the last sheet needs no update, as
    // the previous test shows.
    ASSERT_TRUE(cdb.database()
                    .execute("CREATE TRIGGER kein_nachruecken BEFORE UPDATE ON \"Aufmassblatt\" "
                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                    .ok());
    const auto pointsBefore = all<CMesspunkt>();
    const auto rowsBefore = all<CMessung>();
    const auto numbersBefore = sheetNumbers();

    EXPECT_FALSE(deleteSheet(cdb, sheets[1].Aufmassblatt_ID));

    EXPECT_EQ(all<CMesspunkt>(), pointsBefore);
    EXPECT_EQ(all<CMessung>(), rowsBefore);
    EXPECT_EQ(sheetNumbers(), numbersBefore);
    // The flag was cleared in SetUp and stays clear after the rollback.
    EXPECT_FALSE(cdb.isChanged());
    ASSERT_EQ(messenger.shown().size(), 1u);
    // The single error message starts with the store prefix and carries the trigger's text.
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error", 0), 0u) << messenger.shown()[0].text;
    EXPECT_NE(messenger.shown()[0].text.find("gesperrt"), std::string::npos) << messenger.shown()[0].text;
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Error);
}
