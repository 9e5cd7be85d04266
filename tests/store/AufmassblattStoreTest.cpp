/*
 * Tests saving, page counting and creating sheets for one work item that spans stations 0 to 2.
 * Helpers build sheet headers, and rows whose station encodes the sheet and row index. Further
 * helpers read the points of the work item and a sheet's measurement numbers, each in LfdNr order.
 * Point numbers run on from one sheet to the next within the work item. Saving a sheet with more
 * rows therefore shifts the later sheets, fewer rows free numbers, and a refused row must restore
 * everything.
 */
#include "store/AufmassblattStore.h"

#include "StoreFixture.h"
#include "store/NewAufmassblatt.h"

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

class AufmassblattStoreTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        bauleistung.Station_Anfang = 0;
        bauleistung.Station_Ende = 2;
        bauleistung.Deckschicht_ID = 1;
        ASSERT_TRUE(cdb.add(bauleistung));
    }

    // Aufmassblatt_ID stays as constructed. The tests read it after saveAufmassblatt, which fills
    // it for a newly stored sheet.
    CAufmassblatt aufmassblatt(int16_t number) const {
        CAufmassblatt s;
        s.Bauleistung_ID = bauleistung.Bauleistung_ID;
        s.LfdNr = number;
        s.Station_Anfang = 0;
        s.Station_Ende = 2;
        return s;
    }

    // Rows whose station tells where they came from: sheet number + row index / 1000.
    static std::vector<AufmassblattRow> rows(int aufmassblattNumber, int count) {
        std::vector<AufmassblattRow> result(count);
        for (int i = 0; i < count; ++i) {
            // For example, row 3 of sheet 2 gets station 2.003. The tests can then tell after a
            // renumbering which sheet and row a point came from.
            result[i].punkt.Station =
                static_cast<float>(aufmassblattNumber) + static_cast<float>(i) / 1000.0f;
            result[i].punkt.LZA = "mi";
            result[i].messung.Schicht[0] = static_cast<float>(i + 1);
        }
        return result;
    }

    std::vector<CMesspunkt> points() {
        std::vector<CMesspunkt> result;
        // Points of this work item across all its sheets, ordered by LfdNr.
        EXPECT_TRUE(cdb.list(ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID).orderBy("LfdNr"),
                             result));
        return result;
    }

    // Collects the LfdNr of the sheet's Messung rows as floats, so the result can be compared with
    // range.
    std::vector<float> numbersOf(const CAufmassblatt& s) {
        std::vector<CMessung> result;
        EXPECT_TRUE(
            cdb.list(ListQuery::where("Aufmassblatt_ID", s.Aufmassblatt_ID).orderBy("LfdNr"), result));
        std::vector<float> numbers;
        for (const CMessung& m : result)
            numbers.push_back(m.LfdNr);
        return numbers;
    }

    // Both ends are included: range(11, 15) gives the five values 11 to 15.
    static std::vector<float> range(int from, int to) {
        std::vector<float> numbers;
        for (int n = from; n <= to; ++n)
            numbers.push_back(static_cast<float>(n));
        return numbers;
    }

    CBauleistung bauleistung;
};

} // namespace

