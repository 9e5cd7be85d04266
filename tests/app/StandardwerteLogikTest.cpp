/*
 * Tests the logic behind the defaults dialog, which fills selection lists from the reference
 * tables, selects the entries named by the run's copy of the defaults row, and on ok writes the
 * choices to both the copy and the stored row. The fixture stores reference rows and one defaults
 * row. The dialog holds `standard` itself, so tests change that copy before oeffnen to set what is
 * shown. Triggers that abort every write on the Standard table show when ok writes nothing and how
 * a failed write is reported.
 */
#include "app/StandardwerteLogik.h"

#include "AuswahlFixture.h"
#include "core/model/NumberText.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Builds one asphalt edition row. eigene marks a user-defined entry, and ztvt is stored as its
// def_ZTVT_ID.
CZTVAData asphalt(int16_t id, const std::string& vorschrift, const std::string& fassung, bool eigene,
                  int16_t ztvt) {
    CZTVAData e;
    e.ZTV_Asphalt_ID = id;
    e.Vorschrift = vorschrift;
    e.Fassung = fassung;
    e.eigene_Def = eigene;
    e.def_ZTVT_ID = ztvt;
    return e;
}

// Every reference table with a few rows stored out of identifier order, and a defaults row that
// names some of them. `standard` plays the run's copy of that row.
class StandardwerteTest : public AuswahlFixture {
protected:
    // The identifiers differ from the insertion order. The expected list texts follow the
    // insertion order, not the identifiers.
    static constexpr int16_t kStB07 = 4, kStB0713 = 1, kEigene07 = 7, kOhneFassung = 2;
    // kZtvtStB95 is the base-course edition that choosing kStB07 forces, as the lock test expects.
    static constexpr int16_t kZtvtAsphaltoberbau = 0, kZtvtStB95 = 1;

    void SetUp() override {
        AuswahlFixture::SetUp();
        // The parties come from the fixture. The tests expect contractors 5 and 1, and clients
        // whose second lines read Straßenbauamt and Tiefbauamt.
        parteienEintragen();
        eintragen(asphalt(kStB07, "ZTV Asphalt - StB 07", "07", false, kZtvtStB95));
        eintragen(asphalt(kStB0713, "ZTV Asphalt - StB 07 / 13", "13", false, kZtvtStB95));
        eintragen(asphalt(kEigene07, "Hausregel", "07", true, kZtvtAsphaltoberbau));
        // Has no Fassung and no base-course edition, and its list text gets no "(Fassung …)"
        // suffix.
        eintragen(asphalt(kOhneFassung, "ZTV Asphalt - StB 01", "", false, kNoId));
        eintragen(CZTVTData{kZtvtAsphaltoberbau, "98", "ZTVT - StB 95 (Asphaltoberbau)", false, 0, 0});
        eintragen(CZTVTData{kZtvtStB95, "98", "ZTVT - StB 95", false, 0, 0});
        eintragen(CTPDData{3, "TP D-StB 12", "12", false});
        eintragen(COrt{4, "Musterstadt"});
        eintragen(COrt{1, "Halle"});
        // QS entry 0 has a blank text and shows as "0  ". Unlike the Ort and ZTVT lists, the QS
        // list gets no extra empty entry -1.
        eintragen(CQSNr{0, " "});
        eintragen(CQSNr{2, "QS 17"});
        eintragen(CWaehrung{1, "EUR"});
        eintragen(CWaehrung{2, "DM"});
        // The device text joins name, type and date with commas. The second device's empty fields
        // are left out entirely.
        eintragen(CGeraetetyp{"MIT-Scan", 3, "T2", "01.03.2023", "Hinweis"});
        eintragen(CGeraetetyp{"Nivelliergerät", 4, "", "", ""});
        eintragen(CMessmethode{"elektromagnetisch", 1});
        eintragen(CMessmethode{"Nivellement", 2});

        gespeichert.AN_ID = 1;
        gespeichert.AG_ID = 3;
        gespeichert.ZTVA_ID = kStB0713;
        gespeichert.ZTVT_ID = kZtvtAsphaltoberbau;
        gespeichert.TPD_ID = 3;
        gespeichert.OrtAuswertung_ID = 4;
        gespeichert.QSNr_ID = 2;
        gespeichert.Waehrungs_ID = 1;
        gespeichert.Geraetetyp_ID = 3;
        gespeichert.Messmethode_ID = 1;
        gespeichert.BaulosTyp = 1;
        // Stores the row and then copies it into standard, so both agree when a test starts.
        // Clearing the changed flag lets tests see whether ok marked the database changed.
        ASSERT_TRUE(cdb.writeStandard(gespeichert));
        standard = gespeichert;
        cdb.setChanged(false);
    }

