/*
 * Tests saving sheets with saveSheet, counting their pages and preparing new sheets with newSheet
 * and newSheetRange. Each saved row becomes a point of the work item, numbered on from the
 * previous sheet's last point, and a row of the sheet with the same number. Saving a sheet again
 * with more rows renumbers the later sheets' points, while saving with fewer rows leaves a gap. A
 * failing save must roll back the renumbering too. The fixture keeps one stored work item from
 * station 0 to 2, and the helpers read back its points and a sheet's row numbers in order.
 */
#include "store/SheetStore.h"

#include "StoreFixture.h"
#include "store/NewSheet.h"

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

class SheetStoreTest : public StoreFixture {
protected:
    // Stores the work item, running from station 0 to 2, before any test saves sheets under it.
    void SetUp() override {
        StoreFixture::SetUp();
        workItem.Station_Anfang = 0;
        workItem.Station_Ende = 2;
        workItem.Deckschicht_ID = 1;
        ASSERT_TRUE(cdb.add(workItem));
    }

    // Builds a sheet over the whole work item that is not yet stored; saveSheet gives it its
    // identifier.
    CAufmassblatt sheet(int16_t number) const {
        CAufmassblatt s;
        s.Bauleistung_ID = workItem.Bauleistung_ID;
        s.LfdNr = number;
        s.Station_Anfang = 0;
        s.Station_Ende = 2;
        return s;
    }

    // Rows whose station tells where they came from: sheet number + row index / 1000.
    static std::vector<SheetRow> rows(int sheetNumber, int count) {
        // Row i of sheet n gets station n + i / 1000, e.g. 1.003 for the fourth row of sheet 1,
        // and first layer i + 1.
        std::vector<SheetRow> result(count);
        for (int i = 0; i < count; ++i) {
            result[i].punkt.Station = static_cast<float>(sheetNumber) + static_cast<float>(i) / 1000.0f;
            result[i].punkt.LZA = "mi";
            result[i].messung.Schicht[0] = static_cast<float>(i + 1);
        }
        return result;
    }

    // Returns the work item's points in the order of their numbers.
    std::vector<CMesspunkt> points() {
        std::vector<CMesspunkt> result;
        EXPECT_TRUE(
            cdb.list(ListQuery::where("Bauleistung_ID", workItem.Bauleistung_ID).orderBy("LfdNr"), result));
        return result;
    }

    // Returns the numbers of a sheet's rows in ascending order.
    std::vector<float> numbersOf(const CAufmassblatt& s) {
        std::vector<CMessung> result;
        EXPECT_TRUE(
            cdb.list(ListQuery::where("Aufmassblatt_ID", s.Aufmassblatt_ID).orderBy("LfdNr"), result));
        std::vector<float> numbers;
        for (const CMessung& m : result)
            numbers.push_back(m.LfdNr);
        return numbers;
    }

    // Returns every whole number from `from` to `to`, both included.
    static std::vector<float> range(int from, int to) {
        std::vector<float> numbers;
        for (int n = from; n <= to; ++n)
            numbers.push_back(static_cast<float>(n));
        return numbers;
    }

    CBauleistung workItem;
};

} // namespace