TEST_F(AufmassblattStoreTest, AGrowingSheetMovesTheLaterPointsUpAndAShrinkingOneFreesItsNumbers) {
    CAufmassblatt first = aufmassblatt(1), second = aufmassblatt(2);
    const auto savedFirst = saveAufmassblatt(cdb, first, rows(1, 10));
    ASSERT_TRUE(savedFirst);
    EXPECT_EQ(savedFirst->ersteNummer, 1);
    const auto savedSecond = saveAufmassblatt(cdb, second, rows(2, 5));
    ASSERT_TRUE(savedSecond);
    // The first sheet took numbers 1 to 10, so the second starts at 11.
    EXPECT_EQ(savedSecond->ersteNummer, 11);
    EXPECT_EQ(numbersOf(second), range(11, 15));
    // Areas entered for a point travel with it.
    CMesspunkt withArea;
    withArea.Bauleistung_ID = bauleistung.Bauleistung_ID;
    // Point 12 is the second row of the second sheet. After the first sheet grows by two it is
    // number 14, at index 13.
    withArea.LfdNr = 12;
    ASSERT_TRUE(cdb.read(withArea));
    withArea.Flaeche_DS = 7.5f;
    ASSERT_TRUE(cdb.update(withArea));

    // Sets the fixture's clock; the read below shows that saving stamps geaendert_am with this
    // value.
    clock = 5000;
    // Twelve rows need numbers 1 to 12, so the second sheet's five points move from 11 to 15 up to
    // 13 to 17.
    const auto grown = saveAufmassblatt(cdb, first, rows(1, 12));
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->ersteNummer, 1);
    EXPECT_EQ(numbersOf(first), range(1, 12));
    EXPECT_EQ(numbersOf(second), range(13, 17));
    std::vector<CMesspunkt> all = points();
    ASSERT_EQ(all.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(all[i].LfdNr, static_cast<float>(i + 1));
        // Stations 1.000 to 1.011 for the first sheet and 2.000 to 2.004 for the second show that
        // points were shifted, not rewritten.
        EXPECT_EQ(all[i].Station, i < 12 ? 1.0f + static_cast<float>(i) / 1000.0f
                                         : 2.0f + static_cast<float>(i - 12) / 1000.0f);
    }
    EXPECT_EQ(all[13].Flaeche_DS, 7.5f);
    // Number 0 only serves as a base; the record is read by the first sheet's identifier.
    CAufmassblatt stored = aufmassblatt(0);
    stored.Aufmassblatt_ID = first.Aufmassblatt_ID;
    ASSERT_TRUE(cdb.read(stored));
    EXPECT_EQ(stored.geaendert_am, 5000);

    // Fewer rows: the numbers left over go, the later sheet keeps its numbers.
    ASSERT_TRUE(saveAufmassblatt(cdb, first, rows(1, 8)));
    // Points 9 to 12 go and the second sheet keeps 13 to 17. That leaves 13 points, and index 8
    // holds number 13.
    EXPECT_EQ(numbersOf(first), range(1, 8));
    EXPECT_EQ(numbersOf(second), range(13, 17));
    all = points();
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[8].LfdNr, 13.0f);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(AufmassblattStoreTest, PageCountCountsRowsAndObjectsStartingOnTheSheet) {
    BLObjektList objects;
    CBLObjekt bridge;
    // The object starts at station 1.0, inside the sheet's stations 0 to 2, so it counts towards
    // the sheet's pages.
    bridge.Station_Anfang = 1.0f;
    bridge.Station_Ende = 1.2f;
    objects.add(bridge);
    ASSERT_TRUE(cdb.saveObjects(bauleistung.Bauleistung_ID, objects));
    CAufmassblatt s = aufmassblatt(1);
    // Nineteen rows plus the object give one page, twenty rows plus the object give two, and an
    // empty sheet still gives one. With the direct calls below, these cases fit twenty entries per
    // page with at least one page.
    EXPECT_EQ(saveAufmassblatt(cdb, s, rows(1, 19))->seiten, 1);
    EXPECT_EQ(saveAufmassblatt(cdb, s, rows(1, 20))->seiten, 2);
    EXPECT_EQ(saveAufmassblatt(cdb, s, {})->seiten, 1);
    EXPECT_EQ(aufmassblattPageCount(0, 0), 1);
    EXPECT_EQ(aufmassblattPageCount(40, 0), 2);
    EXPECT_EQ(aufmassblattPageCount(41, 0), 3);
}

