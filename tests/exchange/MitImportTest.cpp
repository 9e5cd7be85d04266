/*
 * Tests for the gauge file reader MitDatei and for mitImportieren. The reader decides from the
 * first lines where the readings start and parses each reading into a point. It also builds a
 * preview and lets one place be selected. The import then turns the points into sheets,
 * measurement rows and points of the fixture's work item: it numbers them after the existing ones,
 * widens the station range when needed and stores nothing when it fails.
 */
#include "exchange/MitImport.h"

#include "ImportFixture.h"
#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"
#include "store/AufmassblattStore.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// A reading line as the gauge writes it (9 fields, tabs between some of them).
std::string reading(int nr, const std::string& place, const std::string& station, int mm,
                    const std::string& text, const std::string& layers, const std::string& position) {
    // Example: reading(7, "A", "1 km0 m", 40, "", "D", "L") gives "7;12.05.2021;\t10:15;A:1 km0
    // m;40;;D;L;0\r\n", with a fixed date and time, a tab before the time and place:station joined
    // by a colon.
    return std::to_string(nr) + ";12.05.2021;\t10:15;" + place + ":" + station + ";" + std::to_string(mm) +
           ";" + text + ";" + layers + ";" + position + ";0\r\n";
}

// Parses the bytes with lesen and returns the parsed file by value.
MitDatei fileOf(const std::string& bytes) {
    MitDatei file;
    file.lesen(bytes);
    return file;
}

class MitImportTest : public ImportFixture {
protected:
    // Passes the fixture's bauleistung by reference, so a widened station range is visible in the
    // member as well as in the database.
    std::optional<MitImportErgebnis> import(MitDatei file) { return mitImportieren(cdb, bauleistung, file); }
};

} // namespace

// Each case checks whether the file is importable and how many points it yields. The eight-field
// header line counts as a reading only where the table says so, and random bytes or huge lines
// without semicolons must fail.
TEST(MitDatei, TheFileCheckDecidesWhereTheReadingsStart) {
    const std::string line9 = reading(7, "A", "1 km0 m", 40, "", "D", "L");
    const std::string line8 = "Nr;Datum;Zeit;Ort;Tiefe;Text;Schicht;Lage\r\n";
    struct Case {
        std::string bytes;
        bool importable;
        size_t points;
    } cases[] = {
        {line9 + line9, true, 2},          // line 1 is a reading too
        {line8 + line9 + line9, true, 2},  // a short header line is skipped
        {line8 + line8 + line9, false, 0}, // neither line 1 nor line 2 qualifies
        {line9 + "\r\n" + line8, true, 2}, // blank lines carry nothing; later short lines are readings
        {"", false, 0},
        {std::string("\x00\xFF\x81;\x01\n", 6) + std::string(100000, ';'), true, 1}, // junk, then a long line
        {std::string("\x00\xFF\x81;\x01\n\x7F;\x02", 9) + std::string(100000, '\xAB'), false, 0},
        {std::string(100000, 'x') + "\n" + std::string(100000, 'y'), false, 0},
    };
    // A file that cannot be imported must show kMitFalschesFormat as its preview and carry no
    // points.
    for (const Case& c : cases) {
        MitDatei file = fileOf(c.bytes);
        EXPECT_EQ(file.importierbar(), c.importable) << c.bytes.substr(0, 40);
        EXPECT_EQ(file.punkte().size(), c.points) << c.bytes.substr(0, 40);
        if (!c.importable) {
            EXPECT_EQ(file.vorschau(), kMitFalschesFormat);
        }
    }
    // The reading number is stored as a float: 7 becomes 7.0f.
    EXPECT_EQ(fileOf(line9 + line9).punkte()[0].Nr, 7.0f);
}

