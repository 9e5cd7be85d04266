/*
 * Drives the editor behind the value-list windows as the window would: typing into a field,
 * leaving it, stepping between entries, deleting and pressing OK. Each test fills the database
 * through the fixture, opens a Listeneditor for one list and checks the shown texts, the editor
 * state, the messages the messenger collects and the rows OK writes. Entries in use elsewhere
 * cannot be deleted and some cannot be changed. Built-in entries are read-only, and an entry is
 * checked before the editor leaves it. m_editor keeps the editor alive until the next call to
 * editor() replaces it.
 */
#include "AuswahlFixture.h"
#include "app/Wertelisten.h"
#include "core/model/RuleEditionRecords.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

class ListeneditorTest : public AuswahlFixture {
protected:
    // Each call replaces the editor held in m_editor, so a reference from an earlier call must not
    // be used after the next one.
    Listeneditor& editor(Werteliste liste) {
        m_editor = std::make_unique<Listeneditor>(cdb, listenart(liste));
        EXPECT_TRUE(m_editor->oeffnen());
        return *m_editor;
    }
    // Types into a field and leaves it, as the window does.
    static void eingeben(Listeneditor& e, int feld, const std::string& text) {
        // setzeText only puts the text in; feldVerlassen runs the checks that leaving a field
        // triggers in the window.
        e.setzeText(feld, text);
        e.feldVerlassen(feld);
    }
    template <class Rec> std::vector<Rec> alle() {
        std::vector<Rec> rows;
        EXPECT_TRUE(cdb.list(store::ListQuery{}, rows));
        return rows;
    }
    // Finds or adds a client by its first and third lines and returns its identifier.
    int16_t auftraggeber(const std::string& zeile1, const std::string& zeile3 = "") {
        CAuftraggeber ag;
        ag.AG1 = zeile1;
        ag.AG3 = zeile3;
        return static_cast<int16_t>(cdb.findOrAdd(ag));
    }

    std::unique_ptr<Listeneditor> m_editor;
};

TEST_F(ListeneditorTest, AClientInUseNamesItsUserAndCanNeitherBeChangedNorDeleted) {
    const int16_t ag = auftraggeber("Regierungspräsidium Tübingen");
    const int16_t nurProjekt = auftraggeber("Stadt Ulm");
    auftraggeber("Zweckverband");
    CBaumassnahme bm = projekt("B 27 Ortsdurchfahrt");
    bm.Auftraggeber_ID = nurProjekt;
    ASSERT_TRUE(cdb.update(bm));
    CBauleistung bl = bauleistung(bm.Baumassnahme_ID, kNoId, "Los 1");
    bl.Auftraggeber_ID = ag;
    ASSERT_TRUE(cdb.update(bl));

    Listeneditor& e = editor(Werteliste::Auftraggeber);
    // Sorted by first line, the entries are the client used by a work item, then "Stadt Ulm", used
    // only by the project, then the unused "Zweckverband".
    ASSERT_EQ(e.texte()[0], "Regierungspräsidium Tübingen"); // ordered by the first line
    EXPECT_EQ(e.verwendung().zeile1, "Wird u. a. verwendet in Bauleistung:");
    EXPECT_EQ(e.verwendung().zeile2, "B 27 Ortsdurchfahrt, Los 1");
    // The state of an entry in use differs from that of the unused one below in each of its six
    // parts.
    EXPECT_EQ(e.zustand(), (Editorzustand{false, false, false, false, true, true}));
    // Deleting an entry in use is refused with a message and no question first.
    EXPECT_FALSE(e.loeschen());
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Dieser Auftraggeber ist in mindestens\neiner Bauleistung "
                                       "oder Baumaßnahme ausgewählt worden und\nkann daher NICHT "
                                       "GELÖSCHT werden!\n"});

    ASSERT_TRUE(e.naechstes());
    EXPECT_EQ(e.verwendung().zeile1, "Wird u. a. verwendet in Baumaßnahme:");
    EXPECT_EQ(e.verwendung().zeile2, "B 27 Ortsdurchfahrt");
    ASSERT_TRUE(e.naechstes());
    EXPECT_EQ(e.verwendung().zeile1, "");
    EXPECT_EQ(e.zustand(), (Editorzustand{true, true, true, true, false, false}));
}

