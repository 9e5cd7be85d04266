/*
 * Tests the logic behind the project dialog. oeffnen loads a new project (kNoId) or a stored one,
 * together with the contractor and client lists. The setters and waehle* calls change the fields,
 * and ok checks them, stores the project and reports problems through the messenger. The fixture
 * stores parties out of identifier order and one project, "Vorhanden", whose name the tests try to
 * reuse. Each case checks what was written, which messages appeared and how the Auswahl changed.
 */
#include "app/BaumassnahmeDialogLogik.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Contractors and clients stored out of identifier order, and one project.
class BaumassnahmeDialogTest : public AuswahlFixture {
protected:
    void SetUp() override {
        AuswahlFixture::SetUp();
        parteienEintragen();
        vorhanden = projekt("Vorhanden");
        // Resets the changed flag so that isChanged later reflects only what the dialog itself
        // wrote.
        cdb.setChanged(false);
    }

    // Renders each entry as "id text", so a whole list can be compared in one expectation.
    std::vector<std::string> texte(const std::vector<Wahleintrag>& eintraege) {
        std::vector<std::string> result;
        for (const Wahleintrag& eintrag : eintraege)
            result.push_back(std::to_string(eintrag.id) + " " + eintrag.text);
        return result;
    }

    // Reads the stored project back by id. A failed read fails the test but still returns the
    // half-filled record.
    CBaumassnahme gespeichert(int32_t id) {
        CBaumassnahme bm;
        bm.Baumassnahme_ID = id;
        EXPECT_TRUE(cdb.read(bm));
        return bm;
    }

    CBaumassnahme vorhanden;
    // The dialog works on the fixture's auswahl, so tests can see how saving changes the
    // selection.
    BaumassnahmeDialogLogik dialog{auswahl};
};

} // namespace

TEST_F(BaumassnahmeDialogTest, OkChecksNameDuplicateContractorAndClientInThisOrder) {
    // Work item 4 and sheet 9 are selected so the test can check that a new project clears them.
    auswahl.setAuswahl(Auswahl{vorhanden.Baumassnahme_ID, 4, 9});
    ASSERT_TRUE(dialog.oeffnen(kNoId));
    EXPECT_EQ(dialog.titel(), "Tessarin 2.6.23 - Neue Baumaßnahme");
    // No defaults row: nothing is chosen.
    EXPECT_EQ(dialog.auftragnehmerIndex(), -1);
    EXPECT_EQ(dialog.auftraggeberIndex(), -1);

    // One warning for each failed ok, in the order the checks run: empty name, blank name,
    // duplicate name, missing contractor, missing client.
    const std::vector<std::string> meldungen{
        "Sie müssen der Baumaßnahme einen Namen geben!",
        "Sie müssen der Baumaßnahme einen Namen geben!",
        "Der Name der Baumaßnahme ist bereits\nfür eine andere Baumaßnahme vergeben!\n\n"
        "Wählen Sie bitte einen anderen Namen aus.",
        "Sie müssen einen Auftragnehmer wählen!",
        "Sie müssen einen Auftraggeber wählen!",
    };
    EXPECT_FALSE(dialog.ok());
    dialog.setName("  \t "); // blanks name nothing
    EXPECT_FALSE(dialog.ok());
    dialog.setName("Vorhanden");
    EXPECT_FALSE(dialog.ok());
    dialog.setName("vorhanden"); // names differ in case: another name
    EXPECT_FALSE(dialog.ok());   // only the contractor is asked for, though the client is missing too
    dialog.waehleAuftragnehmer(1);
    EXPECT_FALSE(dialog.ok());
    // The lists keep store order, so contractor index 1 is id 1 and client index 0 is id 3, as
    // checked below.
    dialog.waehleAuftraggeber(0);
    dialog.setBemerkungen("intern");
    dialog.setKostenstelle("KS 12");
    EXPECT_TRUE(dialog.ok());

    ASSERT_EQ(messenger.texts(), meldungen);
    for (const auto& gezeigt : messenger.shown())
        EXPECT_EQ(gezeigt.icon, Icon::Warning) << gezeigt.text;

    // The new project takes the next id after the only stored one.
    const CBaumassnahme neu = gespeichert(vorhanden.Baumassnahme_ID + 1);
    EXPECT_EQ(neu.Name, "vorhanden");
    EXPECT_EQ(neu.Auftragnehmer_ID, 1);
    EXPECT_EQ(neu.Auftraggeber_ID, 3);
    EXPECT_EQ(neu.Bemerkungen, "intern");
    EXPECT_EQ(neu.Kostenstelle, "KS 12");
    EXPECT_EQ(neu.angelegt_am, clock);
    // A new project becomes the current one, with work item and sheet reset to kNoId.
    EXPECT_EQ(auswahl.auswahl(), (Auswahl{neu.Baumassnahme_ID, kNoId, kNoId}));
    EXPECT_TRUE(cdb.isChanged());
}

