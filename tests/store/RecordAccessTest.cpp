/*
 * Exercises the fixture's record store `cdb` one table at a time: each test adds, reads, updates,
 * lists or removes records, then checks the stored values, the identifiers handed out, the store's
 * changed flag and the messages collected by the fixture's `messenger`. Identifiers are checked as
 * exact numbers, so every test relies on starting from empty tables. Creation and change times
 * come from the fixture's `clock`, which a test may move forward to tell a later write apart. Many
 * tests first clear the flag with setChanged(false), so that the following isChanged() shows only
 * the effect of the call under test.
 */
#include "StoreFixture.h"

#include <bit>

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

// Sets only the identifier, the owning work item and the running number; tests pass -1 as the
// identifier where add is to choose one, as NewIdentifiers shows.
CAufmassblatt aufmassblatt(int32_t id, int32_t bauleistung, int16_t lfdNr) {
    CAufmassblatt s;
    s.Aufmassblatt_ID = id;
    s.Bauleistung_ID = bauleistung;
    s.LfdNr = lfdNr;
    return s;
}

} // namespace

using RecordAccess = StoreFixture;

// Sets every field to an edge of what its column holds: a 255-character name, the lowest and
// highest 16-bit values, the lowest 32-bit value, and text with non-ASCII letters, quotes and a CR
// LF pair. Each must read back equal.
TEST_F(RecordAccess, ValuesRoundTripExactly) {
    CBauleistung bl;
    bl.Name = std::string(255, 'x');
    bl.Station_Anfang = 12.034f;
    bl.Station_Ende = -1;
    bl.Soll_Deckschicht = 2.5f;
    bl.BaulosM2 = 0.1f;
    bl.Auftraggeber_ID = -32768;
    bl.Auftragnehmer_ID = 32767;
    // Written as a difference because the literal 2147483648 does not fit an int, so negating it
    // would not give an int expression.
    bl.Flags = -2147483647 - 1;
    bl.ProfilNr = true;
    bl.AD_Bemerk9 = "Straße Süd; \"Zitat\"\r\nzweite Zeile";
    ASSERT_TRUE(cdb.add(bl));
    CBauleistung back;
    back.Bauleistung_ID = bl.Bauleistung_ID;
    ASSERT_TRUE(cdb.read(back));
    EXPECT_EQ(back, bl);
    // Compares the exact bit pattern of the float, so any rounding on the way into or out of the
    // store fails the test.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.Station_Anfang), std::bit_cast<uint32_t>(12.034f));

    CAufmassblatt s = aufmassblatt(-1, bl.Bauleistung_ID, 1);
    // The first and fifth entries of MessType get 255 and 31, so edge values in that array are
    // covered too.
    s.MessType[0] = 255;
    s.MessType[4] = 31;
    ASSERT_TRUE(cdb.add(s));
    CAufmassblatt sBack = aufmassblatt(s.Aufmassblatt_ID, 0, 0);
    ASSERT_TRUE(cdb.read(sBack));
    EXPECT_EQ(sBack, s);

    // Checks the version row through an unfiltered list, which must hold exactly this one row.
    CVersion version{"4.0", 1599609600, "neu"};
    ASSERT_TRUE(cdb.add(version));
    std::vector<CVersion> versions;
    ASSERT_TRUE(cdb.list(ListQuery{}, versions));
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0], version);
    // None of the adds or reads above may have shown a message.
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(RecordAccess, ValuesBeyondTheirTypeAreRefusedWithTheStoreMessage) {
    CBaumassnahme bm;
    bm.OZ4 = std::string(51, 'a'); // Text(50)
    // One character over the column's length makes add fail and show the store's error text once,
    // as an error.
    EXPECT_FALSE(cdb.add(bm));
    ASSERT_EQ(messenger.shown().size(), 1u);
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error 275, SOURCE = AddNew, DESCR = ", 0), 0u)
        << messenger.shown()[0].text; // SQLITE_CONSTRAINT_CHECK
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Error);
    // The refused add leaves the table without any row.
    std::vector<CBaumassnahme> stored;
    ASSERT_TRUE(cdb.list(ListQuery{}, stored));
    EXPECT_TRUE(stored.empty());
}