TEST_F(ListeneditorTest, AnEntryIsCheckedBeforeTheEditorMovesOn) {
    auftraggeber("Amt", "Zeile 3");
    Listeneditor& e = editor(Werteliste::Auftraggeber);
    // The new entry takes the place after "Amt", index 1.
    ASSERT_TRUE(e.neu());
    EXPECT_EQ(e.aktuell(), 1);
    // Empty, then equal in all three lines: refused, the editor stays on the entry.
    EXPECT_FALSE(e.erstes());
    eingeben(e, 0, "Amt");
    eingeben(e, 2, "Zeile 3");
    // Moving on with the first line empty is refused; then the three lines equal to "Amt" are
    // refused both when moving to the first entry and when adding another.
    EXPECT_FALSE(e.erstes());
    EXPECT_FALSE(e.neu());
    EXPECT_EQ(e.aktuell(), 1);
    // Another third line or another case is another entry.
    eingeben(e, 2, "Zeile 4");
    EXPECT_TRUE(e.erstes());
    ASSERT_TRUE(e.letztes());
    // The last entry is changed to "AMT" with "Zeile 3". Case counts, so it differs from "Amt" and
    // OK accepts it, leaving two rows.
    eingeben(e, 0, "AMT");
    eingeben(e, 2, "Zeile 3");
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{"Das 1. Eingabefeld darf nicht leer sein!\n",
                                        "Dieser Eintrag ist bereits in der Datenbank vorhanden!\n",
                                        "Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"}));
    EXPECT_EQ(alle<CAuftraggeber>().size(), 2u);
}

TEST_F(ListeneditorTest, TheThreeLinesTakeAtMost35Characters) {
    // A longer line that came with an import is shown whole and is not cut when edited.
    const std::string lang = "Konrad-Adenauer-Straße 20, 72072 Tübingen";
    CAuftragnehmer an;
    an.AN1 = "Bau GmbH";
    an.AN3 = lang;
    ASSERT_GE(cdb.findOrAdd(an), 0);
    Listeneditor& e = editor(Werteliste::Auftragnehmer);
    // Typing one more character onto the overlong line is refused, and the field keeps the
    // imported text.
    e.setzeText(2, lang + "!");
    EXPECT_EQ(e.texte()[2], lang);

    ASSERT_TRUE(e.neu());
    const std::string x34(34, 'x');
    eingeben(e, 0, x34 + "äö");
    // 34 x's and two umlauts are 36 characters. The limit counts characters, not bytes, so "ä" is
    // kept whole and "ö" goes.
    EXPECT_EQ(e.texte()[0], x34 + "ä");
}

TEST_F(ListeneditorTest, ABlankIsShownAsLeerAndStoredAsABlank) {
    CGeraetetyp blank;
    blank.Geraetetyp = " ";
    blank.Geraetename = "MIT-SCAN-T2";
    ASSERT_GE(cdb.findOrAdd(blank), 0);
    Listeneditor& e = editor(Werteliste::Geraetetyp);
    // A device type of a single blank shows as "<leer>", and OK writes the blank back, not the
    // shown text.
    EXPECT_EQ(e.texte()[0], "<leer>");
    eingeben(e, 2, "03/2023");
    ASSERT_TRUE(e.ok());
    ASSERT_EQ(alle<CGeraetetyp>().size(), 1u);
    EXPECT_EQ(alle<CGeraetetyp>()[0].Geraetetyp, " ");
    EXPECT_EQ(alle<CGeraetetyp>()[0].Lastcalib, "03/2023");

    // Deleting the only device leaves a new one, shown as "<leer>".
    Listeneditor& wieder = editor(Werteliste::Geraetetyp);
    // With Yes queued for the delete question, deleting the only device leaves one fresh entry
    // rather than an empty list.
    messenger.answerNext(Question::DeleteListEntry, Answer::Yes);
    ASSERT_TRUE(wieder.loeschen());
    EXPECT_EQ(wieder.anzahl(), 1);
    EXPECT_EQ(wieder.texte(), (std::vector<std::string>{"<leer>", "", "", ""}));
}