TEST_F(BaumassnahmeDialogTest, ANewProjectStartsWithTheDefaultsPartiesInStoreOrder) {
    CStandard standard;
    standard.AN_ID = 1;
    standard.AG_ID = 3;
    ASSERT_TRUE(cdb.writeStandard(standard));
    ASSERT_TRUE(dialog.oeffnen(kNoId));
    // Store order, not id order: 5 comes before 1, and 3 before 2.
    EXPECT_EQ(texte(dialog.auftragnehmer()), (std::vector<std::string>{"5 Asphalt AG", "1 Bau GmbH"}));
    EXPECT_EQ(texte(dialog.auftraggeber()), (std::vector<std::string>{"3 Land", "2 Stadt"}));
    // The default contractor id 1 is found at index 1, and the default client id 3 at index 0.
    EXPECT_EQ(dialog.auftragnehmerIndex(), 1);
    EXPECT_EQ(dialog.auftragnehmerId(), 1);
    EXPECT_EQ(dialog.auftraggeberIndex(), 0);
    EXPECT_EQ(dialog.auftraggeber()[0].zeile2, "Straßenbauamt");
    EXPECT_EQ(dialog.auftraggeber()[0].zeile3, "Abteilung 2");

    dialog.waehleAuftragnehmer(0);
    EXPECT_EQ(dialog.auftragnehmerId(), 5);
    EXPECT_EQ(dialog.auftragnehmer()[dialog.auftragnehmerIndex()].zeile2, "Werk Nord");
    // An index past the end of the list chooses nothing, so the id reads kNoId.
    dialog.waehleAuftragnehmer(7);
    EXPECT_EQ(dialog.auftragnehmerId(), kNoId);

    // A default that names no stored entry chooses nothing.
    standard.AN_ID = 9;
    ASSERT_TRUE(cdb.writeStandard(standard));
    ASSERT_TRUE(dialog.oeffnen(kNoId));
    EXPECT_EQ(dialog.auftragnehmerIndex(), -1);
    EXPECT_EQ(dialog.auftraggeberIndex(), 0);
}