TEST(MitDatei, ReadingsPreviewAndPlaceLines) {
    // The string is split after "\xFC" because a hex escape would otherwise take the following "d"
    // as another hex digit. The third line has only five fields yet still counts as a reading.
    MitDatei file = fileOf(reading(1, "Nord", "1 km50 m", 42, "T1", "DB", "L") +
                           reading(2,
                                   "S\xFC"
                                   "d",
                                   "2 km5 m", 105, "", "X", "") +
                           "3;d;t;Nord:1 km;7\r\n");
    ASSERT_TRUE(file.importierbar());
    ASSERT_EQ(file.punkte().size(), 3u);
    const CMITPunkt& first = file.punkte()[0];
    EXPECT_EQ(first.Ort, "Nord");
    EXPECT_EQ(first.Position, "1 km50 m");
    // The station is "1 km50 m", which gives 1 + 50/1000 = 1.05, and 42 mm is stored as 4.2.
    EXPECT_DOUBLE_EQ(first.station(), 1.05);
    EXPECT_FLOAT_EQ(first.Wert, 4.2f);
    EXPECT_EQ(first.Uhrzeit, "10:15");
    // The layer letters map to bits: "DB" gives kDS | kBS, and "X" sets none.
    EXPECT_EQ(first.Schicht, kDS | kBS);
    EXPECT_EQ(file.punkte()[1].Schicht, 0);
    EXPECT_DOUBLE_EQ(file.punkte()[2].station(), 1.0); // no metres: 0 m
    // Places are listed once each in order of first use, with the Windows-1252 byte for ü turned
    // into UTF-8.
    EXPECT_EQ(file.orte(), (std::vector<std::string>{"Nord", "Süd"}));
    // The preview echoes each line with the tab removed, then a labelled block of the last line's
    // fields.
    EXPECT_EQ(file.vorschau(), "1;12.05.2021;10:15;Nord:1 km50 m;42;T1;DB;L;0\r\n"
                               "2;12.05.2021;10:15;Süd:2 km5 m;105;;X;;0\r\n"
                               "3;d;t;Nord:1 km;7\r\n"
                               "Nr: 3\r\n"
                               "Datum Uhrzeit:  dt\r\n"
                               "Ort  Position:  Nord1 km\r\n"
                               "Tiefe Schicht:  7\r\n");

    // Choosing a place lists only its points, padded into columns of position, depth, layers, side
    // and text, and selects only those points. nullopt selects all points again.
    EXPECT_EQ(file.ortWaehlen("Nord"), "Nord: 1 km50 m;  4.2;  DB;   L;        T1\r\n"
                                       "Nord: 1 km;  0.7;    ;    ;          \r\n");
    EXPECT_TRUE(file.punkte()[0].selected);
    EXPECT_FALSE(file.punkte()[1].selected);
    file.ortWaehlen(std::nullopt);
    EXPECT_TRUE(std::all_of(file.punkte().begin(), file.punkte().end(),
                            [](const CMITPunkt& p) { return p.selected; }));
    // Letters combine by OR: D gives kDS, B gives kBS and T gives kTS2.
    EXPECT_EQ(mitSchichtcode("DBT"), kDS | kBS | kTS2);
    EXPECT_EQ(mitSchichtcode("BT"), kBS | kTS2);
    EXPECT_EQ(mitSchichtcode("T"), kTS2);
    EXPECT_EQ(mitSchichtcode("DT"), kDS | kTS2);
}