TEST_F(ListeneditorTest, BuiltInCounterPolesStayAsTheyAre) {
    for (const char* name : {"AL 30x50", "Eigener Pol"}) {
        CGegenpol pol;
        pol.Gegenpol = name;
        ASSERT_GE(cdb.findOrAdd(pol), 0);
    }
    Listeneditor& e = editor(Werteliste::Gegenpol);
    // "AL 30x50" is read-only: fields and delete are off, and the refused delete shows no message.
    // "Eigener Pol" can be edited.
    ASSERT_EQ(e.texte()[0], "AL 30x50");
    EXPECT_FALSE(e.zustand().felder);
    EXPECT_FALSE(e.zustand().loeschen);
    EXPECT_FALSE(e.loeschen());
    ASSERT_TRUE(e.naechstes());
    EXPECT_TRUE(e.zustand().felder);
    EXPECT_TRUE(e.zustand().loeschen);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(ListeneditorTest, ACounterPoleUsedOnASheetNamesTheSheetsWorkItem) {
    CGegenpol pol;
    pol.Gegenpol = "Eigener Pol";
    const int16_t id = static_cast<int16_t>(cdb.findOrAdd(pol));
    const CBauleistung bl = bauleistung(projekt("B 27").Baumassnahme_ID, kNoId, "Los 2");
    CAufmassblatt ab = blatt(bl.Bauleistung_ID, 1);
    // Use in the third pole slot of a sheet is enough. The usage line names the sheet's work item,
    // "Los 2".
    ab.Gegenpol[2] = id;
    ASSERT_TRUE(cdb.update(ab));
    Listeneditor& e = editor(Werteliste::Gegenpol);
    EXPECT_EQ(e.verwendung().zeile1, "Dieser Gegenpol ist vorhanden in Aufmassblatt:");
    EXPECT_EQ(e.verwendung().zeile2, "Los 2");
    EXPECT_FALSE(e.zustand().loeschen);
}

TEST_F(ListeneditorTest, APositionSchemaInUseKeepsItsTextAndNewOnesAreNormalised) {
    CLZA lza;
    lza.LZA = "li ; re";
    const int16_t id = static_cast<int16_t>(cdb.findOrAdd(lza));
    CBauleistung bl = bauleistung(projekt("B 27").Baumassnahme_ID);
    bl.LZA_ID = id;
    ASSERT_TRUE(cdb.update(bl));

    Listeneditor& e = editor(Werteliste::LageZurAchse);
    // The schema used by a work item keeps its text when changed, and a message explains why.
    eingeben(e, 0, "li ; mi ; re");
    EXPECT_EQ(e.texte()[0], "li ; re");
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Dieses Schema \"Lage zur Achse\" ist in mindestens\n"
                                       "einer Bauleistung ausgewählt worden und\n"
                                       "darf daher NICHT VERÄNDERT werden!\n"});
    ASSERT_TRUE(e.neu());
    EXPECT_EQ(e.aktuell(), e.anzahl());
    // Irregular spacing in a new schema is evened out to "li ; mi ; re". The new row takes the
    // next identifier, id + 1.
    eingeben(e, 0, "li;mi ;  re");
    EXPECT_EQ(e.aktuell(), 1);
    ASSERT_TRUE(e.ok());
    ASSERT_EQ(alle<CLZA>().size(), 2u);
    EXPECT_EQ(alle<CLZA>()[1].LZA, "li ; mi ; re");
    EXPECT_EQ(alle<CLZA>()[1].LZA_ID, id + 1);
}

TEST_F(ListeneditorTest, SingleFieldListsStartAndEndAtTheirNewPlace) {
    // An empty list starts with a new entry; "Neu" and OK with the field left empty add nothing.
    Listeneditor& qs = editor(Werteliste::QSNr);
    // In an empty list the editor starts on the new place, index 0, which anzahl does not count.
    EXPECT_EQ(qs.aktuell(), 0);
    EXPECT_EQ(qs.anzahl(), 0);
    EXPECT_TRUE(qs.zustand().felder);
    EXPECT_FALSE(qs.zustand().loeschen);
    // OK with the new place still empty adds nothing.
    ASSERT_TRUE(qs.ok());
    EXPECT_TRUE(alle<CQSNr>().empty());

    COrt ulm;
    ulm.Ort = "Ulm";
    ASSERT_GE(cdb.findOrAdd(ulm), 0);
    Listeneditor& ort = editor(Werteliste::Ort);
    // On a list with one entry, "Neu" and then OK with an empty field still add nothing.
    ASSERT_TRUE(ort.neu());
    EXPECT_EQ(ort.zustand(), (Editorzustand{true, false, true, true, false, false}));
    ASSERT_TRUE(ort.ok());
    EXPECT_EQ(alle<COrt>().size(), 1u);

    // Deleting the last entry goes back to the new place; the question comes before the check.
    Listeneditor& wieder = editor(Werteliste::Ort);
    // Answering No keeps the entry and loeschen gives false. Yes removes it, and the editor
    // returns to the new place with empty text.
    messenger.answerNext(Question::DeleteListEntry, Answer::No);
    EXPECT_FALSE(wieder.loeschen());
    messenger.answerNext(Question::DeleteListEntry, Answer::Yes);
    ASSERT_TRUE(wieder.loeschen());
    EXPECT_EQ(wieder.aktuell(), 0);
    EXPECT_EQ(wieder.anzahl(), 0);
    EXPECT_EQ(wieder.texte(), std::vector<std::string>{""});
}

