/*
 * Tests Auswahlzustand, which holds the selected project, work item and a third id over the
 * fixture's store cdb. Switching to another project selects that project's work item with the
 * lowest identifier, keeps the third id and marks the store changed. Choosing the current project
 * or work item again returns false and leaves the flag alone. bauleistungUnter falls back to the
 * first entry of a list, and the whole selection is written to and read back from the "Last
 * Selection" section of a profile.
 */
#include "AuswahlFixture.h"
#include "support/TempDir.h"

using namespace tessarin;
using namespace tessarin::test;

TEST_F(AuswahlFixture, AnotherProjectBringsItsFirstWorkItemAndMarksTheDatabaseChanged) {
    const CBaumassnahme erste = projekt("Erste"), zweite = projekt("Zweite"), leer = projekt("Leer");
    bauleistung(erste.Baumassnahme_ID);
    bauleistung(zweite.Baumassnahme_ID, 7); // stored first, but 3 is the lower identifier
    bauleistung(zweite.Baumassnahme_ID, 3);
    // The third id 5 is expected to survive the project switch below.
    auswahl.setAuswahl(Auswahl{erste.Baumassnahme_ID, 0, 5});
    // Cleared so that the checks below see only what the switch does.
    cdb.setChanged(false);

    EXPECT_TRUE(auswahl.baumassnahmeGewaehlt(zweite.Baumassnahme_ID));
    EXPECT_EQ(auswahl.auswahl(), (Auswahl{zweite.Baumassnahme_ID, 3, 5}));
    EXPECT_TRUE(cdb.isChanged()); // although no data changed

    cdb.setChanged(false);
    EXPECT_FALSE(auswahl.baumassnahmeGewaehlt(zweite.Baumassnahme_ID));
    EXPECT_FALSE(cdb.isChanged());

    // A project without work items leaves no work item selected.
    EXPECT_TRUE(auswahl.baumassnahmeGewaehlt(leer.Baumassnahme_ID));
    EXPECT_EQ(auswahl.bauleistung(), kNoId);
}

TEST_F(AuswahlFixture, AnotherWorkItemMarksTheDatabaseChangedTheSameOneDoesNot) {
    // Setting the work item directly does not mark the store, as the next check shows.
    auswahl.setBauleistung(3);
    EXPECT_FALSE(auswahl.bauleistungGewaehlt(3));
    EXPECT_FALSE(cdb.isChanged());
    EXPECT_TRUE(auswahl.bauleistungGewaehlt(4));
    EXPECT_EQ(auswahl.bauleistung(), 4);
    EXPECT_TRUE(cdb.isChanged());
}

TEST_F(AuswahlFixture, AWorkItemNotInTheListGivesWayToTheFirstEntry) {
    struct Fall {
        int32_t aktuell;
        std::vector<int32_t> eintraege;
        bool dabei;
        int32_t danach;
    };
    // Traced: current 5 is not in {2, 4, 9}, so the result is false and the selection becomes 2;
    // with an empty list it becomes kNoId.
    const Fall faelle[] = {
        {4, {2, 4, 9}, true, 4}, {5, {2, 4, 9}, false, 2},  {kNoId, {2, 4}, false, 2},
        {5, {}, false, kNoId},   {kNoId, {}, false, kNoId},
    };
    for (const Fall& fall : faelle) {
        auswahl.setBauleistung(fall.aktuell);
        EXPECT_EQ(auswahl.bauleistungUnter(fall.eintraege), fall.dabei) << fall.aktuell;
        EXPECT_EQ(auswahl.bauleistung(), fall.danach) << fall.aktuell;
    }
    // None of these fallbacks marks the store changed.
    EXPECT_FALSE(cdb.isChanged());
}

TEST_F(AuswahlFixture, TheSelectionTravelsThroughTheProfilesLastSelection) {
    TempDir ordner;
    KeyValueProfile profil(ordner.file("profile.conf"));
    // Reading an empty profile resets the selection to Auswahl{}, with every part empty.
    auswahl.ausProfil(profil); // nothing stored yet: nothing selected
    EXPECT_EQ(auswahl.auswahl(), Auswahl{});

    auswahl.setAuswahl(Auswahl{12, 34, 56});
    auswahl.inProfil(profil);
    EXPECT_EQ(profil.value("Last Selection", "BM_ID", ""), "12");
    EXPECT_EQ(profil.value("Last Selection", "BL_ID", ""), "34");
    EXPECT_EQ(profil.value("Last Selection", "AB_ID", ""), "56");
    // The flush writes the file, so the second profile instance below reads the values from disk
    // and not from memory.
    ASSERT_TRUE(profil.flush());

    KeyValueProfile gelesen(ordner.file("profile.conf"));
    // A fresh state on the same store stands for the next program start.
    Auswahlzustand naechsterStart(cdb);
    naechsterStart.ausProfil(gelesen);
    EXPECT_EQ(naechsterStart.auswahl(), (Auswahl{12, 34, 56}));
}