TEST_F(RecordAccess, SheetNumbersAreUniquePerWorkItemOnly) {
    // Both sheets have number 1 but belong to work items 1 and 2, and both adds succeed.
    CAufmassblatt a = aufmassblatt(-1, 1, 1), b = aufmassblatt(-1, 2, 1);
    a.Ort = "A";
    b.Ort = "B";
    ASSERT_TRUE(cdb.add(a));
    ASSERT_TRUE(cdb.add(b));
    CAufmassblatt found;
    // readAufmassblatt takes the work item first and the sheet number second, so (2, 1) finds the
    // sheet with Ort "B".
    ASSERT_TRUE(cdb.readAufmassblatt(2, 1, found));
    EXPECT_EQ(found.Ort, "B");
    // Work item 3 has no sheet 1, so the read fails.
    EXPECT_FALSE(cdb.readAufmassblatt(3, 1, found));
    EXPECT_EQ(found.Ort, "B"); // not found leaves the record alone
}

TEST_F(RecordAccess, FractionalNumbersAreFoundByExactSeek) {
    // Numbers 2.0, 2.5 and 3.0 put a fractional key between two whole ones, for points under work
    // item 1 and for rows under sheet 4.
    for (float number : {2.0f, 2.5f, 3.0f}) {
        CMesspunkt p;
        p.Bauleistung_ID = 1;
        p.LfdNr = number;
        p.Station = number / 10;
        ASSERT_TRUE(cdb.add(p));
        CMessung m;
        m.Aufmassblatt_ID = 4;
        m.LfdNr = number;
        m.Schicht[0] = number;
        ASSERT_TRUE(cdb.add(m));
    }
    CMesspunkt p;
    p.Bauleistung_ID = 1;
    p.LfdNr = 2.5f;
    ASSERT_TRUE(cdb.read(p));
    // The point found is the one added with 2.5, whose station was 2.5 / 10 = 0.25.
    EXPECT_FLOAT_EQ(p.Station, 0.25f);
    CMessung m;
    m.Aufmassblatt_ID = 4;
    m.LfdNr = 2.5f;
    ASSERT_TRUE(cdb.read(m));
    EXPECT_FLOAT_EQ(m.Schicht[0], 2.5f);
    // 2.50001f is a different float from 2.5f, and the read fails, so keys are matched exactly and
    // not within a tolerance.
    m.LfdNr = 2.50001f;
    EXPECT_FALSE(cdb.read(m));
}

TEST_F(RecordAccess, ListsARangeOfNumbers) {
    // Work items 1 and 2 each get points 1, 2, 2.5, 3 and 4, so the result is limited to one of
    // them only by the filter on the work item.
    for (int32_t bauleistung : {1, 2})
        for (float number : {1.0f, 2.0f, 2.5f, 3.0f, 4.0f}) {
            CMesspunkt p;
            p.Bauleistung_ID = bauleistung;
            p.LfdNr = number;
            ASSERT_TRUE(cdb.add(p));
        }
    std::vector<CMesspunkt> points;
    // Both bounds are inclusive, and orderBy with true sorts in descending order: work item 2's
    // points from 2.0 to 3.0 come back as 3.0, 2.5, 2.0.
    ASSERT_TRUE(cdb.list(ListQuery::where("Bauleistung_ID", 2)
                             .andWhere("LfdNr", 2.0, ListQuery::Compare::AtLeast)
                             .andWhere("LfdNr", 3.0, ListQuery::Compare::AtMost)
                             .orderBy("LfdNr", true),
                         points));
    std::vector<float> numbers;
    for (const CMesspunkt& p : points) {
        EXPECT_EQ(p.Bauleistung_ID, 2);
        numbers.push_back(p.LfdNr);
    }
    EXPECT_EQ(numbers, (std::vector<float>{3.0f, 2.5f, 2.0f}));
}