TEST_F(AufmassblattStoreTest, AFailingRowLeavesEverythingAsItWas) {
    CAufmassblatt first = aufmassblatt(1), second = aufmassblatt(2);
    ASSERT_TRUE(saveAufmassblatt(cdb, first, rows(1, 10)));
    ASSERT_TRUE(saveAufmassblatt(cdb, second, rows(2, 5)));
    cdb.setChanged(false);
    const std::vector<CMesspunkt> before = points();

    // The renumbering has happened when the twelfth row is refused.
    std::vector<AufmassblattRow> tooLong = rows(1, 12);
    // Three hundred characters make the twelfth row fail after the growth from 10 to 12 rows has
    // already renumbered the second sheet.
    tooLong.back().messung.Bemerkungen = std::string(300, 'x');
    EXPECT_FALSE(saveAufmassblatt(cdb, first, tooLong));
    CAufmassblatt third = aufmassblatt(3);
    // A new sheet with the same rows fails as well and must leave neither a sheet record nor an
    // identifier behind.
    EXPECT_FALSE(saveAufmassblatt(cdb, third, tooLong));

    EXPECT_EQ(third.Aufmassblatt_ID, kNoId);
    EXPECT_EQ(points(), before);
    EXPECT_EQ(numbersOf(second), range(11, 15));
    std::vector<CAufmassblatt> aufmassblaetter;
    ASSERT_TRUE(cdb.list(ListQuery{}, aufmassblaetter));
    EXPECT_EQ(aufmassblaetter.size(), 2u);
    EXPECT_FALSE(cdb.isChanged());
    // Four messages come from the two failed saves. The first begins with DAO error and the second
    // is the warning.
    ASSERT_EQ(messenger.shown().size(), 4u);
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error", 0), 0u) << messenger.shown()[0].text;
    EXPECT_EQ(messenger.shown()[1].text, "Das Aufmaßblatt konnte nicht bearbeitet werden!");
    EXPECT_EQ(messenger.shown()[1].icon, Icon::Warning);
}

TEST_F(AufmassblattStoreTest, ANewSheetStartsBehindTheLastOneWithTheDefaultPlace) {
    COrt place;
    place.Ort_ID = 3;
    place.Ort = "Musterstadt";
    ASSERT_TRUE(cdb.add(place));
    CStandard defaults;
    defaults.OrtAufmassblatt_ID = 3;
    // The default record names place 3, which newAufmassblatt puts into a new sheet's Ort.
    ASSERT_TRUE(cdb.writeStandard(defaults));
    // Changed only in memory; the record is passed directly to newAufmassblatt and
    // newAufmassblattRange.
    bauleistung.Station_Ende = 1;
    bauleistung.Binderschicht_ID = 1;

    CAufmassblatt fresh;
    ASSERT_TRUE(newAufmassblatt(cdb, bauleistung, fresh));
    // No sheet exists yet, so the first number is 1 and the range covers the whole work item from
    // 0 to 1.
    EXPECT_EQ(fresh.LfdNr, 1);
    EXPECT_EQ(fresh.Ort, "Musterstadt");
    EXPECT_EQ(fresh.aufgestellt_am, 0);
    EXPECT_EQ(std::vector<int>(fresh.MessType, fresh.MessType + 5), (std::vector<int>{1, 3, 0, 0, 0}));
    ASSERT_TRUE(newAufmassblattRange(cdb, bauleistung, fresh));
    EXPECT_EQ(fresh.Station_Anfang, 0.0f);
    EXPECT_EQ(fresh.Station_Ende, 1.0f);

    CAufmassblatt first = aufmassblatt(4);
    first.Station_Ende = 0.5f;
    ASSERT_TRUE(saveAufmassblatt(cdb, first, {}));
    ASSERT_TRUE(newAufmassblatt(cdb, bauleistung, fresh));
    EXPECT_EQ(fresh.LfdNr, 5);
    ASSERT_TRUE(newAufmassblattRange(cdb, bauleistung, fresh));
    // The last sheet, number 4, ends at 0.5. The next sheet gets number 5 and starts at 0.55.
    EXPECT_EQ(fresh.Station_Anfang, 0.55f);

    first.Station_Ende = 1.0f;
    ASSERT_TRUE(saveAufmassblatt(cdb, first, {}));
    // Once the last sheet reaches the work item's end at 1.0, no station is left, so the call
    // fails with a message.
    EXPECT_FALSE(newAufmassblattRange(cdb, bauleistung, fresh));
    EXPECT_TRUE(messenger.sawText("Keine Stationsnummern mehr frei"));

    // 32767 is the largest int16_t, so no next sheet number exists.
    first.LfdNr = 32767;
    ASSERT_TRUE(saveAufmassblatt(cdb, first, {}));
    EXPECT_FALSE(newAufmassblatt(cdb, bauleistung, fresh));
    EXPECT_TRUE(messenger.sawText("Die Bauleistung hat keine freie Aufmaßblattnummer mehr."));
}
