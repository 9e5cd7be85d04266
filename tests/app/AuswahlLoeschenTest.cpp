/*
 * Checks the three delete actions against a question answered in advance: Yes deletes, No and
 * Cancel do not, and an id that is gone or kNoId yields NichtsGewaehlt without asking. Deleting a
 * work item removes its sheets and drops the selection back to the project. Deleting a project
 * removes its work items and sheets and clears the whole selection, while another project's rows
 * stay.
 */
#include "app/AuswahlLoeschen.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// A project with two work items, the first with sheets 1 to 3.
class AuswahlLoeschenTest : public AuswahlFixture {
protected:
    void SetUp() override {
        AuswahlFixture::SetUp();
        bm = projekt("Erste");
        bl = bauleistung(bm.Baumassnahme_ID);
        zweite = bauleistung(bm.Baumassnahme_ID);
        for (int16_t nummer = 1; nummer <= 3; ++nummer)
            blaetter.push_back(blatt(bl.Bauleistung_ID, nummer));
        auswahl.setAuswahl(Auswahl{bm.Baumassnahme_ID, bl.Bauleistung_ID, kNoId});
        // Setting up stores rows, so the change flag is reset here; a test can then tell whether a
        // deletion marked the database changed.
        cdb.setChanged(false);
    }

    template <class Rec> size_t anzahl() {
        // An empty query lists every stored row of the type, across all projects.
        std::vector<Rec> rows;
        EXPECT_TRUE(cdb.list(store::ListQuery{}, rows));
        return rows.size();
    }

    CBaumassnahme bm;
    CBauleistung bl, zweite;
    std::vector<CAufmassblatt> blaetter;
};

} // namespace

TEST_F(AuswahlLoeschenTest, OnlyYesDeletesASheet) {
    for (Answer antwort : {Answer::No, Answer::Cancel}) {
        messenger.answerNext(Question::DeleteAufmassblatt, antwort);
        // Each refused answer returns something other than Geloescht; the exact result per answer
        // is pinned in the work-item test.
        EXPECT_NE(aufmassblattLoeschen(auswahl, blaetter[0].Aufmassblatt_ID), Loeschergebnis::Geloescht);
    }
    EXPECT_EQ(anzahl<CAufmassblatt>(), 3u);
    EXPECT_FALSE(cdb.isChanged());
    // The sheet to delete is current while the question is asked.
    EXPECT_EQ(auswahl.aufmassblatt(), blaetter[0].Aufmassblatt_ID);

    messenger.answerNext(Question::DeleteAufmassblatt, Answer::Yes);
    EXPECT_EQ(aufmassblattLoeschen(auswahl, blaetter[0].Aufmassblatt_ID), Loeschergebnis::Geloescht);
    EXPECT_EQ(anzahl<CAufmassblatt>(), 2u);
    EXPECT_EQ(auswahl.aufmassblatt(), kNoId);
    EXPECT_TRUE(cdb.isChanged());
    // Three questions: the No, the Cancel and the Yes, each with the same text and question icon.
    ASSERT_EQ(messenger.shown().size(), 3u);
    for (const auto& frage : messenger.shown()) {
        EXPECT_EQ(frage.text, "Soll das Aufmaßblatt wirklich gelöscht werden?");
        EXPECT_EQ(frage.icon, Icon::Question);
        EXPECT_TRUE(frage.question);
    }

    // A sheet that is gone is not asked about.
    messenger.clear();
    // The id no longer exists, so it is treated like kNoId and no question is shown.
    EXPECT_EQ(aufmassblattLoeschen(auswahl, blaetter[0].Aufmassblatt_ID), Loeschergebnis::NichtsGewaehlt);
    EXPECT_EQ(aufmassblattLoeschen(auswahl, kNoId), Loeschergebnis::NichtsGewaehlt);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(AuswahlLoeschenTest, AWorkItemGoesWithItsSheetsAndLeavesTheProjectSelected) {
    auswahl.setAufmassblatt(blaetter[1].Aufmassblatt_ID);
    messenger.answerNext(Question::DeleteBauleistung, Answer::No);
    // The work item to delete comes from the selection, not an argument; a selected sheet below it
    // does not stop it.
    EXPECT_EQ(bauleistungLoeschen(auswahl), Loeschergebnis::Nein);
    messenger.answerNext(Question::DeleteBauleistung, Answer::Cancel);
    EXPECT_EQ(bauleistungLoeschen(auswahl), Loeschergebnis::Abgebrochen);
    EXPECT_EQ(anzahl<CBauleistung>(), 2u);

    messenger.answerNext(Question::DeleteBauleistung, Answer::Yes);
    EXPECT_EQ(bauleistungLoeschen(auswahl), Loeschergebnis::Geloescht);
    EXPECT_EQ(anzahl<CBauleistung>(), 1u);
    EXPECT_EQ(anzahl<CAufmassblatt>(), 0u);
    EXPECT_EQ(auswahl.auswahl(), (Auswahl{bm.Baumassnahme_ID, kNoId, kNoId}));
    EXPECT_EQ(messenger.shown().back().text, "Soll die Bauleistung wirklich gelöscht werden?");
    // After deletion no work item is selected, so a further call has nothing to delete.
    EXPECT_EQ(bauleistungLoeschen(auswahl), Loeschergebnis::NichtsGewaehlt);
}

TEST_F(AuswahlLoeschenTest, AProjectGoesWithEverythingBelowItAndNothingStaysSelected) {
    // A second project with its own work item shows that deletion stays within the chosen project.
    const CBaumassnahme andere = projekt("Andere");
    bauleistung(andere.Baumassnahme_ID);
    messenger.answerNext(Question::DeleteBaumassnahme, Answer::No);
    EXPECT_EQ(baumassnahmeLoeschen(auswahl, bm.Baumassnahme_ID), Loeschergebnis::Nein);
    EXPECT_EQ(auswahl.baumassnahme(), bm.Baumassnahme_ID);

    messenger.answerNext(Question::DeleteBaumassnahme, Answer::Yes);
    EXPECT_EQ(baumassnahmeLoeschen(auswahl, bm.Baumassnahme_ID), Loeschergebnis::Geloescht);
    EXPECT_EQ(auswahl.auswahl(), Auswahl{});
    EXPECT_EQ(anzahl<CBaumassnahme>(), 1u);
    EXPECT_EQ(anzahl<CBauleistung>(), 1u); // the other project's
    EXPECT_EQ(anzahl<CAufmassblatt>(), 0u);
    EXPECT_EQ(messenger.shown().back().text, "Soll die Baumaßnahme wirklich gelöscht werden?");
    EXPECT_EQ(messenger.shown().back().icon, Icon::Question);
}