TEST_F(RecordAccess, BillingAreaIdentifiersAreUniqueOverTheDatabase) {
    CAbrBereich a;
    a.Bauleistung_ID = 1;
    ASSERT_TRUE(cdb.add(a));
    // Without a given identifier, the first billing area gets 0.
    EXPECT_EQ(a.AbrBer_ID, 0);
    CAbrBereich b;
    b.Bauleistung_ID = 2;
    b.AbrBer_ID = 5;
    ASSERT_TRUE(cdb.add(b)); // a given identifier is kept ...
    EXPECT_EQ(b.AbrBer_ID, 5);
    EXPECT_EQ(messenger.shown().size(), 0u);
    CAbrBereich c;
    c.Bauleistung_ID = 3;
    c.AbrBer_ID = 5;
    // Clears the flag so the next line can show that a refused add does not set it.
    cdb.setChanged(false);
    EXPECT_FALSE(cdb.add(c)); // ... but must not collide, whatever the work item
    EXPECT_FALSE(cdb.isChanged());
}

TEST_F(RecordAccess, NewIdentifiers) {
    // addWithFreeId on an empty table gives 0. After that sheet is removed, the table is empty
    // again for the next add.
    CAufmassblatt first = aufmassblatt(-1, 1, 1);
    ASSERT_TRUE(cdb.addWithFreeId(first));
    EXPECT_EQ(first.Aufmassblatt_ID, 0);
    ASSERT_TRUE(cdb.remove(first));

    CAufmassblatt added = aufmassblatt(-1, 1, 1);
    ASSERT_TRUE(cdb.add(added));
    EXPECT_EQ(added.Aufmassblatt_ID, 0); // empty table

    // Identifiers 1 and 3 are given and kept, leaving 0, 1 and 3 in use. Running numbers 2 and 4
    // keep each pair of work item and sheet number distinct.
    for (int id : {1, 3}) {
        CAufmassblatt s = aufmassblatt(id, 1, static_cast<int16_t>(id + 1));
        ASSERT_TRUE(cdb.add(s));
        EXPECT_EQ(s.Aufmassblatt_ID, id);
    }
    // addWithFreeId ignores the given 77 and takes the lowest unused identifier, which is 2.
    CAufmassblatt imported = aufmassblatt(77, 1, 9);
    ASSERT_TRUE(cdb.addWithFreeId(imported));
    EXPECT_EQ(imported.Aufmassblatt_ID, 2);
    // add with -1 takes the highest identifier plus one, 3 + 1 = 4. Both time stamps are the
    // fixture's clock.
    CAufmassblatt appended = aufmassblatt(-1, 1, 10);
    ASSERT_TRUE(cdb.add(appended));
    EXPECT_EQ(appended.Aufmassblatt_ID, 4);
    EXPECT_EQ(appended.angelegt_am, clock);
    EXPECT_EQ(appended.geaendert_am, clock);
}

