/*
 * Tests the sheet list. eingabenText names the layers measured in each value column, and
 * blattTexte formats a sheet's nine column texts using the work item's station form.
 * gemesseneSchichten combines the work item's layers with the sheets' codes, and
 * vergleicheBlaetter compares two sheets by one column. ladeBlattliste loads the sheets of the
 * selected work item and sorts them with the Auswahl's blattSortierung. It also records their
 * count in the Auswahl.
 */
#include "app/Blattliste.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Builds a sheet whose MessType holds the given code for each value column; all other fields keep
// their defaults.
CAufmassblatt mitCodes(std::array<uint8_t, kValueColumns> codes) {
    CAufmassblatt blatt;
    std::copy(codes.begin(), codes.end(), blatt.MessType);
    return blatt;
}

// Reduces rows to their sheet numbers so the order can be compared directly.
std::vector<int> nummern(const std::vector<Blattzeile>& zeilen) {
    std::vector<int> result;
    for (const Blattzeile& zeile : zeilen)
        result.push_back(zeile.blatt.LfdNr);
    return result;
}

} // namespace

TEST(Blattliste, RowTextsWithTheNamesOfTheMeasuredColumns) {
    // Each nonzero column adds its layer names followed by a space, and a zero column adds
    // nothing, so all zeros give an empty text.
    EXPECT_EQ(eingabenText(mitCodes({1, 3, 0, 28, 0})), "DS DS+BS TS2+TS1+FS ");
    EXPECT_EQ(eingabenText(mitCodes({0, 0, 0, 0, 0})), "");

    CBauleistung bl;
    bl.PlusNotation = true;
    CAufmassblatt blatt = mitCodes({1, 0, 0, 0, 0});
    blatt.LfdNr = 3;
    blatt.Station_Anfang = 1.5f;
    blatt.Station_Ende = 12.25f;
    blatt.Ort = "Musterstadt";
    blatt.aufgestellt_am = 1615809600;
    blatt.geaendert_am = 1609588800;
    blatt.Bemerkungen = "trocken";
    const std::array<std::string, 9> erwartet{"  3",        "1 + 500",     "12 + 250",
                                              "DS ",        "Musterstadt", "15.03.2021",
                                              "01.01.2000", "02.01.2021",  "trocken"};
    // The time zone is fixed so the stored timestamps format to the same calendar dates on every
    // machine.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // The number is right-aligned to width 3, and the stations use Plus form because the work item
    // has PlusNotation.
    EXPECT_EQ(blattTexte(blatt, bl), erwartet);
    bl.ProfilNr = true;
    // ProfilNr switches the station column to whole numbers.
    EXPECT_EQ(blattTexte(blatt, bl)[1], "1");
}

TEST(Blattliste, ALayerCountsAsMeasuredWhenTheWorkItemHasItAndASheetMeasuresIt) {
    CBauleistung bl; // DS, BS and TS1, no TS2 and no FS
    bl.Deckschicht_ID = 5;
    bl.Binderschicht_ID = 3;
    bl.Tragschicht_ID = 4;
    const std::vector<CAufmassblatt> blaetter{mitCodes({1, 0, 0, 0, 0}), mitCodes({0, 0, 0, 20, 0})};
    // A layer counts only when the work item has it and some sheet measures it.
    EXPECT_EQ(gemesseneSchichten(bl, blaetter), (GemesseneSchichten{true, false, false, true, false}));
    // With no sheets, nothing counts as measured.
    EXPECT_EQ(gemesseneSchichten(bl, {}), GemesseneSchichten{});
    bl.Fundschicht_ID = 1;
    // A sheet already measures the foundation layer, but it counts only once the work item has a
    // Fundschicht_ID.
    EXPECT_TRUE(gemesseneSchichten(bl, blaetter).fundationsschicht);
}