// With sheet 1 already holding three rows, the two places get sheets 2 and 3. The Nord sheet spans
// its readings at 1.1 and 1.15, and its remark joins the texts a and b.
TEST_F(MitImportTest, TwoPlacesMakeTwoSheetsNumberedAfterTheExistingOnes) {
    CAufmassblatt existing;
    existing.Bauleistung_ID = bauleistung.Bauleistung_ID;
    existing.LfdNr = 1;
    ASSERT_TRUE(saveAufmassblatt(cdb, existing, std::vector<AufmassblattRow>(3)));

    const auto result = import(fileOf(reading(1, "Nord", "1 km100 m", 40, "a", "D", "M") +
                                      reading(2,
                                              "S\xFC"
                                              "d",
                                              "1 km200 m", 41, "", "D", "L") +
                                      reading(3, "Nord", "1 km150 m", 42, "b", "D", "R")));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->stationierungAngepasst);
    const std::vector<CAufmassblatt> all = aufmassblaetter();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(result->blaetter, (std::vector<int32_t>{all[1].Aufmassblatt_ID, all[2].Aufmassblatt_ID}));
    EXPECT_EQ(all[1].LfdNr, 2);
    EXPECT_EQ(all[1].Ort, "Nord");
    EXPECT_EQ(all[1].Bemerkungen, "MIT Import Nord a b");
    EXPECT_EQ(all[1].Station_Anfang, 1.1f);
    EXPECT_EQ(all[1].Station_Ende, 1.15f);
    EXPECT_EQ(std::vector<int>(all[1].MessType, all[1].MessType + 5), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(all[1].aufgestellt_am, clock);
    EXPECT_EQ(all[1].LastKalDate, clock);
    EXPECT_EQ(all[2].LfdNr, 3);
    EXPECT_EQ(all[2].Bemerkungen, "MIT Import Süd");

    // Points follow on: 4 and 5 on sheet 2, 6 on sheet 3.
    const std::vector<CMessung> nord = rowsOf(all[1].Aufmassblatt_ID);
    ASSERT_EQ(nord.size(), 2u);
    // Points continue after the existing three, so the first new row is LfdNr 4, and 40 mm becomes
    // 4.0.
    EXPECT_EQ(nord[0].LfdNr, 4.0f);
    EXPECT_EQ(nord[0].Schicht[0], 4.0f);
    EXPECT_EQ(rowsOf(all[2].Aufmassblatt_ID)[0].LfdNr, 6.0f);
    const std::vector<CMesspunkt> all_points = points();
    ASSERT_EQ(all_points.size(), 6u);
    // Points are ordered by LfdNr, in reading order across sheets: M maps to "mi", R to "re" and L
    // to "li" of the schema.
    EXPECT_EQ(all_points[3].Station, 1.1f);
    EXPECT_EQ(all_points[3].LZA, "mi");
    EXPECT_EQ(all_points[4].LZA, "re");
    EXPECT_EQ(all_points[5].LZA, "li");
    EXPECT_TRUE(messenger.shown().empty());
}

// All readings but 5 and 6 fall at 1.5 L. Reading 1 (DB, 120) fills column 2 with 12.0. Readings 2
// to 4 fill the DS column, where the last value 4.5 wins and the replaced 4.0 is noted once.
// Reading 5 has no side, so it gives no row but still stretches the sheet to 1.55.
TEST_F(MitImportTest, ReadingsAtOneStationAndPositionShareARow) {
    MitDatei file = fileOf(
        reading(1, "A", "1 km500 m", 120, "", "DB", "L") + reading(2, "A", "1 km500 m", 40, "", "D", "L") +
        reading(3, "A", "1 km500 m", 45, "", "D", "L") + // a second reading replaces the first
        reading(4, "A", "1 km500 m", 45, "", "D", "L") + // the same value again: no note
        reading(5, "A", "1 km550 m", 50, "", "D", "") +  // no position: no row
        reading(6, "A", "1 km500 m", 30, "", "T", "M")); // TS2 alone has a column of its own
    const auto result = import(std::move(file));
    ASSERT_TRUE(result);
    const CAufmassblatt aufmassblatt = aufmassblaetter().front();
    EXPECT_EQ(std::vector<int>(aufmassblatt.MessType, aufmassblatt.MessType + 5),
              (std::vector<int>{1, 8, 3, 0, 0}));
    EXPECT_EQ(aufmassblatt.Station_Ende, 1.55f);
    const std::vector<CMessung> rows = rowsOf(aufmassblatt.Aufmassblatt_ID);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Schicht[0], 4.5f);
    EXPECT_EQ(rows[0].Schicht[2], 12.0f);
    EXPECT_EQ(rows[0].Bemerkungen, "?? 4.0");
    // The binder thickness is derived from the two columns: 12.0 - 4.5 = 7.5.
    EXPECT_FLOAT_EQ(schichtDicke(kBS, aufmassblatt.MessType, rows[0].Schicht), 7.5f);
    EXPECT_EQ(rows[1].Schicht[1], 3.0f); // the TS2 column
    EXPECT_EQ(points()[1].LZA, "mi");
}

// A reading at 0.95, before the start at 1.0, moves the start to 0.95 in memory and in the
// database, with a message that uses decimal commas.
TEST_F(MitImportTest, ReadingsBeforeTheStartWidenTheWorkItemWithAMessage) {
    const auto result = import(fileOf(reading(1, "A", "0 km950 m", 40, "", "D", "L")));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->stationierungAngepasst);
    EXPECT_EQ(bauleistung.Station_Anfang, 0.95f);
    EXPECT_EQ(storedBauleistung().Station_Anfang, 0.95f);
    EXPECT_EQ(
        messenger.texts(),
        std::vector<std::string>{"Die Stationierung der Bauleistung wurde auf 0,950 - 2,000 angepasst\n"});
}

