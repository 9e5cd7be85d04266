/*
 * Tests how the project list is built and sorted. projektTexte turns a Baumassnahme into five
 * column texts: padded number, name, created date, changed date and remarks.
 * projektZusammenfassung joins client, contractor and remarks into a summary. ladeProjektliste
 * reads all projects, sorts them by a Sortierung and finds the row and summary of the current
 * project. sortiereProjekte re-sorts rows already loaded.
 */
#include "app/Projektliste.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

constexpr int32_t k15Maerz2021 = 1615809600; // 12:00 UTC
constexpr int32_t k2Januar2021 = 1609588800;

class ProjektlisteTest : public AuswahlFixture {
protected:
    // Names of the rows in their sorted order, the form every check here compares.
    std::vector<std::string> namen(const Projektliste& liste) {
        std::vector<std::string> result;
        for (const Projektzeile& zeile : liste.zeilen)
            result.push_back(zeile.baumassnahme.Name);
        return result;
    }

    // Loads the list with the given sort order; by default no project is current.
    std::vector<std::string> geladen(const Sortierung& sortierung, int32_t aktuell = kNoId) {
        Projektliste liste;
        EXPECT_TRUE(ladeProjektliste(cdb, aktuell, sortierung, liste));
        return namen(liste);
    }
};

} // namespace

TEST_F(ProjektlisteTest, RowTextsAndTheSummaryOfTheCurrentProject) {
    CBaumassnahme bm;
    bm.Baumassnahme_ID = 7;
    bm.Name = "B 27 Ortsdurchfahrt";
    // A zero timestamp is shown as 01.01.2000, as the expected texts below show.
    bm.angelegt_am = 0;
    bm.geaendert_am = k15Maerz2021;
    bm.Bemerkungen = "Zeile 1\r\nZeile 2";
    // The number is right-aligned in three places, so 7 becomes "  7", while 1234 keeps all four
    // digits.
    EXPECT_EQ(projektTexte(bm), (std::array<std::string, 5>{"  7", "B 27 Ortsdurchfahrt", "01.01.2000",
                                                            "15.03.2021", "Zeile 1\r\nZeile 2"}));
    bm.Baumassnahme_ID = 1234;
    EXPECT_EQ(projektTexte(bm)[0], "1234");

    eintragen(CAuftraggeber{2, "Stadt Musterstadt", "Tiefbauamt", ""});
    eintragen(CAuftragnehmer{1, "Bau GmbH", "", ""});
    bm.Auftraggeber_ID = 2;
    bm.Auftragnehmer_ID = 1;
    EXPECT_EQ(projektZusammenfassung(cdb, bm),
              "AG: Stadt Musterstadt\r\nAN: Bau GmbH\r\n\r\nBemerkungen:\r\nZeile 1\r\nZeile 2");
    bm.Bemerkungen.clear();
    bm.Auftraggeber_ID = 5; // no such client
    // An unknown client gives an empty name after "AG: ", and with empty remarks the remarks block
    // is left out entirely; neither case shows a message.
    EXPECT_EQ(projektZusammenfassung(cdb, bm), "AG: \r\nAN: Bau GmbH\r\n");
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(ProjektlisteTest, TheNewestProjectComesFirstAndTheCurrentRowIsFoundAfterSorting) {
    for (const char* name : {"Alpha", "Gamma", "beta"})
        projekt(name);
    CBaumassnahme delta = projekt("Delta");
    delta.Bemerkungen = "mit Bemerkung";
    ASSERT_TRUE(cdb.update(delta));

    Projektliste liste;
    // aktuelleZeile is the index, after sorting, of the row whose project has the given id; for an
    // id no row has, such as 42, it is -1 and the summary is empty.
    ASSERT_TRUE(ladeProjektliste(cdb, 1, projektSortierungAmAnfang(), liste));
    // The starting order puts the newest project first, here the reverse of creation order.
    EXPECT_EQ(namen(liste), (std::vector<std::string>{"Delta", "beta", "Gamma", "Alpha"}));
    EXPECT_EQ(liste.aktuelleZeile, 2);
    EXPECT_EQ(liste.zusammenfassung, "AG: \r\nAN: \r\n");
    EXPECT_EQ(liste.zeilen[0].texte[4], "mit Bemerkung");

    ASSERT_TRUE(ladeProjektliste(cdb, 42, projektSortierungAmAnfang(), liste));
    EXPECT_EQ(liste.aktuelleZeile, -1);
    EXPECT_EQ(liste.zusammenfassung, "");
}

TEST_F(ProjektlisteTest, ColumnsSortByTheirKeys) {
    cdb.setClock([] { return k15Maerz2021; });
    projekt("Alpha");
    cdb.setClock([] { return k2Januar2021; });
    projekt("Gamma");
    cdb.setClock([] { return int32_t{0}; }); // shown and sorted as 01.01.2000
    projekt("beta");

    Sortierung sortierung = projektSortierungAmAnfang();
    // Clicking a new column sorts it ascending, and clicking the same column again reverses it.
    sortierung.klick(1); // names without regard to case, ascending first
    EXPECT_EQ(geladen(sortierung), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
    sortierung.klick(1);
    EXPECT_EQ(geladen(sortierung), (std::vector<std::string>{"Gamma", "beta", "Alpha"}));
    sortierung.klick(2);
    // Sorted by created date: beta with time 0 counts as 2000, then Gamma in January and Alpha in
    // March 2021.
    EXPECT_EQ(geladen(sortierung), (std::vector<std::string>{"beta", "Gamma", "Alpha"}));
    sortierung.klick(0);
    // Sorted by number, which follows creation order here.
    EXPECT_EQ(geladen(sortierung), (std::vector<std::string>{"Alpha", "Gamma", "beta"}));

    // The remarks sort nothing: a list sorted by another column stays as it is.
    Projektliste liste;
    sortierung.klick(1);
    ASSERT_TRUE(ladeProjektliste(cdb, kNoId, sortierung, liste));
    // Column 4 has no sort key, so sortiereProjekte leaves the name order from column 1 unchanged.
    sortierung.klick(4);
    sortiereProjekte(liste.zeilen, sortierung);
    EXPECT_EQ(namen(liste), (std::vector<std::string>{"Alpha", "beta", "Gamma"}));
}

// Ten and more projects: "%3d" keeps the numbers in order as text.
TEST_F(ProjektlisteTest, NumbersSortAsNumbersBeyondNine) {
    for (int i = 0; i < 12; ++i)
        projekt("P" + std::to_string(i));
    Sortierung sortierung = projektSortierungAmAnfang();
    sortierung.klick(0);
    const std::vector<std::string> aufsteigend = geladen(sortierung);
    EXPECT_EQ(aufsteigend.front(), "P0");
    EXPECT_EQ(aufsteigend.back(), "P11");
    // With padded numbers, P10 comes tenth, after P9, rather than straight after P1 as unpadded
    // text would put it.
    EXPECT_EQ(aufsteigend[10], "P10");
}