TEST_F(ListeneditorTest, OkWritesTheWholeListAndAFreedIdentifierIsUsedAgain) {
    for (const char* name : {"Anton", "Berta", "Cäsar"})
        auftraggeber(name);
    Listeneditor& e = editor(Werteliste::Auftraggeber);
    ASSERT_TRUE(e.naechstes());
    messenger.answerNext(Question::DeleteListEntry, Answer::Yes);
    // Deleting Berta moves the editor on to Cäsar, whose second line is then changed.
    ASSERT_TRUE(e.loeschen()); // Berta, identifier 1
    EXPECT_EQ(e.texte()[0], "Cäsar");
    eingeben(e, 1, "Abteilung 4");
    ASSERT_TRUE(e.neu());
    eingeben(e, 0, "Dora");
    // The changed mark is cleared first so the check below shows that OK itself set it.
    cdb.setChanged(false);
    ASSERT_TRUE(e.ok());

    std::vector<CAuftraggeber> rows = alle<CAuftraggeber>();
    std::sort(rows.begin(), rows.end(),
              [](auto& a, auto& b) { return a.Auftraggeber_ID < b.Auftraggeber_ID; });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].AG1, "Anton");
    EXPECT_EQ(rows[1].AG1, "Dora"); // the new entry took Berta's identifier
    EXPECT_EQ(rows[2].AG2, "Abteilung 4");
    EXPECT_TRUE(cdb.isChanged());
}

class VorschriftenTest : public ListeneditorTest {
protected:
    // One built-in edition with identifier 0 and one user-defined edition with identifier 1.
    void SetUp() override {
        ListeneditorTest::SetUp();
        CZTVTData eingebaut, eigene;
        eingebaut.ZTVT_ID = 0;
        eingebaut.Vorschrift = "ZTVT - StB 95";
        eingebaut.ED_ATS = 2.5f;
        eigene.ZTVT_ID = 1;
        eigene.Vorschrift = "Hausregel";
        eigene.eigene_Def = true;
        eigene.AD_ATS = 0.25f; // shown rounded; must not be rounded in the store
        ASSERT_TRUE(cdb.add(eingebaut) && cdb.add(eigene));
    }
};

