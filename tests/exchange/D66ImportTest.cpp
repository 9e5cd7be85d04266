/*
 * Tests reading of a fixed-column survey format. d66Felder splits a line into at most 16 numeric
 * fields. d66Lesen keeps lines of record type 66 whose level code is in the list and makes one
 * element per lateral/height pair. d66Aufbereiten sorts the elements and groups them into columns
 * with per-level statistics. d66Importieren stores the result as an Aufmassblatt with rows and
 * points under the fixture's Bauleistung. The import helper runs these in this order, after
 * narrowing the level codes to the layers the Bauleistung has.
 */
#include "exchange/D66Import.h"

#include "ImportFixture.h"
#include "store/AufmassblattStore.h"

#include <cstdio>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// One lateral offset and height, in the integer units written to the line.
struct Pair {
    int lateral, height;
};

// A survey line in the fixed columns of the format.
std::string line(int type, int code, int stationMm, std::initializer_list<Pair> pairs) {
    // 160 bytes hold the header or one pair; each snprintf overwrites the buffer before its text
    // is appended.
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%7d%2d%9d  ", type, code, stationMm);
    std::string text = buffer;
    for (const Pair& p : pairs) {
        std::snprintf(buffer, sizeof buffer, "%8d%7d", p.lateral, p.height);
        text += buffer;
    }
    return text + "   \r\n";
}

class D66ImportTest : public ImportFixture {
protected:
    std::optional<int32_t> import(const std::string& bytes, CImpIList codes = kStandardEbenencodes) {
        // Levels whose layer the Bauleistung lacks get code 0 here, as the missing-layer test
        // shows. Their lines are then dropped by d66Lesen.
        codes = ebenencodesFuer(bauleistung, codes);
        d66Liste elements;
        d66Lesen(bytes, codes, elements);
        return d66Importieren(cdb, bauleistung, d66Aufbereiten(std::move(elements), codes), codes);
    }
};

} // namespace

TEST(D66Datei, FieldsAreReadFromTheirColumns) {
    const D66Zeile z = d66Felder("     66 9x 1a2-3  ab      -5   17 \t  ");
    EXPECT_EQ(z.anzahl, 6); // the blanks at the end open no field
    EXPECT_EQ(z.wert[0], 66);
    EXPECT_EQ(z.wert[1], 9);
    EXPECT_EQ(z.wert[2], -123); // digits wherever they stand, negative for a "-" anywhere
    EXPECT_FALSE(z.ziffern[3]);
    EXPECT_EQ(z.wert[4], -5);
    EXPECT_EQ(z.wert[5], 17);
    EXPECT_EQ(d66Felder("").anzahl, 0);
    // However long the line, no more than 16 fields are opened.
    EXPECT_EQ(d66Felder(std::string(100000, '9')).anzahl, 16);
}

TEST(D66Datei, UsedLinesGiveOneElementPerPair) {
    const std::string bytes = line(66, 90, 1250000, {{-3000, 10450}, {0, 10460}}) +
                              line(65, 90, 1250000, {{-3000, 1}}) + // another record type
                              line(66, 33, 1250000, {{-3000, 1}}) + // a level not in the list
                              line(66, 0, 1250000, {{-3000, 1}}) +  // an unused level
                              line(66, 80, 1250000, {{3000, 10400}, {0, 10410}}).substr(0, 43) + "\n" +
                              std::string("\x00\xFF 66\n", 6) + std::string(100000, '6');
    d66Liste elements;
    d66Lesen(bytes, kStandardEbenencodes, elements);
    // The three elements are the two pairs of the first line and the first pair of the cut line.
    // The lines with type 65, code 33 and code 0 give nothing.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].station, 1250000);
    EXPECT_EQ(elements[0].paar, 1);
    EXPECT_EQ(elements[0].lage, -3000);
    EXPECT_EQ(elements[0].hoehe, 10450);
    EXPECT_EQ(elements[1].station, 1250000);
    EXPECT_EQ(elements[1].paar, 2);
    EXPECT_EQ(elements[1].hoehe, 10460);
    // A line that ends inside its second pair keeps the first one only.
    EXPECT_EQ(elements[2].code, 80);
    EXPECT_EQ(elements[2].lage, 3000);
    EXPECT_EQ(elements[2].hoehe, 10400);
}