TEST_F(RecordAccess, UpdateWritesOnlyWhatChanged) {
    CBauleistung bl;
    bl.Name = "Los 1";
    ASSERT_TRUE(cdb.add(bl));
    // From here the clock reads 2000, while the record was stamped with the earlier value 1000.
    cdb.setChanged(false);
    clock = 2000;

    // Updating with an unchanged copy succeeds but writes nothing: the changed flag stays clear
    // and the change time stays 1000.
    CBauleistung same = bl;
    EXPECT_TRUE(cdb.update(same));
    EXPECT_FALSE(cdb.isChanged());
    CBauleistung stored;
    stored.Bauleistung_ID = bl.Bauleistung_ID;
    ASSERT_TRUE(cdb.read(stored));
    EXPECT_EQ(stored.geaendert_am, 1000);

    // A real change is written: the new name and the change time 2000 are stored, while the
    // creation time keeps 1000.
    same.Name = "Los 2";
    EXPECT_TRUE(cdb.update(same));
    EXPECT_TRUE(cdb.isChanged());
    // `stored` still holds the identifier set above, so it can be read again.
    ASSERT_TRUE(cdb.read(stored));
    EXPECT_EQ(stored.Name, "Los 2");
    EXPECT_EQ(stored.geaendert_am, 2000);
    EXPECT_EQ(stored.angelegt_am, 1000);

    // Updating an identifier that is not stored fails without showing a message.
    CBauleistung missing;
    missing.Bauleistung_ID = 99;
    EXPECT_FALSE(cdb.update(missing));
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(RecordAccess, FindOrAddReusesEqualEntriesAndFillsGaps) {
    CAuftraggeber ag{-1, "Land", "Straßenbauamt", "Kiel"};
    // findOrAdd returns the entry's identifier: 0 for the first, and 0 again for an equal entry,
    // without setting the changed flag.
    int first = cdb.findOrAdd(ag);
    EXPECT_EQ(first, 0);
    cdb.setChanged(false);
    EXPECT_EQ(cdb.findOrAdd(ag), 0);
    EXPECT_FALSE(cdb.isChanged());

    // Text comparison is case-sensitive, so "kiel" makes a new entry with identifier 1.
    CAuftraggeber other = ag;
    other.AG3 = "kiel"; // case matters
    EXPECT_EQ(cdb.findOrAdd(other), 1);

    // With identifiers 0 and 2 in use the next entry takes 1.
    CGegenpol a{"AL 30x50", 0}, c{"AL 30x70", 2};
    ASSERT_TRUE(cdb.add(a));
    ASSERT_TRUE(cdb.add(c));
    EXPECT_EQ(cdb.findOrAdd(CGegenpol{"AL 30x60", -1}), 1);
    // The identifier field is not compared: searching for "AL 30x70" with -1 finds the entry
    // stored as 2.
    EXPECT_EQ(cdb.findOrAdd(CGegenpol{"AL 30x70", -1}), 2);

    // The empty Geraetetyp is stored as a single space, as the read-back shows.
    CGeraetetyp device{"", -1, "Name", "01.01.2020", "Hinweis"};
    int deviceId = cdb.findOrAdd(device);
    CGeraetetyp stored;
    stored.Geraetetyp_ID = static_cast<int16_t>(deviceId);
    ASSERT_TRUE(cdb.read(stored));
    EXPECT_EQ(stored.Geraetetyp, " ");

    CZTVAData edition;
    edition.Vorschrift = "Eigene";
    edition.ED_DE = 20;
    int editionId = cdb.findOrAdd(edition);
    edition.def_ZTVT_ID = 5; // not part of the comparison
    EXPECT_EQ(cdb.findOrAdd(edition), editionId);
    // eigene_Def is compared, so changing it gives a new identifier.
    edition.eigene_Def = true;
    EXPECT_NE(cdb.findOrAdd(edition), editionId);

    // The same text under work item 2 finds the existing entry. Under work item 3 it also yields
    // 0, and work item 2's list still holds a single entry.
    EXPECT_EQ(cdb.findOrAddTeilleistung(2, "Fahrbahn"), 0);
    EXPECT_EQ(cdb.findOrAddTeilleistung(2, "Fahrbahn"), 0);
    EXPECT_EQ(cdb.findOrAddTeilleistung(3, "Fahrbahn"), 0);
    std::vector<CTeilleistung> tl2;
    ASSERT_TRUE(cdb.listTeilleistung(2, tl2));
    EXPECT_EQ(tl2.size(), 1u);
}

TEST_F(RecordAccess, DeletingAProjectDeletesItsWorkItemsAndTheirSheets) {
    // Sets up two projects: bm owns work items bl1 and bl2, keep owns other, and each work item
    // gets one sheet.
    CBaumassnahme bm;
    ASSERT_TRUE(cdb.add(bm));
    CBaumassnahme keep;
    ASSERT_TRUE(cdb.add(keep));
    CBauleistung bl1, bl2, other;
    bl1.Baumassnahme_ID = bl2.Baumassnahme_ID = bm.Baumassnahme_ID;
    other.Baumassnahme_ID = keep.Baumassnahme_ID;
    ASSERT_TRUE(cdb.add(bl1));
    ASSERT_TRUE(cdb.add(bl2));
    ASSERT_TRUE(cdb.add(other));
    for (int32_t owner : {bl1.Bauleistung_ID, bl2.Bauleistung_ID, other.Bauleistung_ID}) {
        CAufmassblatt s = aufmassblatt(-1, owner, 1);
        ASSERT_TRUE(cdb.add(s));
    }
    // Clears the flag so the removal below can be shown to mark the store changed.
    cdb.setChanged(false);
    ASSERT_TRUE(cdb.remove(bm));
    EXPECT_TRUE(cdb.isChanged());

    // Only other's work item and its sheet are left, so the removal reaches through the work items
    // to their sheets.
    std::vector<CBauleistung> bauleistungen;
    ASSERT_TRUE(cdb.list(ListQuery{}, bauleistungen));
    ASSERT_EQ(bauleistungen.size(), 1u);
    EXPECT_EQ(bauleistungen[0].Bauleistung_ID, other.Bauleistung_ID);
    std::vector<CAufmassblatt> aufmassblaetter;
    ASSERT_TRUE(cdb.list(ListQuery{}, aufmassblaetter));
    ASSERT_EQ(aufmassblaetter.size(), 1u);
    EXPECT_EQ(aufmassblaetter[0].Bauleistung_ID, other.Bauleistung_ID);
    EXPECT_FALSE(cdb.remove(bm)); // already gone
}

// A new work item takes the highest identifier plus one, which is the one just deleted: nothing
// of the old work item may still be there for it to find.
TEST_F(RecordAccess, ADeletedWorkItemLeavesNothingForItsSuccessor) {
    // Adds a work item, then one sheet, row, point, object, billing area and deduction linked to
    // it. The && chain stops at the first failing add, and an ASSERT inside the lambda leaves only
    // the lambda, not the test.
    auto fill = [&](CBauleistung& bl) {
        ASSERT_TRUE(cdb.add(bl));
        CAufmassblatt s = aufmassblatt(-1, bl.Bauleistung_ID, 1);
        ASSERT_TRUE(cdb.add(s));
        CMessung row;
        row.Aufmassblatt_ID = s.Aufmassblatt_ID;
        row.LfdNr = 1;
        CMesspunkt point;
        point.Bauleistung_ID = bl.Bauleistung_ID;
        point.LfdNr = 1;
        CBLObjekt object;
        object.Bauleistung_ID = bl.Bauleistung_ID;
        object.LfdNr = 1;
        CAbrBereich area;
        area.Bauleistung_ID = bl.Bauleistung_ID;
        CAbzugsberechnung deduction;
        deduction.Bauleistung_ID = bl.Bauleistung_ID;
        ASSERT_TRUE(cdb.add(row) && cdb.add(point) && cdb.add(object) && cdb.add(area) && cdb.add(deduction));
    };
    // Counts the rows of the record type named by the unused first argument whose field equals id.
    auto count = [&]<class Rec>(Rec, const char* field, int32_t id) {
        std::vector<Rec> rows;
        EXPECT_TRUE(cdb.list(ListQuery::where(field, id), rows));
        return rows.size();
    };
    // Returns six counts in a fixed order: sheets, rows of the given sheet, points, objects,
    // billing areas and deductions. Rows are found by sheet identifier, everything else by work
    // item.
    auto contents = [&](int32_t bl, int32_t aufmassblattId) {
        return std::vector<std::size_t>{count(CAufmassblatt{}, "Bauleistung_ID", bl),
                                        count(CMessung{}, "Aufmassblatt_ID", aufmassblattId),
                                        count(CMesspunkt{}, "Bauleistung_ID", bl),
                                        count(CBLObjekt{}, "Bauleistung_ID", bl),
                                        count(CAbrBereich{}, "Bauleistung_ID", bl),
                                        count(CAbzugsberechnung{}, "Bauleistung_ID", bl)};
    };
    CBauleistung other, gone;
    fill(other);
    fill(gone);
    const std::vector<std::size_t> one(6, 1u), none(6, 0u);
    // The sheets were numbered 0 and 1 in the order they were added.
    ASSERT_EQ(contents(gone.Bauleistung_ID, 1), one);

    // Removing gone frees the highest work item identifier, which the next add hands out again.
    ASSERT_TRUE(cdb.remove(gone));
    CBauleistung successor;
    ASSERT_TRUE(cdb.add(successor));
    // Asserted so that the checks below really look at the reused identifier.
    ASSERT_EQ(successor.Bauleistung_ID, gone.Bauleistung_ID);
    // Sheet 1 was gone's sheet, so no row may remain for it either, while other keeps one of
    // everything under sheet 0.
    EXPECT_EQ(contents(successor.Bauleistung_ID, 1), none);
    EXPECT_EQ(contents(other.Bauleistung_ID, 0), one);
}

TEST_F(RecordAccess, ObjectsAreSavedInListOrderAndLoadedSorted) {
    // Adds three objects with starts 3, 1 and 2; each name carries its whole start.
    BLObjektList objects;
    for (float start : {3.0f, 1.0f, 2.0f}) {
        CBLObjekt o;
        o.Station_Anfang = start;
        o.Station_Ende = start + 0.5f;
        o.Name = "Objekt " + std::to_string(static_cast<int>(start));
        objects.add(o);
    }
    // Saving twice for work item 5 must still leave three rows.
    ASSERT_TRUE(cdb.saveObjects(5, objects));
    ASSERT_TRUE(cdb.saveObjects(5, objects)); // replaces, does not duplicate
    BLObjektList loaded;
    ASSERT_TRUE(cdb.loadObjects(5, loaded));
    ASSERT_EQ(loaded.size(), 3);
    // The first loaded object is the one starting at 1. Every object carries the work item passed
    // to saveObjects, although none was set on it.
    EXPECT_EQ(loaded[0].Name, "Objekt 1");
    EXPECT_EQ(loaded[2].LfdNr, 3);
    EXPECT_EQ(loaded[2].Bauleistung_ID, 5);
}

TEST_F(RecordAccess, PointListFromPointsSheetsAndRows) {
    CBauleistung bl;
    ASSERT_TRUE(cdb.add(bl));
    // Points are added out of order as 2, 1, 3, and the list comes back starting with 1.
    for (float n : {2.0f, 1.0f, 3.0f}) {
        CMesspunkt p;
        p.Bauleistung_ID = bl.Bauleistung_ID;
        p.LfdNr = n;
        ASSERT_TRUE(cdb.add(p));
    }
    CAufmassblatt s1 = aufmassblatt(-1, bl.Bauleistung_ID, 1), s2 = aufmassblatt(-1, bl.Bauleistung_ID, 2);
    s1.MessType[0] = s2.MessType[0] = 1;
    ASSERT_TRUE(cdb.add(s1));
    ASSERT_TRUE(cdb.add(s2));
    // Adds one row to sheet s, with number n and value ds in its first layer.
    auto addRow = [&](const CAufmassblatt& s, float n, float ds) {
        CMessung m;
        m.Aufmassblatt_ID = s.Aufmassblatt_ID;
        m.LfdNr = n;
        m.Schicht[0] = ds;
        ASSERT_TRUE(cdb.add(m));
    };
    // Point 1 is measured only on s1, point 2 on both sheets, point 3 on none.
    addRow(s1, 1, 4.0f);
    addRow(s1, 2, 4.1f);
    addRow(s2, 2, 4.2f);

    MesspunktList points;
    ASSERT_TRUE(cdb.loadPointList(bl, points));
    ASSERT_EQ(points.size(), 3);
    EXPECT_FLOAT_EQ(points[0].punkt.LfdNr, 1);
    EXPECT_FLOAT_EQ(points[1].DS, 4.2f); // the sheet read last wins
    // Point 3 has no row, so it is not marked as measured.
    EXPECT_FALSE(points[2].gemessen);

    // With s2's identifier as the third argument, point 2 takes s1's value 4.1 instead.
    ASSERT_TRUE(cdb.loadPointList(bl, points, s2.Aufmassblatt_ID));
    EXPECT_FLOAT_EQ(points[1].DS, 4.1f);
}

TEST_F(RecordAccess, StandardRowIsWrittenOnlyWhenItDiffers) {
    CStandard standard;
    // The first write creates the row; writing the same values again leaves the changed flag
    // clear.
    ASSERT_TRUE(cdb.writeStandard(standard));
    cdb.setChanged(false);
    ASSERT_TRUE(cdb.writeStandard(standard));
    EXPECT_FALSE(cdb.isChanged());
    // A changed field is written and reads back equal.
    standard.Aufm_AG = true;
    ASSERT_TRUE(cdb.writeStandard(standard));
    EXPECT_TRUE(cdb.isChanged());
    CStandard back;
    ASSERT_TRUE(cdb.readStandard(back));
    EXPECT_EQ(back, standard);
    // However often it is written, there is only one row.
    std::vector<CStandard> rows;
    ASSERT_TRUE(cdb.list(ListQuery{}, rows));
    EXPECT_EQ(rows.size(), 1u);
}