TEST_F(SheetStoreTest, AGrowingSheetMovesTheLaterPointsUpAndAShrinkingOneFreesItsNumbers) {
    CAufmassblatt first = sheet(1), second = sheet(2);
    // Ten rows on sheet 1 take points 1 to 10, so sheet 2's five rows start at 11.
    const auto savedFirst = saveSheet(cdb, first, rows(1, 10));
    ASSERT_TRUE(savedFirst);
    EXPECT_EQ(savedFirst->ersteNummer, 1);
    const auto savedSecond = saveSheet(cdb, second, rows(2, 5));
    ASSERT_TRUE(savedSecond);
    EXPECT_EQ(savedSecond->ersteNummer, 11);
    EXPECT_EQ(numbersOf(second), range(11, 15));
    // Areas entered for a point travel with it.
    CMesspunkt withArea;
    // Point 12 is the second row of sheet 2; the area set on it must follow it when it is
    // renumbered.
    withArea.Bauleistung_ID = workItem.Bauleistung_ID;
    withArea.LfdNr = 12;
    ASSERT_TRUE(cdb.read(withArea));
    withArea.Flaeche_DS = 7.5f;
    ASSERT_TRUE(cdb.update(withArea));

    clock = 5000;
    // Growing sheet 1 from 10 to 12 rows moves sheet 2's points up by 2, to 13 to 17.
    const auto grown = saveSheet(cdb, first, rows(1, 12));
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->ersteNummer, 1);
    EXPECT_EQ(numbersOf(first), range(1, 12));
    EXPECT_EQ(numbersOf(second), range(13, 17));
    std::vector<CMesspunkt> all = points();
    ASSERT_EQ(all.size(), 17u);
    // Stations show which sheet each point came from: indexes 0 to 11 are sheet 1's rows, 12 to 16
    // are sheet 2's.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(all[i].LfdNr, static_cast<float>(i + 1));
        EXPECT_EQ(all[i].Station, i < 12 ? 1.0f + static_cast<float>(i) / 1000.0f
                                         : 2.0f + static_cast<float>(i - 12) / 1000.0f);
    }
    // The former point 12 is now 14, at index 13, and still has its area.
    EXPECT_EQ(all[13].Flaeche_DS, 7.5f);
    // The sheet's change time is the clock at the second save.
    CAufmassblatt stored = sheet(0);
    stored.Aufmassblatt_ID = first.Aufmassblatt_ID;
    ASSERT_TRUE(cdb.read(stored));
    EXPECT_EQ(stored.geaendert_am, 5000);

    // Fewer rows: the numbers left over go, the later sheet keeps its numbers.
    ASSERT_TRUE(saveSheet(cdb, first, rows(1, 8)));
    // Shrinking to 8 rows drops points 9 to 12 and leaves a gap: 13 points remain, and the ninth
    // is 13.
    EXPECT_EQ(numbersOf(first), range(1, 8));
    EXPECT_EQ(numbersOf(second), range(13, 17));
    all = points();
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[8].LfdNr, 13.0f);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(SheetStoreTest, PageCountCountsRowsAndObjectsStartingOnTheSheet) {
    BLObjektList objects;
    CBLObjekt bridge;
    // The object from station 1.0 to 1.2 starts within the sheet's range of 0 to 2.
    bridge.Station_Anfang = 1.0f;
    bridge.Station_Ende = 1.2f;
    objects.add(bridge);
    ASSERT_TRUE(cdb.saveObjects(workItem.Bauleistung_ID, objects));
    CAufmassblatt s = sheet(1);
    // sheetPageCount(40, 0) = 2 and (41, 0) = 3 show 20 entries to a page when the second argument
    // is 0. 19 rows plus the object make 20 and one page, 20 rows plus the object make 21 and two,
    // so the object is counted.
    EXPECT_EQ(saveSheet(cdb, s, rows(1, 19))->seiten, 1);
    EXPECT_EQ(saveSheet(cdb, s, rows(1, 20))->seiten, 2);
    // An empty sheet, like sheetPageCount(0, 0), still has one page.
    EXPECT_EQ(saveSheet(cdb, s, {})->seiten, 1);
    EXPECT_EQ(sheetPageCount(0, 0), 1);
    EXPECT_EQ(sheetPageCount(40, 0), 2);
    EXPECT_EQ(sheetPageCount(41, 0), 3);
}