// With no binder course and descending stations, points sort from 1.2 down. At 1.1, "li" comes
// before "re" by schema order, although R was read first.
TEST_F(MitImportTest, WithoutBinderCourseTheBinderColumnStaysEmpty) {
    bauleistung.Binderschicht_ID = 0;
    bauleistung.Flags = kFlagStationenAbsteigend;
    ASSERT_TRUE(cdb.update(bauleistung));
    ASSERT_TRUE(import(fileOf(reading(1, "A", "1 km100 m", 40, "", "D", "R") +
                              reading(2, "A", "1 km200 m", 90, "", "DT", "L") +
                              reading(3, "A", "1 km100 m", 50, "", "T", "L"))));
    const CAufmassblatt aufmassblatt = aufmassblaetter().front();
    EXPECT_EQ(std::vector<int>(aufmassblatt.MessType, aufmassblatt.MessType + 5),
              (std::vector<int>{1, 0, 8, 9, 0}));
    // Descending stations, and across the road in schema order.
    std::vector<std::pair<float, std::string>> order;
    for (const CMesspunkt& p : points())
        order.emplace_back(p.Station, p.LZA);
    EXPECT_EQ(order, (std::vector<std::pair<float, std::string>>{{1.2f, "li"}, {1.1f, "li"}, {1.1f, "re"}}));
}

TEST_F(MitImportTest, BadFilesAndFailuresStoreNothing) {
    // Two short lines fail the format check, so the import returns nullopt and shows the format
    // message.
    EXPECT_FALSE(import(fileOf("1;2;3\r\n4;5\r\n")));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die ausgewählte Datei hat nicht das richtige Format!\n"
                                       "Die Messwerte können nicht importiert werden!"});
    // Overlong texts are cut to what the fields hold.
    const std::string longPlace(100000, 'p');
    // A 100000-character place is cut to the 255 characters the field holds.
    ASSERT_TRUE(import(fileOf(reading(1, longPlace, "1 km0 m", 40, std::string(300, 't'), "D", "L"))));
    EXPECT_EQ(aufmassblaetter().front().Ort, std::string(255, 'p'));

    // A work item that is not stored: the range change cannot be saved at the very end.
    messenger.clear();
    cdb.setChanged(false);
    std::vector<CAufmassblatt> aufmassblaetterBefore;
    std::vector<CMesspunkt> pointsBefore;
    // An empty ListQuery lists every row of the type, so the later comparison covers the whole
    // database.
    ASSERT_TRUE(cdb.list(store::ListQuery{}, aufmassblaetterBefore));
    ASSERT_TRUE(cdb.list(store::ListQuery{}, pointsBefore));
    CBauleistung missing = bauleistung;
    // This identifier is not stored, so saving the widened range fails only after the sheets and
    // points were prepared.
    missing.Bauleistung_ID = bauleistung.Bauleistung_ID + 1;
    MitDatei file =
        fileOf(reading(1, "A", "3 km0 m", 40, "", "D", "L") + reading(2, "B", "1 km0 m", 40, "", "D", "L"));
    // The failed import leaves the range at 2.0, stores no sheets or points, leaves the changed
    // flag unset and clears the first point's selection.
    EXPECT_FALSE(mitImportieren(cdb, missing, file));
    EXPECT_EQ(missing.Station_Ende, 2.0f);
    std::vector<CAufmassblatt> aufmassblaetterAfter;
    std::vector<CMesspunkt> pointsAfter;
    ASSERT_TRUE(cdb.list(store::ListQuery{}, aufmassblaetterAfter));
    ASSERT_TRUE(cdb.list(store::ListQuery{}, pointsAfter));
    EXPECT_EQ(aufmassblaetterAfter, aufmassblaetterBefore);
    EXPECT_EQ(pointsAfter, pointsBefore);
    EXPECT_FALSE(cdb.isChanged());
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Stationierung der Bauleistung konnte nicht gespeichert werden."});
    EXPECT_FALSE(file.punkte()[0].selected);
}
