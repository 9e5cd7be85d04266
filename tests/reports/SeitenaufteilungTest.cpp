// Which rows go on which page, without drawing anything.
#include "reports/Seitenaufteilung.h"

#include <gtest/gtest.h>

using namespace tessarin;

// The first page takes 29 rows and every further page 28. 2000 rows leave 1971 after the first
// page, which need 71 pages of 28, making 72. Seitenzeilen gives the first row index, the row
// count and the empty rows still to fill: page 2 of 30 rows starts at 29, with 1 row and 28 - 1 =
// 27 empty.
TEST(Auswertungsseiten, TwentyNineRowsOnTheFirstPageTwentyEightOnTheOthers) {
    const std::pair<int, int> faelle[] = {{0, 0}, {1, 1}, {29, 1}, {30, 2}, {57, 2}, {58, 3}, {2000, 72}};
    for (auto [zeilen, seiten] : faelle)
        EXPECT_EQ(auswertungSeitenzahl(zeilen), seiten) << zeilen;

    auto gleich = [](Seitenzeilen s, int erste, int anzahl, int leer) {
        return s.erste == erste && s.anzahl == anzahl && s.leer == leer;
    };
    EXPECT_TRUE(gleich(auswertungSeitenzeilen(29, 1), 0, 29, 0));
    EXPECT_TRUE(gleich(auswertungSeitenzeilen(30, 1), 0, 29, 0));
    EXPECT_TRUE(gleich(auswertungSeitenzeilen(30, 2), 29, 1, 27));
    EXPECT_TRUE(gleich(auswertungSeitenzeilen(58, 2), 29, 28, 0));
    EXPECT_TRUE(gleich(auswertungSeitenzeilen(58, 3), 57, 1, 27));
    EXPECT_TRUE(gleich(auswertungSeitenzeilen(5, 1), 0, 5, 24));
}

TEST(Aufmassblattseiten, TwentySlotsAPageCountingTheObjectsInTheRange) {
    EXPECT_EQ(aufmassSeitenzahl(0, 0), 0);
    EXPECT_EQ(aufmassSeitenzahl(20, 0), 1);
    EXPECT_EQ(aufmassSeitenzahl(21, 0), 2);
    EXPECT_EQ(aufmassSeitenzahl(19, 1), 1);
    EXPECT_EQ(aufmassSeitenzahl(20, 1), 2);

    BLObjektList objekte({{0, 0.05f, 0.07f, "", true, 1, "Brücke"}, {0, 0.5f, 0.6f, "", true, 2, "Tunnel"}});
    EXPECT_EQ(objekteImBereich(objekte, 0.0f, 0.1f), 1);
    EXPECT_EQ(objekteImBereich(objekte, 0.6f, 0.0f), 2);
}

// The object at 0.9 lies outside 0 to 0.5 and never appears. The one at 0.25 waits for the row at
// 0.3. The row numbered 2.5 is expected as a Bemerkung slot, and objects can come before it just
// as before a measurement.
TEST(Aufmassblattseiten, ObjectsComeBeforeTheFirstRowAtOrBeyondTheirStart) {
    std::vector<CBLObjekt> liste = {{0, -0.1f, 0.0f, "", true, 1, "davor"}};
    for (int i = 0; i < 7; ++i)
        liste.push_back({0, 0.1f, 0.2f, "", true, static_cast<int16_t>(i + 1), "O" + std::to_string(i)});
    liste.push_back({0, 0.9f, 1.0f, "", true, 8, "ausserhalb"});
    liste.push_back({0, 0.25f, 0.3f, "", true, 9, "spaeter"});
    BLObjektList objekte(liste);
    const std::vector<SlotZeile> zeilen = {{1, 0.0f}, {2, 0.1f}, {2.5f, 0.1f}, {3, 0.3f}, {4, std::nullopt}};
    const std::vector<Slot> slots = aufmassSlots(zeilen, objekte, 0.0f, 0.5f);
    const std::vector<Slot> erwartet = {
        // The object before the sheet's range is passed over.
        {SlotArt::Messung, 0},
        // At most five objects before one row; the rest wait for the next row.
        {SlotArt::Objekt, 1},
        {SlotArt::Objekt, 2},
        {SlotArt::Objekt, 3},
        {SlotArt::Objekt, 4},
        {SlotArt::Objekt, 5},
        {SlotArt::Messung, 1},
        {SlotArt::Objekt, 6},
        {SlotArt::Objekt, 7},
        {SlotArt::Bemerkung, 2},
        {SlotArt::Objekt, 8},
        {SlotArt::Messung, 3},
        // A row without a point has no station for objects to stand before.
        {SlotArt::Messung, 4},
    };
    EXPECT_EQ(slots, erwartet);
}

// Sheet 7 holds rows 1 to 3 and 25 to 45, which is 24 rows, plus the object at 0.3 inside 0 to
// 0.45, making 25 slots and 2 pages. Sheet 3 holds rows 4 to 24, which is 21 slots, also 2 pages.
// Sheet 7 comes first because its first point has the lower station, though its ID is higher.
TEST(Aufmassblattseiten, AllSheetsOfAWorkItemInTheOrderOfTheirFirstPoint) {
    MesspunktList punkte;
    std::vector<CMesspunkt> p;
    for (int i = 1; i <= 45; ++i)
        p.push_back({0, static_cast<float>(i), i * 0.01f, "", 0, 0, 0, 0, 0, 0, ""});
    punkte.reset(p, {});
    std::vector<CMessung> ersteZeilen, zweiteZeilen;
    for (int i = 1; i <= 45; ++i) {
        CMessung m;
        m.LfdNr = static_cast<float>(i);
        (i <= 3 || i > 24 ? ersteZeilen : zweiteZeilen).push_back(m);
    }
    CAufmassblatt erstes, zweites;
    erstes.Aufmassblatt_ID = 7;
    zweites.Aufmassblatt_ID = 3;
    punkte.addAufmassblatt(erstes, ersteZeilen);
    punkte.addAufmassblatt(zweites, zweiteZeilen);
    BLObjektList objekte({{0, 0.3f, 0.31f, "", true, 1, "Brücke"}});
    const std::vector<Blattbereich> bereiche = {{3, 0.04f, 0.24f}, {7, 0.0f, 0.45f}};

    const std::vector<BlattImDruck> liste = druckliste(punkte, bereiche, objekte);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0], (BlattImDruck{7, 24 + 1, 2}));
    EXPECT_EQ(liste[1], (BlattImDruck{3, 21, 2}));
    EXPECT_EQ(druckSeitenzahl(liste), 4);
    // Print pages count from 1 and map to a position in the list and a page within that sheet.
    // Page 0 and anything past the 4 pages yield no mapping.
    EXPECT_EQ(seiteZuordnen(liste, 1), (Seitenzuordnung{0, 1}));
    EXPECT_EQ(seiteZuordnen(liste, 2), (Seitenzuordnung{0, 2}));
    EXPECT_EQ(seiteZuordnen(liste, 3), (Seitenzuordnung{1, 1}));
    EXPECT_EQ(seiteZuordnen(liste, 4), (Seitenzuordnung{1, 2}));
    EXPECT_FALSE(seiteZuordnen(liste, 5));
    EXPECT_FALSE(seiteZuordnen(liste, 0));
}