TEST(D66Datei, ColumnsAcrossTheRoadAndTheStatistics) {
    d66Liste elements;
    d66Lesen(line(66, 90, 2000, {{3000, 1}, {-3000, 2}, {0, 3}}) +
                 line(66, 80, 1000, {{3000, 1}, {-3000, 2}}),
             kStandardEbenencodes, elements);
    const D66Daten daten = d66Aufbereiten(std::move(elements), kStandardEbenencodes);
    // Columns are ordered by lateral offset, -3000, 0, 3000, and that gives the proposed
    // three-position schema.
    ASSERT_EQ(daten.spalten.size(), 3u);
    EXPECT_EQ(daten.spalten[0].lage, -3000);
    EXPECT_EQ(daten.spalten[1].lage, 0);
    EXPECT_EQ(daten.spalten[2].lage, 3000);
    EXPECT_EQ(daten.vorgeschlagenesSchema(), "li ; mi ; re");
    EXPECT_EQ(daten.kleinsteStation, 1000);
    EXPECT_EQ(daten.groessteStation, 2000);
    // Station first, then pair, then the highest level.
    EXPECT_EQ(daten.elemente[0].station, 1000);
    // The first sorted element has station 1000, pair 1 and lateral 3000, which is column 2.
    EXPECT_EQ(daten.spalte[0], 2);
    // The first three counters hold the level's elements per column. The binder level has points
    // only at 3000 and -3000, hence 1, 0, 1.
    EXPECT_EQ(daten.statistik[kEbeneDS], (std::array<int, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(daten.statistik[kEbeneBS], (std::array<int, 6>{1, 0, 1, 0, 0, 0}));
}

TEST_F(D66ImportTest, HeightDifferencesBecomeThicknessesFromTheTop) {
    // Thicknesses are height differences from the top level divided by ten: (10450−10410)/10 = 4,
    // (10450−10330)/10 = 12, (10450−10150)/10 = 30.
    const auto aufmassblattId =
        import(line(66, 90, 1250000, {{-2000, 10450}}) + line(66, 80, 1250000, {{-2000, 10410}}) +
               line(66, 70, 1250000, {{-2000, 10330}}) + line(66, 20, 1250000, {{-2000, 10150}}) +
               line(66, 10, 1250000, {{-2000, 10100}}));
    ASSERT_TRUE(aufmassblattId) << messenger.texts().front();
    const CAufmassblatt aufmassblatt = aufmassblaetter().front();
    EXPECT_EQ(aufmassblatt.Aufmassblatt_ID, *aufmassblattId);
    EXPECT_EQ(std::vector<int>(aufmassblatt.MessType, aufmassblatt.MessType + 5),
              (std::vector<int>{1, 3, 11, 0, 0}));
    // A station of 1250000 in the file becomes 1.25 on the Aufmassblatt.
    EXPECT_EQ(aufmassblatt.Station_Anfang, 1.25f);
    EXPECT_EQ(aufmassblatt.Station_Ende, 1.25f);
    EXPECT_EQ(aufmassblatt.aufgestellt_am, clock);
    const std::vector<CMessung> rows = rowsOf(*aufmassblattId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0].Schicht[0], 4.0f);
    EXPECT_FLOAT_EQ(rows[0].Schicht[1], 12.0f);
    EXPECT_FLOAT_EQ(rows[0].Schicht[2], 30.0f);
    EXPECT_EQ(rows[0].Schicht[3], 0.0f);
    EXPECT_EQ(rows[0].LageZurAchse, -2000);
    EXPECT_DOUBLE_EQ(rows[0].Hoehe[0], 10.1);  // HoeheDecke: existing surface
    EXPECT_DOUBLE_EQ(rows[0].Hoehe[2], 10.45); // Hoehe3: top of the surface course
    EXPECT_DOUBLE_EQ(rows[0].Hoehe[3], 10.15); // Hoehe4: milled surface
    EXPECT_EQ(points().front().LZA, "li");
    EXPECT_EQ(points().front().LfdNr, 1.0f);
}

TEST_F(D66ImportTest, AMissingLayerLeavesItsValueMissingAndItsLevelUnused) {
    // Without a binder layer its level code becomes 0, while the surface level keeps 90.
    bauleistung.Binderschicht_ID = 0;
    EXPECT_EQ(ebenencodesFuer(bauleistung, kStandardEbenencodes)[kEbeneBS], 0);
    EXPECT_EQ(ebenencodesFuer(bauleistung, kStandardEbenencodes)[kEbeneDS], 90);
    ASSERT_TRUE(import(line(66, 90, 1500000, {{0, 10450}}) + line(66, 80, 1500000, {{0, 10410}}) +
                       line(66, 70, 1500000, {{0, 10330}})));
    const CAufmassblatt aufmassblatt = aufmassblaetter().front();
    // The binder's entry in MessType is 0, where the full import had 3.
    EXPECT_EQ(std::vector<int>(aufmassblatt.MessType, aufmassblatt.MessType + 5),
              (std::vector<int>{1, 0, 9, 0, 0}));
    const CMessung row = rowsOf(aufmassblatt.Aufmassblatt_ID).front();
    EXPECT_EQ(row.Schicht[0], kMissingValue);
    EXPECT_EQ(row.Schicht[1], kMissingValue);
}

TEST_F(D66ImportTest, TwoPositionSchemaTakesTheOuterColumns) {
    CLZA twoPositions;
    twoPositions.LZA = "li ; re";
    bauleistung.LZA_ID = static_cast<int16_t>(cdb.findOrAdd(twoPositions));
    // Three columns under a two-position schema: only the outer columns at -3000 and 3000 are
    // stored, so there are two points, and the second row lies at 3000.
    ASSERT_TRUE(import(line(66, 90, 1100000, {{-3000, 10450}, {0, 10460}, {3000, 10440}}) +
                       line(66, 80, 1100000, {{-3000, 10410}, {0, 10420}, {3000, 10400}}) +
                       line(66, 90, 2500000, {{-3000, 10450}}))); // beyond the work item: not stored
    std::vector<std::string> positions;
    for (const CMesspunkt& p : points())
        positions.push_back(p.LZA);
    EXPECT_EQ(positions, (std::vector<std::string>{"li", "re"}));
    // The end station is 2.0, not the 2.5 of the dropped line.
    EXPECT_EQ(aufmassblaetter().front().Station_Ende, 2.0f);
    EXPECT_EQ(rowsOf(aufmassblaetter().front().Aufmassblatt_ID)[1].LageZurAchse, 3000);
}

TEST_F(D66ImportTest, AnOccupiedRangeOrNoUsableDataImportsNothing) {
    // Starting the work item at 0 puts 0.5 to 0.8 inside it; the existing sheet from 0.4 to 0.6
    // overlaps that range.
    bauleistung.Station_Anfang = 0;
    ASSERT_TRUE(cdb.update(bauleistung));
    CAufmassblatt first;
    first.Bauleistung_ID = bauleistung.Bauleistung_ID;
    first.LfdNr = 1;
    first.Station_Anfang = 0.4f;
    first.Station_Ende = 0.6f;
    ASSERT_TRUE(saveAufmassblatt(cdb, first, {}));
    // Cleared so that only the messages of the import count.
    messenger.clear();

    EXPECT_FALSE(import(line(66, 90, 500000, {{0, 10450}}) + line(66, 90, 800000, {{0, 10450}})));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Der Stationsbereich km 0.500 - 0.800 ist von:\n"
                                                          "Aufmaßblatt 1 Stationen km 0.400 - 0.600 belegt"});
    EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);

    messenger.clear();
    // Unreadable bytes, a record type other than 66 and blank lines give no usable element.
    EXPECT_FALSE(import(std::string("\x01\x02\xFF\n", 4) + line(65, 90, 900000, {{0, 1}}) + "\n\n"));
    // This code list lacks 90, so the level-90 line is not used.
    EXPECT_FALSE(import(line(66, 90, 900000, {{0, 1}}), {10, 15, 20, 0, 70, 80, 91, 99}));
    // Each of the two failed imports reports one message, and nothing is stored beyond the sheet
    // saved before.
    EXPECT_EQ(messenger.texts().size(), 2u);
    EXPECT_EQ(aufmassblaetter().size(), 1u);
    EXPECT_EQ(points().size(), 0u);
}