    // Reads the stored row afresh, so comparisons see what ok wrote rather than the copy.
    CStandard gelesen() {
        CStandard row;
        EXPECT_TRUE(cdb.readStandard(row));
        return row;
    }

    // Any write of the defaults row fails loudly from now on.
    void standardSperren() {
        // Makes INSERT, UPDATE and DELETE on Standard abort, so any write turns into a failed
        // statement, whichever statement writeStandard uses.
        for (const char* wann : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(cdb.database()
                            .execute(std::string("CREATE TRIGGER gesperrt_") + wann + " BEFORE " + wann +
                                     " ON \"Standard\" BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                            .ok());
    }

    // Renders each entry as "id text". An empty entry therefore shows as "-1 ", and a blank text
    // keeps its spaces.
    std::vector<std::string> texte(Standardliste liste) {
        std::vector<std::string> result;
        for (const Wahleintrag& e : dialog.liste(liste).eintraege())
            result.push_back(std::to_string(e.id) + " " + e.text);
        return result;
    }

    // Gives the position of an identifier in the list. When the identifier is absent it records a
    // test failure and gives -1, so selecting a missing identifier cannot pass silently.
    int indexVon(Standardliste liste, int32_t id) {
        const auto& eintraege = dialog.liste(liste).eintraege();
        for (size_t i = 0; i < eintraege.size(); ++i)
            if (eintraege[i].id == id)
                return static_cast<int>(i);
        ADD_FAILURE() << "kein Eintrag " << id;
        return -1;
    }

    void waehleId(Standardliste liste, int32_t id) { dialog.waehle(liste, indexVon(liste, id)); }

    CStandard gespeichert;
    CStandard standard;
    // The dialog refers to cdb and standard; the tests change standard and then see the effect
    // after oeffnen. Declared last, it is initialised after both members it uses.
    StandardwerteLogik dialog{cdb, standard};
};

using Texte = std::vector<std::string>;

} // namespace

TEST_F(StandardwerteTest, OpeningFillsTheListsAndChoosesTheStoredEntries) {
    EXPECT_EQ(StandardwerteLogik::titel(), "Tessarin 2.6.23 - Standardwerte vorgeben");
    ASSERT_TRUE(dialog.oeffnen());

    EXPECT_EQ(texte(Standardliste::Auftragnehmer), (Texte{"5 Asphalt AG", "1 Bau GmbH"}));
    EXPECT_EQ(texte(Standardliste::ZTVA),
              (Texte{"4 ZTV Asphalt - StB 07 (Fassung 07)", "1 ZTV Asphalt - StB 07 / 13 (Fassung 13)",
                     "7 Hausregel (Fassung 07)", "2 ZTV Asphalt - StB 01"}));
    // The ZTVT and evaluation-place lists begin with an empty entry of identifier -1 ahead of the
    // table rows.
    EXPECT_EQ(texte(Standardliste::ZTVT), (Texte{"-1 ", "0 ZTVT - StB 95 (Asphaltoberbau) (Fassung 98)",
                                                 "1 ZTVT - StB 95 (Fassung 98)"}));
    EXPECT_EQ(texte(Standardliste::TPD), (Texte{"3 TP D-StB 12 (Fassung 12)"}));
    EXPECT_EQ(texte(Standardliste::OrtAuswertung), (Texte{"-1 ", "4 Musterstadt", "1 Halle"}));
    EXPECT_EQ(texte(Standardliste::QSNr), (Texte{"0  ", "2 QS 17"}));
    EXPECT_EQ(texte(Standardliste::Waehrung), (Texte{"1 EUR", "2 DM"}));
    EXPECT_EQ(texte(Standardliste::Geraetetyp), (Texte{"3 MIT-Scan, T2, 01.03.2023", "4 Nivelliergerät"}));
    EXPECT_EQ(texte(Standardliste::Messmethode), (Texte{"1 elektromagnetisch", "2 Nivellement"}));
    EXPECT_EQ(texte(Standardliste::SpezielleAuswertung),
              (Texte{"0 keine", "1 Schleswig-Holstein: Deckschicht maximal 4,8 cm",
                     "2 Sachsen-Anhalt: Spezielle Behandlung der Einbau und Schichtdicke",
                     "3 Autobahn GmbH: Spezielle Behandlung der Einbau und Schichtdicke"}));

    // The positions follow from the stored row. ZTVA_ID 1 is the second asphalt entry. ZTVT_ID 0
    // is index 1 because the empty entry comes first, and OrtAuswertung_ID 4 is index 1 for the
    // same reason. QSNr_ID 2 is index 1 behind entry 0.
    const std::vector<std::pair<Standardliste, int>> gewaehlt{{Standardliste::Auftragnehmer, 1},
                                                              {Standardliste::Auftraggeber, 0},
                                                              {Standardliste::ZTVA, 1},
                                                              {Standardliste::ZTVT, 1},
                                                              {Standardliste::TPD, 0},
                                                              {Standardliste::OrtAuswertung, 1},
                                                              {Standardliste::QSNr, 1},
                                                              {Standardliste::Waehrung, 0},
                                                              {Standardliste::Geraetetyp, 0},
                                                              {Standardliste::Messmethode, 0},
                                                              {Standardliste::SpezielleAuswertung, 0}};
    for (const auto& [liste, index] : gewaehlt)
        EXPECT_EQ(dialog.liste(liste).index(), index) << static_cast<int>(liste);
    // The chosen client entry carries its second and third address lines.
    EXPECT_EQ(dialog.liste(Standardliste::Auftraggeber).gewaehlt().zeile2, "Straßenbauamt");
    EXPECT_EQ(dialog.liste(Standardliste::Auftraggeber).gewaehlt().zeile3, "Abteilung 2");

    // Choosing another client shows its lines.
    dialog.waehle(Standardliste::Auftraggeber, 1);
    EXPECT_EQ(dialog.liste(Standardliste::Auftraggeber).gewaehlt().zeile2, "Tiefbauamt");
    EXPECT_EQ(dialog.liste(Standardliste::Auftraggeber).gewaehlt().zeile3, "");
}

TEST_F(StandardwerteTest, OpeningShowsTheLotSizeAreaSwitchesAndKinds) {
    struct Fall {
        int16_t baulosTyp;
        bool grosses;
        float m2;
        Baulosgroesse gezeigt;
        std::string text;
    };
    // Only type 3 picks "ca."; for other types the Grosses_Baulos flag alone picks over or up to
    // 6000. A positive area is shown with one decimal whatever the button, 100.25 as "100.2". Zero
    // or a negative area shows an empty field.
    const Fall faelle[] = {
        {3, false, 6500, Baulosgroesse::Circa, "6500.0"},
        {3, true, 100.25f, Baulosgroesse::Circa, "100.2"},
        {1, true, 0, Baulosgroesse::UeberSechstausend, ""},
        {2, false, 7000, Baulosgroesse::BisSechstausend, "7000.0"}, // the flag decides, not the type
        {0, false, -5, Baulosgroesse::BisSechstausend, ""},
    };
    for (const Fall& fall : faelle) {
        standard.BaulosTyp = fall.baulosTyp;
        standard.Grosses_Baulos = fall.grosses;
        standard.BaulosM2 = fall.m2;
        ASSERT_TRUE(dialog.oeffnen());
        EXPECT_EQ(dialog.baulos(), fall.gezeigt) << fall.baulosTyp << " " << fall.m2;
        EXPECT_EQ(dialog.flaecheText(), fall.text) << fall.baulosTyp << " " << fall.m2;
        // The area field is editable only while "ca." is chosen.
        EXPECT_EQ(dialog.flaecheAktiv(), fall.gezeigt == Baulosgroesse::Circa);
    }

    // bauleistungsart(n) reads bit value n of Flags. With 0x2 and 0x8 set, kinds 2 and 8 are on
    // and kinds 1 and 4 are off; 0x40 is a bit the dialog does not show as a kind.
    standard.Flags = 0x2 | 0x8 | 0x40;
    // Aufm_AN backs the switch AufmassblattOhneAGAN. Teilflaeche_berechnen backs the switch of the
    // same name, as EachSwitchSetsItsOwnField maps them.
    standard.Aufm_AN = true;
    standard.Teilflaeche_berechnen = true;
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_EQ(std::vector<bool>({dialog.bauleistungsart(1), dialog.bauleistungsart(2),
                                 dialog.bauleistungsart(4), dialog.bauleistungsart(8)}),
              std::vector<bool>({false, true, false, true}));
    EXPECT_TRUE(dialog.schalter(Standardschalter::AufmassblattOhneAGAN));
    EXPECT_FALSE(dialog.schalter(Standardschalter::AufmassblattOhneKopf));
    EXPECT_TRUE(dialog.schalter(Standardschalter::TeilflaecheBerechnen));
}

TEST_F(StandardwerteTest, OkStoresTheLotSizeFromButtonAndAreaText) {
    struct Fall {
        Baulosgroesse knopf;
        std::string text;
        int16_t typ;
        float m2;
        bool grosses;
    };
    // With "ca." the row gets type 3 and the typed area, and the flag becomes true only above
    // 6000: 6000 gives false, while 6000,5 gives true. A comma or dot as decimal sign and
    // surrounding spaces are accepted, and an empty field stores 0. The other buttons store type 2
    // or 1, with the flag set by the button and the area still taken from the text.
    const Fall faelle[] = {
        {Baulosgroesse::Circa, "6500", 3, 6500, true},
        {Baulosgroesse::Circa, "6000", 3, 6000, false},
        {Baulosgroesse::Circa, "6000,5", 3, 6000.5f, true},
        {Baulosgroesse::Circa, " 7000.0 ", 3, 7000, true},
        {Baulosgroesse::Circa, "", 3, 0, false},
        {Baulosgroesse::UeberSechstausend, "100", 2, 100, true},
        {Baulosgroesse::UeberSechstausend, "", 2, 0, true},
        {Baulosgroesse::BisSechstausend, "9000", 1, 9000, false},
    };
    for (const Fall& fall : faelle) {
        // Resetting the copy keeps one case's choices from carrying into the next.
        standard = gespeichert;
        ASSERT_TRUE(dialog.oeffnen());
        dialog.waehleBaulos(fall.knopf);
        dialog.setFlaecheText(fall.text);
        ASSERT_TRUE(dialog.ok());
        const CStandard row = gelesen();
        EXPECT_EQ(row.BaulosTyp, fall.typ) << fall.text;
        EXPECT_EQ(row.BaulosM2, fall.m2) << fall.text;
        EXPECT_EQ(row.Grosses_Baulos, fall.grosses) << fall.text;
        // The run's copy receives exactly what was written.
        EXPECT_EQ(standard, row);
    }
}

// An area that is no number of square metres with one decimal, or more than the stored number
// holds exactly, is told and changes neither the copy nor the row; the area as shown keeps it.
TEST_F(StandardwerteTest, ARefusedAreaChangesNothing) {
    ASSERT_TRUE(dialog.oeffnen());
    // Refused in turn: plain text, a unit, a negative number, two decimals, more than 999999.9,
    // and exponent notation.
    for (const char* text : {"viel", " 7000.0 m²", "-5", "6000,55", "1000000", "1e4"}) {
        // Cleared for each text, so every refusal must show exactly one message.
        messenger.clear();
        dialog.waehleBaulos(Baulosgroesse::Circa);
        dialog.setFlaecheText(text);
        EXPECT_FALSE(dialog.ok()) << text;
        EXPECT_TRUE(dialog.flaecheAbgelehnt());
        ASSERT_EQ(messenger.texts().size(), 1u) << text;
        EXPECT_EQ(standard, gespeichert) << text;
        EXPECT_EQ(gelesen(), gespeichert) << text;
    }
    // The remaining message is the one for "1e4", because the messenger was cleared before that
    // text.
    EXPECT_EQ(messenger.texts()[0], "Die Eingabe „1e4“ im Feld „Fläche des Bauloses“ ist keine Zahl.\n\n"
                                    "Erlaubt sind Zahlen von 0,0 bis 999.999,9 m² mit höchstens einer "
                                    "Nachkommastelle.");
    // The largest allowed area is accepted and reads back with its decimal intact.
    dialog.setFlaecheText("999999,9");
    ASSERT_TRUE(dialog.ok());
    EXPECT_FALSE(dialog.flaecheAbgelehnt());
    EXPECT_EQ(formatFixed(gelesen().BaulosM2, 1), "999999.9");
}

TEST_F(StandardwerteTest, OkTakesEveryListSwitchAndKindIntoCopyAndRow) {
    standard.Flags = 0x1 | 0x30; // bits the dialog does not show are dropped
    ASSERT_TRUE(dialog.oeffnen());
    waehleId(Standardliste::Auftragnehmer, 5);
    waehleId(Standardliste::Auftraggeber, 2);
    waehleId(Standardliste::ZTVA, kOhneFassung);
    waehleId(Standardliste::ZTVT, kNoId);
    waehleId(Standardliste::OrtAuswertung, kNoId);
    waehleId(Standardliste::QSNr, 0);
    waehleId(Standardliste::Waehrung, 2);
    waehleId(Standardliste::Geraetetyp, 4);
    waehleId(Standardliste::Messmethode, 2);
    dialog.waehle(Standardliste::SpezielleAuswertung, 3);
    // Starting from 0x1, switching kind 1 off and kinds 4 and 8 on gives 0x4 | 0x8 = 0xC. 0x30 is
    // gone, though nothing touched it.
    dialog.setBauleistungsart(1, false);
    dialog.setBauleistungsart(4, true);
    dialog.setBauleistungsart(8, true);
    dialog.setSchalter(Standardschalter::AuswertungOhneAufgestelltAN, true);
    dialog.setSchalter(Standardschalter::EPBerechnen, true);
    ASSERT_TRUE(dialog.ok());

    CStandard erwartet = gespeichert;
    erwartet.AN_ID = 5;
    erwartet.AG_ID = 2;
    erwartet.ZTVA_ID = kOhneFassung;
    erwartet.ZTVT_ID = kNoId;
    erwartet.OrtAuswertung_ID = kNoId;
    erwartet.QSNr_ID = 0;
    erwartet.Waehrungs_ID = 2;
    erwartet.Geraetetyp_ID = 4;
    erwartet.Messmethode_ID = 2;
    erwartet.SpAuswertung = 3;
    erwartet.Flags = 0xC;
    erwartet.Ausw_AN = true;
    erwartet.EP_berechnen = true;
    EXPECT_EQ(standard, erwartet);
    EXPECT_EQ(gelesen(), erwartet);
    // A write that changes the row marks the database changed.
    EXPECT_TRUE(cdb.isChanged());
}

TEST_F(StandardwerteTest, EachSwitchSetsItsOwnField) {
    // Pairs each switch with the member it must set; no other member may change.
    const std::pair<Standardschalter, bool CStandard::*> schalter[] = {
        {Standardschalter::AufmassblattOhneKopf, &CStandard::Aufm_AG},
        {Standardschalter::AufmassblattOhneAGAN, &CStandard::Aufm_AN},
        {Standardschalter::AuswertungOhneGeprueftAG, &CStandard::Ausw_AG},
        {Standardschalter::AuswertungOhneAufgestelltAN, &CStandard::Ausw_AN},
        {Standardschalter::EPBerechnen, &CStandard::EP_berechnen},
        {Standardschalter::AusgleichNur1Schicht, &CStandard::Ausgleich_nur1Schicht},
        {Standardschalter::TeilflaecheBerechnen, &CStandard::Teilflaeche_berechnen},
    };
    for (const auto& [an, feld] : schalter) {
        standard = gespeichert;
        ASSERT_TRUE(dialog.oeffnen());
        dialog.setSchalter(an, true);
        ASSERT_TRUE(dialog.ok());
        CStandard erwartet = gespeichert;
        erwartet.*feld = true;
        EXPECT_EQ(gelesen(), erwartet) << static_cast<int>(an);
        // Writes the original row back, so each switch is checked against gespeichert alone. The
        // copy is reset at the head of the loop.
        ASSERT_TRUE(cdb.writeStandard(gespeichert));
    }
}

TEST_F(StandardwerteTest, ABuiltInAsphaltEditionOf2007LocksTheBaseCourseEdition) {
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_FALSE(dialog.ztvtGesperrt());

    // Choosing the built-in 2007 edition locks the base course and moves it to kZtvtStB95.
    waehleId(Standardliste::ZTVA, kStB07);
    EXPECT_TRUE(dialog.ztvtGesperrt());
    EXPECT_EQ(dialog.liste(Standardliste::ZTVT).id(), kZtvtStB95);

    // Built in but of 2013, and user-defined of 2007: the base course is free again and keeps
    // what the lock chose.
    for (int16_t frei : {kStB0713, kEigene07, kOhneFassung}) {
        // Every round locks first, so what is checked is what leaving the lock does to the base
        // course.
        waehleId(Standardliste::ZTVA, kStB07);
        waehleId(Standardliste::ZTVA, frei);
        EXPECT_FALSE(dialog.ztvtGesperrt()) << frei;
        EXPECT_EQ(dialog.liste(Standardliste::ZTVT).id(), kZtvtStB95) << frei;
    }
    // A base course chosen before the lock is overridden again when the edition is chosen.
    waehleId(Standardliste::ZTVT, kZtvtAsphaltoberbau);
    waehleId(Standardliste::ZTVA, kStB07);
    EXPECT_EQ(dialog.liste(Standardliste::ZTVT).id(), kZtvtStB95);
    ASSERT_TRUE(dialog.ok());
    EXPECT_EQ(gelesen().ZTVA_ID, kStB07);
    EXPECT_EQ(gelesen().ZTVT_ID, kZtvtStB95);

    // Opened again on the locked pair, it is shown locked.
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_TRUE(dialog.ztvtGesperrt());
    // A stored pair that does not fit is shown as it is, open to change, until the edition is
    // chosen again.
    standard.ZTVT_ID = kZtvtAsphaltoberbau;
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_FALSE(dialog.ztvtGesperrt());
    EXPECT_EQ(dialog.liste(Standardliste::ZTVT).id(), kZtvtAsphaltoberbau);
    // Choosing the edition again applies the lock and moves the base course.
    waehleId(Standardliste::ZTVA, kStB07);
    EXPECT_TRUE(dialog.ztvtGesperrt());
    EXPECT_EQ(dialog.liste(Standardliste::ZTVT).id(), kZtvtStB95);
}

TEST_F(StandardwerteTest, SaxonyAnhaltSwitchesOffTheCalculationChoices) {
    ASSERT_TRUE(dialog.oeffnen());
    // Ends on 0 again, to show that the choices come back once Sachsen-Anhalt is left.
    for (int index : {0, 1, 2, 3, 0}) {
        dialog.waehle(Standardliste::SpezielleAuswertung, index);
        EXPECT_EQ(dialog.berechnungsartenAktiv(), index != kSpAuswertungSachsenAnhalt) << index;
    }
    // The same holds when the copy already names Sachsen-Anhalt at opening.
    standard.SpAuswertung = kSpAuswertungSachsenAnhalt;
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_FALSE(dialog.berechnungsartenAktiv());

    // The area is entered only with "ca.".
    for (Baulosgroesse groesse :
         {Baulosgroesse::Circa, Baulosgroesse::BisSechstausend, Baulosgroesse::UeberSechstausend}) {
        dialog.waehleBaulos(groesse);
        EXPECT_EQ(dialog.flaecheAktiv(), groesse == Baulosgroesse::Circa);
    }
}

TEST_F(StandardwerteTest, ConfirmingWithoutChangesWritesNothing) {
    // What a new database holds (no lot size chosen yet, no client) and a row with identifiers
    // whose entries are gone and an area that "%.1f" would round.
    CStandard neu;
    neu.Messmethode_ID = 1;
    neu.OrtAuswertung_ID = 4;
    neu.Waehrungs_ID = 1;
    CStandard verwaist = gespeichert;
    verwaist.AN_ID = 9;
    verwaist.ZTVT_ID = 12;
    verwaist.OrtAuswertung_ID = 8;
    verwaist.Geraetetyp_ID = 77;
    verwaist.SpAuswertung = 6;
    verwaist.BaulosTyp = 3;
    verwaist.BaulosM2 = 1234.56f;
    verwaist.Grosses_Baulos = false;
    verwaist.Flags = 0x5;
    verwaist.Ausgleich_nur1Schicht = verwaist.Aufm_AG = verwaist.Ausw_AN = true;
    verwaist.Einzel_DS = verwaist.Mittel_TS = verwaist.DeckSchicht48 = true;
    verwaist.OrtAufmassblatt_ID = 1;

    // For each row the triggers are installed before opening, so any write by ok would fail and
    // show a message. An ok that succeeds with no text and no changed flag therefore wrote
    // nothing. That includes a row with identifiers that have no entry, an unknown special
    // evaluation 6, and an area of 1234.56 whose one-decimal text differs from the stored value.
    for (const CStandard& row : {neu, verwaist, gespeichert}) {
        ASSERT_TRUE(cdb.writeStandard(row));
        standardSperren();
        cdb.setChanged(false);
        standard = row;

        ASSERT_TRUE(dialog.oeffnen());
        EXPECT_TRUE(dialog.ok());
        EXPECT_EQ(messenger.texts(), Texte{});
        EXPECT_FALSE(cdb.isChanged());
        EXPECT_EQ(standard, row);
        EXPECT_EQ(gelesen(), row);
        // Removing the triggers lets writeStandard store the next row.
        for (const char* wann : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(cdb.database().execute(std::string("DROP TRIGGER gesperrt_") + wann).ok());
    }
}

TEST_F(StandardwerteTest, AnIdentifierWithoutEntryChoosesNothingAndStaysUntilAnEntryIsChosen) {
    standard.AN_ID = 9;
    standard.ZTVT_ID = 12;
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_EQ(dialog.liste(Standardliste::Auftragnehmer).index(), -1);
    EXPECT_EQ(dialog.liste(Standardliste::Auftragnehmer).gewaehlt().text, "");
    EXPECT_EQ(dialog.liste(Standardliste::Auftragnehmer).gewaehlt().zeile2, "");
    EXPECT_EQ(dialog.liste(Standardliste::ZTVT).index(), -1); // not the empty entry, which is -1
    dialog.waehle(Standardliste::Auftragnehmer, 0);
    ASSERT_TRUE(dialog.ok());
    EXPECT_EQ(gelesen().AN_ID, 5);
    // AN_ID takes the entry at index 0, identifier 5. The unmatched ZTVT_ID 12 survives ok,
    // because nothing was chosen in that list.
    EXPECT_EQ(gelesen().ZTVT_ID, 12);
}

TEST_F(StandardwerteTest, TheDialogShowsAndStoresTheRunsCopyNotTheStoredRow) {
    // A view has switched "Ausdruck ohne Kopf" on; only the copy knows it yet.
    standard.Aufm_AG = true;
    ASSERT_TRUE(dialog.oeffnen());
    EXPECT_TRUE(dialog.schalter(Standardschalter::AufmassblattOhneKopf));
    ASSERT_TRUE(dialog.ok());
    // ok writes the switch from the copy, although the stored row never had it.
    EXPECT_TRUE(gelesen().Aufm_AG);
}

TEST_F(StandardwerteTest, AFailedWriteIsReportedAndTheCopyKeepsTheNewValues) {
    standardSperren();
    ASSERT_TRUE(dialog.oeffnen());
    dialog.setSchalter(Standardschalter::AuswertungOhneGeprueftAG, true);
    EXPECT_FALSE(dialog.ok());
    ASSERT_EQ(messenger.shown().size(), 1u);
    // Exactly one message is shown. rfind from position 0 checks only that it starts with "DAO
    // error".
    EXPECT_EQ(messenger.shown()[0].text.rfind("DAO error", 0), 0u) << messenger.shown()[0].text;
    // The copy keeps the new value even though the write failed, while the stored row and the
    // changed flag stay as they were.
    EXPECT_TRUE(standard.Ausw_AG);
    EXPECT_FALSE(gelesen().Ausw_AG);
    EXPECT_FALSE(cdb.isChanged());
}
