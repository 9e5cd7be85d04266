/*
 * Tests the work-item list: how a start and end station are formatted and aligned, the CRLF
 * summary built from one work item, and how ladeBauleistungsliste fills a Bauleistungsliste from
 * the current Auswahl. The fixture tests store projects, work items and an LZA through the
 * AuswahlFixture helpers and the database cdb. They then check the order of the entries, the
 * chosen index, the summary and the LZA scheme. They also check what happens when the selection
 * names a work item of another project, or when the project has no work items.
 */
#include "app/Bauleistungsliste.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

TEST(Bauleistungsliste, TheShorterStationIsPaddedUntilTheSeparatorsLineUp) {
    struct Fall {
        double anfang, ende;
        StationForm form;
        const char* erste;
        const char* zweite;
    };
    // Worked case: in Plus form 1.2 gives "1 + 200" and 12.3 gives "12 + 300", so the first is one
    // character short and gets one leading space. Decimal form uses a comma and three decimals.
    // ProfilNr shows whole numbers, and "5" is not padded against "120".
    const Fall faelle[] = {
        {1.2, 12.3, StationForm::Plus, " 1 + 200", "12 + 300"},
        {123.456, 0.05, StationForm::Plus, "123 + 456", "  0 + 050"},
        {0.5, 100.25, StationForm::Decimal, "  0,500", "100,250"},
        {1.0, 2.0, StationForm::Decimal, "1,000", "2,000"},
        {5, 120, StationForm::ProfilNr, "5", "120"},
    };
    for (const Fall& fall : faelle) {
        const auto [erste, zweite] = buendigeStationen(fall.anfang, fall.ende, fall.form);
        EXPECT_EQ(erste, fall.erste);
        EXPECT_EQ(zweite, fall.zweite);
    }
}

TEST(Bauleistungsliste, SummaryWithStationsAndRemarks) {
    CBauleistung bl;
    bl.PlusNotation = true;
    bl.Station_Anfang = 1.2f;
    bl.Station_Ende = 12.3f;
    // The "Station Ende:" label is followed by three spaces, so its value starts in the same
    // column as the value after "Station Anfang: ".
    EXPECT_EQ(bauleistungsZusammenfassung(bl), "Station Anfang:  1 + 200\r\nStation Ende:   12 + 300\r\n");
    bl.PlusNotation = false;
    // With ProfilNr the station 12.3 is shown as "12". The remarks follow an empty line and end
    // without a CRLF.
    bl.ProfilNr = true;
    bl.Bemerkungen = "Nachts gebaut";
    EXPECT_EQ(bauleistungsZusammenfassung(bl),
              "Station Anfang: 1\r\nStation Ende:   12\r\n\r\nBemerkungen:\r\nNachts gebaut");
}

TEST_F(AuswahlFixture, TheWorkItemListIsOrderedByIdentifierAndKeepsTheCurrentOneOrTheFirst) {
    const CBaumassnahme bm = projekt("Erste"), andere = projekt("Andere");
    // Stored first, so this other project's work item gets id 0, which the selection uses later.
    bauleistung(andere.Baumassnahme_ID); // 0
    eintragen(CLZA{3, "LI ; RE"});
    // Stored with id 4 before id 2, so the list has to sort by identifier, not by store order.
    CBauleistung fahrbahn = bauleistung(bm.Baumassnahme_ID, 4, "Fahrbahn");
    fahrbahn.LZA_ID = 3;
    fahrbahn.PlusNotation = true;
    fahrbahn.Station_Ende = 0.5f;
    ASSERT_TRUE(cdb.update(fahrbahn));
    // An empty name is listed as "unbenannt".
    bauleistung(bm.Baumassnahme_ID, 2, "");

    Bauleistungsliste liste;
    // Work item 4 sorts to index 1, which is what gewaehlt must report.
    auswahl.setAuswahl(Auswahl{bm.Baumassnahme_ID, 4, kNoId});
    ASSERT_TRUE(ladeBauleistungsliste(auswahl, liste));
    ASSERT_EQ(liste.eintraege.size(), 2u);
    EXPECT_EQ(liste.eintraege[0].id, 2);
    EXPECT_EQ(liste.eintraege[0].text, "unbenannt");
    EXPECT_EQ(liste.eintraege[1].id, 4);
    EXPECT_EQ(liste.eintraege[1].text, "Fahrbahn");
    EXPECT_EQ(liste.gewaehlt, 1);
    // Station_Anfang was never set, so it shows as zero in Plus form.
    EXPECT_EQ(liste.zusammenfassung, "Station Anfang: 0 + 000\r\nStation Ende:   0 + 500\r\n");
    EXPECT_EQ(liste.lzaSchema, "LI ; RE");

    // A work item of another project gives way to the first entry; the summary waits for the
    // next refresh.
    auswahl.setBauleistung(0);
    // The first load only replaces the foreign selection with entry 0 and leaves the summary and
    // scheme empty. The second load fills the summary in decimal form, since item 2 has neither
    // Plus notation nor ProfilNr.
    ASSERT_TRUE(ladeBauleistungsliste(auswahl, liste));
    EXPECT_EQ(auswahl.bauleistung(), 2);
    EXPECT_EQ(liste.gewaehlt, 0);
    EXPECT_EQ(liste.zusammenfassung, "");
    EXPECT_EQ(liste.lzaSchema, "");
    ASSERT_TRUE(ladeBauleistungsliste(auswahl, liste));
    EXPECT_EQ(liste.zusammenfassung, "Station Anfang: 0,000\r\nStation Ende:   0,000\r\n");

    // A project without work items gives an empty list, index -1 and no selection, and shows no
    // message.
    const CBaumassnahme leer = projekt("Leer");
    auswahl.setBaumassnahme(leer.Baumassnahme_ID);
    ASSERT_TRUE(ladeBauleistungsliste(auswahl, liste));
    EXPECT_TRUE(liste.eintraege.empty());
    EXPECT_EQ(liste.gewaehlt, -1);
    EXPECT_EQ(auswahl.bauleistung(), kNoId);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(AuswahlFixture, WithoutACurrentProjectTheWorkItemListIsEmpty) {
    const CBaumassnahme bm = projekt("Erste");
    bauleistung(bm.Baumassnahme_ID);
    // With no current project, even the stored work item of "Erste" must not be listed.
    auswahl.setAuswahl(Auswahl{kNoId, 0, kNoId});
    Bauleistungsliste liste;
    ASSERT_TRUE(ladeBauleistungsliste(auswahl, liste));
    EXPECT_TRUE(liste.eintraege.empty());
    EXPECT_EQ(liste.zusammenfassung, "");
}