TEST_F(SheetStoreTest, AFailingRowLeavesEverythingAsItWas) {
    CAufmassblatt first = sheet(1), second = sheet(2);
    ASSERT_TRUE(saveSheet(cdb, first, rows(1, 10)));
    ASSERT_TRUE(saveSheet(cdb, second, rows(2, 5)));
    cdb.setChanged(false);
    const std::vector<CMesspunkt> before = points();

    // The renumbering has happened when the twelfth row is refused.
    std::vector<SheetRow> tooLong = rows(1, 12);
    // 300 characters exceed the row's remark column, so the last insert fails.
    tooLong.back().messung.Bemerkungen = std::string(300, 'x');
    EXPECT_FALSE(saveSheet(cdb, first, tooLong));
    CAufmassblatt third = sheet(3);
    // A new sheet with the same rows fails as well and keeps no identifier.
    EXPECT_FALSE(saveSheet(cdb, third, tooLong));

    EXPECT_EQ(third.Aufmassblatt_ID, kNoId);
    // The points, sheet 2's numbers 11 to 15, the sheet count and the clear flag show that the
    // renumbering was undone.
    EXPECT_EQ(points(), before);
    EXPECT_EQ(numbersOf(second), range(11, 15));
    std::vector<CAufmassblatt> sheets;
    ASSERT_TRUE(cdb.list(ListQuery{}, sheets));
    EXPECT_EQ(sheets.size(), 2u);
    EXPECT_FALSE(cdb.isChanged());
    // The two failed saves show four messages; the first save's are the store's error and then the
    // warning.
    ASSERT_EQ(messenger.shown().size(), 4u);
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error", 0), 0u) << messenger.shown()[0].text;
    EXPECT_EQ(messenger.shown()[1].text, "Das Aufmaßblatt konnte nicht bearbeitet werden!");
    EXPECT_EQ(messenger.shown()[1].icon, Icon::Warning);
}

TEST_F(SheetStoreTest, ANewSheetStartsBehindTheLastOneWithTheDefaultPlace) {
    COrt place;
    place.Ort_ID = 3;
    place.Ort = "Musterstadt";
    ASSERT_TRUE(cdb.add(place));
    CStandard defaults;
    // Through the standard row, place 3 becomes the default place of new sheets.
    defaults.OrtAufmassblatt_ID = 3;
    ASSERT_TRUE(cdb.writeStandard(defaults));
    // The work item is changed only in memory for the calls below: it now ends at station 1.
    workItem.Station_Ende = 1;
    workItem.Binderschicht_ID = 1;

    CAufmassblatt fresh;
    // With no sheet stored yet, the new sheet gets number 1, the default place and no set-up time.
    ASSERT_TRUE(newSheet(cdb, workItem, fresh));
    EXPECT_EQ(fresh.LfdNr, 1);
    EXPECT_EQ(fresh.Ort, "Musterstadt");
    EXPECT_EQ(fresh.aufgestellt_am, 0);
    EXPECT_EQ(std::vector<int>(fresh.MessType, fresh.MessType + 5), (std::vector<int>{1, 3, 0, 0, 0}));
    // The first sheet's range is the whole work item, 0 to 1.
    ASSERT_TRUE(newSheetRange(cdb, workItem, fresh));
    EXPECT_EQ(fresh.Station_Anfang, 0.0f);
    EXPECT_EQ(fresh.Station_Ende, 1.0f);

    CAufmassblatt first = sheet(4);
    first.Station_Ende = 0.5f;
    // Sheet 4 ends at 0.5, so the next number is 5 and the next range starts 0.05 further on, at
    // 0.55.
    ASSERT_TRUE(saveSheet(cdb, first, {}));
    ASSERT_TRUE(newSheet(cdb, workItem, fresh));
    EXPECT_EQ(fresh.LfdNr, 5);
    ASSERT_TRUE(newSheetRange(cdb, workItem, fresh));
    EXPECT_EQ(fresh.Station_Anfang, 0.55f);

    // Once the last sheet reaches the work item's end at 1, no range is left and a message says
    // so.
    first.Station_Ende = 1.0f;
    ASSERT_TRUE(saveSheet(cdb, first, {}));
    EXPECT_FALSE(newSheetRange(cdb, workItem, fresh));
    EXPECT_TRUE(messenger.sawText("Keine Stationsnummern mehr frei"));

    // At 32767, the highest int16_t value, no sheet number is left.
    first.LfdNr = 32767;
    ASSERT_TRUE(saveSheet(cdb, first, {}));
    EXPECT_FALSE(newSheet(cdb, workItem, fresh));
    EXPECT_TRUE(messenger.sawText("Die Bauleistung hat keine freie Aufmaßblattnummer mehr."));
}