TEST_F(VorschriftenTest, BuiltInEditionsAreReadOnlyAndUserDefinedOnesComeFirst) {
    Listeneditor& e = editor(Werteliste::Ztvt);
    // The user-defined edition comes first although its identifier is higher. Its 0.25 shows with
    // one decimal, as "0.2", and the unset value shows empty.
    ASSERT_EQ(e.texte(), (std::vector<std::string>{"Hausregel", "", "", "0.2"}));
    EXPECT_TRUE(e.zustand().felder);
    ASSERT_TRUE(e.naechstes());
    EXPECT_EQ(e.texte(), (std::vector<std::string>{"ZTVT - StB 95", "", "2.5", ""}));
    EXPECT_FALSE(e.zustand().felder);
    EXPECT_FALSE(e.loeschen());

    // Values: "," or ".", 0 shown empty and stored as 0. A value the field cannot hold as typed
    // stays in the field, and neither moving on nor OK takes it.
    ASSERT_TRUE(e.neu());
    eingeben(e, 0, "Neue Regel");
    // Rejected: two decimals, a negative value, text, a value above 100 and exponent form. Each
    // stays in the field and blocks moving and OK. Each attempt brings two messages, the first
    // being the field's rejection text.
    for (const char* abgelehnt : {"3,25", "-1", "abc", "100,1", "1e2"}) {
        messenger.clear();
        eingeben(e, 2, abgelehnt);
        EXPECT_EQ(e.texte()[2], abgelehnt);
        EXPECT_FALSE(e.ablehnung(2).empty()) << abgelehnt;
        EXPECT_FALSE(e.erstes()) << abgelehnt;
        EXPECT_FALSE(e.ok()) << abgelehnt;
        EXPECT_EQ(e.abgelehntesFeld(), 2);
        ASSERT_EQ(messenger.texts().size(), 2u) << abgelehnt;
        EXPECT_EQ(messenger.texts()[0], e.ablehnung(2));
    }
    EXPECT_EQ(e.ablehnung(2), "Die Eingabe „1e2“ im Feld „Asphalttragschicht, Einzelwerte der Einbaudicke: "
                              "(cm)“ ist keine Zahl.\n\nErlaubt sind Zahlen von 0,0 bis 100,0 mit höchstens "
                              "einer Nachkommastelle.");
    EXPECT_EQ(alle<CZTVTData>().size(), 2u);
    // Blanks are trimmed and a comma is taken, so " 3,2 " shows as "3.2". "0" shows empty and is
    // stored as 0.
    eingeben(e, 2, " 3,2 ");
    eingeben(e, 3, "0");
    EXPECT_EQ(e.texte()[2], "3.2");
    EXPECT_EQ(e.texte()[3], "");
    ASSERT_TRUE(e.ok());
    const std::vector<CZTVTData> rows = alle<CZTVTData>();
    ASSERT_EQ(rows.size(), 3u);
    // OK writes the whole list, yet the user-defined edition keeps its unrounded 0.25.
    EXPECT_FLOAT_EQ(rows[1].AD_ATS, 0.25f);
    EXPECT_EQ(rows[2].Vorschrift, "Neue Regel");
    EXPECT_TRUE(rows[2].eigene_Def);
    EXPECT_FLOAT_EQ(rows[2].ED_ATS, 3.2f);
    EXPECT_FLOAT_EQ(rows[2].AD_ATS, 0.0f);
}

TEST_F(ListeneditorTest, ANameOfBlanksIsNoName) {
    Listeneditor& e = editor(Werteliste::Auftraggeber);
    // For clients a first line of blanks counts as empty, and OK is refused with the message
    // naming the 1. field.
    eingeben(e, 0, "   ");
    EXPECT_FALSE(e.ok());
    Listeneditor& ort = editor(Werteliste::Ort);
    eingeben(ort, 0, "  ");
    EXPECT_EQ(ort.anzahl(), 0); // blanks at the place of a new entry add nothing
    eingeben(ort, 0, "Ulm");
    // For a place, "Ulm" creates an entry, and replacing it with a blank makes OK fail with the
    // single-field message. Neither list gets a row.
    eingeben(ort, 0, " ");
    EXPECT_FALSE(ort.ok());
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{"Das 1. Eingabefeld darf nicht leer sein!\n",
                                                           "Das Eingabefeld darf nicht leer sein!\n"}));
    EXPECT_TRUE(alle<CAuftraggeber>().empty());
    EXPECT_TRUE(alle<COrt>().empty());
}

TEST_F(VorschriftenTest, AnEditionAWorkItemNamesIsNotDeleted) {
    CBauleistung bl = bauleistung(projekt("B 27").Baumassnahme_ID);
    bl.ZTVT_ID = 1;
    ASSERT_TRUE(cdb.update(bl));
    Listeneditor& e = editor(Werteliste::Ztvt);
    // Emptying the edition's name is refused when moving on.
    eingeben(e, 0, "");
    EXPECT_FALSE(e.naechstes());
    eingeben(e, 0, "Hausregel");
    messenger.answerNext(Question::DeleteListEntry, Answer::Yes);
    // The delete question is asked, and after Yes the use by the work item still refuses the
    // delete, so both editions remain.
    EXPECT_FALSE(e.loeschen());
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{"Das Eingabefeld \"Vorschrift\" darf nicht leer sein!\n",
                                        "Wollen Sie den Datensatz wirklich löschen?\n",
                                        "Diese Vorschrift ist in mindestens\n"
                                        "einer Bauleistung ausgewählt worden und\n"
                                        "kann daher NICHT GELÖSCHT werden!\n"}));
    EXPECT_EQ(e.anzahl(), 2);
}

} // namespace