TEST_F(BaumassnahmeDialogTest, EditingKeepsItsOwnNameButNotAnothersAndLeavesTheSelection) {
    EXPECT_EQ(vorhanden.Baumassnahme_ID, 0); // the first project ever stored
    CBaumassnahme alt = projekt("Alt");
    alt.Auftraggeber_ID = 2;
    alt.Auftragnehmer_ID = 5;
    alt.Kostenstelle = "KS 1";
    // OZ1 is not one of the dialog's fields; it is checked after saving.
    alt.OZ1 = "01.02";
    ASSERT_TRUE(cdb.update(alt));
    auswahl.setAuswahl(Auswahl{alt.Baumassnahme_ID, 4, 9});

    ASSERT_TRUE(dialog.oeffnen(alt.Baumassnahme_ID));
    EXPECT_EQ(dialog.titel(), "Tessarin 2.6.23 - Baumaßnahme bearbeiten");
    EXPECT_EQ(dialog.name(), "Alt");
    EXPECT_EQ(dialog.kostenstelle(), "KS 1");
    EXPECT_EQ(dialog.auftragnehmerId(), 5);
    EXPECT_EQ(dialog.auftraggeberId(), 2);

    // The name of another project is refused, while the project's own name "Alt" passes the
    // duplicate check.
    dialog.setName("Vorhanden");
    EXPECT_FALSE(dialog.ok());
    dialog.setName("Alt");
    dialog.setKostenstelle("KS 2");
    // The clock is moved so that geaendert_am can be told apart from the creation time.
    clock = 5000;
    EXPECT_TRUE(dialog.ok());
    // Only the duplicate-name warning was shown.
    EXPECT_EQ(messenger.texts().size(), 1u);

    const CBaumassnahme danach = gespeichert(alt.Baumassnahme_ID);
    EXPECT_EQ(danach.Kostenstelle, "KS 2");
    EXPECT_EQ(danach.OZ1, "01.02"); // what the dialog does not show stays
    EXPECT_EQ(danach.geaendert_am, 5000);
    // Editing leaves the whole selection, including work item and sheet, as it was.
    EXPECT_EQ(auswahl.auswahl(), (Auswahl{alt.Baumassnahme_ID, 4, 9}));

    // An unknown id makes oeffnen fail without adding a message.
    EXPECT_FALSE(dialog.oeffnen(42));
    EXPECT_EQ(messenger.texts().size(), 1u);
}

TEST_F(BaumassnahmeDialogTest, AStoreFailureIsToldAndTheDialogClosesAnyway) {
    // These triggers abort every insert into and every update of the Baumassnahme table, so both
    // the add path and the update path fail.
    ASSERT_TRUE(cdb.database()
                    .execute("CREATE TRIGGER gesperrt BEFORE INSERT ON \"Baumassnahme\" "
                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                    .ok());
    ASSERT_TRUE(cdb.database()
                    .execute("CREATE TRIGGER auch_gesperrt BEFORE UPDATE ON \"Baumassnahme\" "
                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                    .ok());
    auswahl.setAuswahl(Auswahl{vorhanden.Baumassnahme_ID, 4, 9});

    ASSERT_TRUE(dialog.oeffnen(kNoId));
    dialog.setName("Neu");
    dialog.waehleAuftragnehmer(0);
    dialog.waehleAuftraggeber(0);
    // ok still returns true, so the dialog closes. The database error comes first, followed by the
    // dialog's own warning.
    EXPECT_TRUE(dialog.ok());
    ASSERT_EQ(messenger.shown().size(), 2u);
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error", 0), 0u) << messenger.shown()[0].text;
    EXPECT_EQ(messenger.shown()[1].text, "Die Baumaßnahme konnte nicht hinzugefügt werden!");
    EXPECT_EQ(messenger.shown()[1].icon, Icon::Warning);
    // A failed add leaves the selection as it was.
    EXPECT_EQ(auswahl.auswahl(), (Auswahl{vorhanden.Baumassnahme_ID, 4, 9}));

    messenger.clear();
    ASSERT_TRUE(dialog.oeffnen(vorhanden.Baumassnahme_ID));
    dialog.setBemerkungen("geändert");
    dialog.waehleAuftragnehmer(0);
    dialog.waehleAuftraggeber(0);
    EXPECT_TRUE(dialog.ok());
    ASSERT_EQ(messenger.shown().size(), 2u);
    EXPECT_EQ(messenger.shown()[1].text, "Die Baumaßnahme konnte nicht aktualisiert werden!");
    EXPECT_EQ(messenger.shown()[1].icon, Icon::Warning);
    // Nothing was written, so the changed flag that SetUp cleared stays false.
    EXPECT_FALSE(cdb.isChanged());
}