TEST(Blattliste, ColumnKeys) {
    CAufmassblatt neun, zehn;
    neun.LfdNr = 9;
    zehn.LfdNr = 10;
    neun.Station_Anfang = 9.0f;
    zehn.Station_Anfang = 10.5f; // as a text "10 + 500" would come before "9 + 000"
    neun.Station_Ende = 9.5f;
    zehn.Station_Ende = 9.5f;
    neun.aufgestellt_am = 1615809600;
    zehn.aufgestellt_am = 1609588800;
    // Column 0 compares numbers, column 1 compares start stations as numbers, column 2 finds the
    // equal end stations equal, and column 5 orders by date.
    EXPECT_LT(vergleicheBlaetter(neun, zehn, 0), 0);
    EXPECT_LT(vergleicheBlaetter(neun, zehn, 1), 0);
    EXPECT_EQ(vergleicheBlaetter(neun, zehn, 2), 0);
    EXPECT_GT(vergleicheBlaetter(neun, zehn, 5), 0);
    // Columns 4, 6, 7 and 8 compare fields left at their defaults, so the two sheets compare equal
    // there.
    for (int spalte : {4, 6, 7, 8})
        EXPECT_EQ(vergleicheBlaetter(neun, zehn, spalte), 0) << spalte;

    struct Fall {
        std::array<const char*, 3> erste, zweite;
        int ergebnis;
    };
    // Column 3 compares the three partial-work texts; the cases fix its result for empty texts,
    // for texts that differ and for an extra third text.
    const Fall faelle[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}, 0},
        {{"", "x", ""}, {"a", "x", ""}, -1}, // the empty text first
        {{"a", "x", ""}, {"", "x", ""}, 1},
        {{"a", "b", ""}, {"a", "c", ""}, 1}, // two texts: the second sheet first, both ways round
        {{"a", "c", ""}, {"a", "b", ""}, 1},
        {{"a", "b", ""}, {"a", "b", "c"}, -1},
    };
    for (const Fall& fall : faelle) {
        CAufmassblatt a, b;
        a.Teilleistung1 = fall.erste[0], a.Teilleistung2 = fall.erste[1], a.Teilleistung3 = fall.erste[2];
        b.Teilleistung1 = fall.zweite[0], b.Teilleistung2 = fall.zweite[1], b.Teilleistung3 = fall.zweite[2];
        EXPECT_EQ(vergleicheBlaetter(a, b, 3), fall.ergebnis)
            << fall.erste[0] << fall.erste[1] << fall.erste[2];
    }
}

TEST_F(AuswahlFixture, TheSheetListIsSortedByNumberInTheDocumentsDirectionAndCounted) {
    const CBaumassnahme bm = projekt("Erste");
    const CBauleistung bl = bauleistung(bm.Baumassnahme_ID);
    const CBauleistung andere = bauleistung(bm.Baumassnahme_ID);
    // Stored out of order, so the list must sort them by number.
    for (int16_t nummer : {3, 1, 2})
        blatt(bl.Bauleistung_ID, nummer);
    // A sheet of the other work item must be neither listed nor counted.
    blatt(andere.Bauleistung_ID, 4);

    Blattliste liste;
    auswahl.setBauleistung(bl.Bauleistung_ID);
    ASSERT_TRUE(ladeBlattliste(auswahl, liste));
    EXPECT_EQ(nummern(liste.zeilen), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(auswahl.blattAnzahl(), 3);

    // Two clicks on column 0, starting from the ascending default.
    auswahl.blattSortierung().klick(0);
    auswahl.blattSortierung().klick(0); // descending
    ASSERT_TRUE(ladeBlattliste(auswahl, liste));
    EXPECT_EQ(nummern(liste.zeilen), (std::vector<int>{3, 2, 1}));
    sortiereBlaetter(liste.zeilen, 5, true); // equal dates keep the order
    EXPECT_EQ(nummern(liste.zeilen), (std::vector<int>{3, 2, 1}));

    // With no work item selected the list is empty and the count drops to 0.
    auswahl.setBauleistung(kNoId);
    ASSERT_TRUE(ladeBlattliste(auswahl, liste));
    EXPECT_TRUE(liste.zeilen.empty());
    EXPECT_EQ(auswahl.blattAnzahl(), 0);
}
