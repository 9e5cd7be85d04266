// The deduction wizard's pages without their window, on the in-memory work item: DS 4.0 (single
// limit 3.00), BS 4.0, TS1 10.0 on the built-in ZTV Asphalt.
#include "evaluation/Abzugsassistent.h"

#include "evaluation/Abzugspositionen.h"
#include "evaluation/Auswertungsstand.h"
#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace tessarin;
using tessarin::test::ScriptedMessenger;
using tessarin::test::SpeicherQuelle;

namespace {

// Compared verbatim with what the messenger received: page 3 with no layer switched on, and page 3
// with an empty active cell.
const char* const kKeineSchicht = "Es muss mindestens eine Schicht aktiviert sein!";
const char* const kFlaecheFehlt = "Alle aktivierten Eingabefelder für die Teilflächen\n"
                                  "der Einzelwerte müssen gefüllt sein!\n";

// Stores into the in-memory source, so the next page and the next run read what was stored.
struct SpeicherAblage : Abzugsablage {
    // Keeps a reference to the source; the fixture declares quelle before ablage, so the source
    // outlives it.
    explicit SpeicherAblage(SpeicherQuelle& q) : quelle(q) {}
    // Logs each store and whether it was an insert, then makes the record the source's only one.
    // The next page, the next auswertungsstandBilden and the tests' quelle.abzuege.at(0) therefore
    // all see it.
    bool abzugSpeichern(const CAbzugsberechnung& abzug, bool neu) override {
        gespeichert.push_back(abzug);
        eingefuegt.push_back(neu);
        quelle.abzuege = {abzug};
        return true;
    }
    bool standardSpeichern(const CStandard& standard) override {
        standards.push_back(standard);
        return true;
    }
    // Uses the member pointer positionsfelder(p).punktflaeche to copy each position's area onto
    // the point whose LfdNr matches. Points with no entry keep their areas; only the last call's
    // list is kept for inspection.
    void punktflaechenSpeichern(int32_t, const std::vector<Punktflaechen>& punkte) override {
        for (const Punktflaechen& neu : punkte)
            for (CMesspunkt& punkt : quelle.punkte)
                if (punkt.LfdNr == neu.lfdNr)
                    for (int p = 0; p < kAbzugspositionen; ++p)
                        punkt.*positionsfelder(p).punktflaeche = neu.flaeche[p];
        punktflaechen = punkte;
    }
    SpeicherQuelle& quelle;
    std::vector<CAbzugsberechnung> gespeichert;
    std::vector<bool> eingefuegt;
    std::vector<CStandard> standards;
    std::vector<Punktflaechen> punktflaechen;
};

// Drives the wizard's pages directly, with a scripted messenger and the in-memory store, on one
// work item with ID 1.
class AbzugsassistentTest : public ::testing::Test {
protected:
    // 20 points; every fifth DS value (1, 6, 11, 16) is below its limit.
    void SetUp() override {
        quelle.bauleistung.autom_Berechnung = true;
        for (int i = 0; i < 20; ++i)
            quelle.messpunkt(i + 1, 1.0f + 0.02f * i,
                             {.DS = i % 5 == 0 ? 2.8f : 4.2f, .BS = 4.0f, .TS1 = 10.0f});
    }
    // Rebuilds the evaluation state from the current source, then creates and begins a new wizard
    // on that state's deduction. Changes made to quelle between two calls therefore take effect.
    // With wiedereintritt the tests see the wizard pass through to the result page on its own.
    void starten(bool wiedereintritt = false) {
        ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, 1, std::nullopt, stand));
        assistent = std::make_unique<Abzugsassistent>(*stand.abzug, quelle, ablage, standard, vorgaben);
        assistent->beginnen(1, wiedereintritt, messenger);
    }
    // Asserts that the page was left, printing any messages if not.
    void weiter() {
        ASSERT_TRUE(assistent->weiter(messenger)) << ::testing::PrintToString(messenger.texts());
    }
    // A stored record with DS deducted by single values and mean, entered partial areas.
    static CAbzugsberechnung dsRecord() {
        CAbzugsberechnung r;
        r.Bauleistung_ID = 1;
        r.AEP_TS = 20, r.AEP_BS = 12, r.AEP_DS = 15;
        r.Einzel_DS = r.Mittel_DS = true;
        r.Flaeche_GesamtesLos = 1000, r.Flaeche_DS = 1000;
        r.Teilflaeche_GesamtesLos = 25;
        return r;
    }

    SpeicherQuelle quelle;
    ScriptedMessenger messenger;
    SpeicherAblage ablage{quelle};
    // Defaults for a new record; the wizard also writes the chosen switches back into it, as a
    // later test checks.
    CStandard standard;
    // Source of the TS2 single switch in the first test.
    Abzugsvorgaben vorgaben;
    Auswertungsstand stand;
    std::unique_ptr<Abzugsassistent> assistent;
};

} // namespace

// Without a binder, only TS1 and DS prices can be typed, and page 1 is blocked until both hold a
// price. " 20,5 " is trimmed and its comma read as a decimal point; "15;25" shows a semicolon is
// read the same way. Nothing is stored until page 1 is left, and that first store is an insert.
// Anz_DS and Anz_TS count all 20 points.
TEST_F(AbzugsassistentTest, ANewRecordTakesTheDefaultsAndIsInsertedWhenPage1IsLeft) {
    quelle.bauleistung.Binderschicht_ID = 0; // TS1 and DS only
    standard.Mittel_DS = standard.Einzel_DS = standard.Einzel_Decke = true;
    standard.Teilflaeche_berechnen = standard.EP_berechnen = true;
    standard.Waehrungs_ID = 2;
    vorgaben.Einzel_TS2 = true;
    starten();
    EinheitspreisSeite& seite = assistent->einheitspreise;
    EXPECT_TRUE(seite.beschreibbar[kPosTS1] && seite.beschreibbar[kPosDS]);
    EXPECT_FALSE(seite.beschreibbar[kPosBS] || seite.beschreibbar[kPosTS2]);
    EXPECT_EQ(seite.waehrungsId, 2);
    EXPECT_FALSE(seite.weiterMoeglich());
    seite.preisVerlassen(kPosTS1, " 20,5 ");
    EXPECT_FALSE(seite.weiterMoeglich());
    seite.preisVerlassen(kPosDS, "15;25");
    EXPECT_EQ(seite.preis[kPosTS1], "20.50");
    EXPECT_EQ(seite.preis[kPosDS], "15.25");
    EXPECT_TRUE(seite.weiterMoeglich());
    seite.waehrungsId = 1;
    EXPECT_TRUE(ablage.gespeichert.empty());
    EXPECT_FALSE(assistent->bestaetigt());
    weiter();

    ASSERT_EQ(ablage.gespeichert.size(), 1u);
    EXPECT_TRUE(ablage.eingefuegt[0]);
    const CAbzugsberechnung& neu = ablage.gespeichert[0];
    EXPECT_EQ(neu.AEP_TS, 20.5f);
    EXPECT_EQ(neu.AEP_DS, 15.25f);
    EXPECT_EQ(neu.Waehrungs_ID, 1);
    EXPECT_TRUE(neu.Mittel_DS && neu.Einzel_DS && neu.Einzel_Decke && neu.Einzel_TS2);
    EXPECT_FALSE(neu.Mittel_TS || neu.Einzel_TS || neu.Mittel_TS2);
    EXPECT_TRUE(neu.Teilflaeche_berechnen && neu.EP_berechnen);
    EXPECT_EQ(neu.Anz_DS, 20);
    EXPECT_EQ(neu.Anz_TS, 20);
    EXPECT_TRUE(assistent->bestaetigt());

    // Pages 2 and 3 offer no binder or Decke switch for this work item.
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kGesamtflaechen);
    for (int p : {kPosBS, kPosDecke})
        EXPECT_FALSE(assistent->gesamtflaechen.schalter[p].aktivierbar);
    weiter();
    ASSERT_EQ(assistent->seite(), Abzugsassistent::kTeilflaechen);
    for (int p : {kPosBS, kPosDecke})
        EXPECT_FALSE(assistent->teilflaechen.schalter[p].aktivierbar);
    // The second store updates the record the first inserted.
    EXPECT_EQ(ablage.eingefuegt, (std::vector<bool>{true, false}));
}

// Mean TS1 at 400 differs from the total, so it keeps its value when the total changes; DS, equal
// to the total, follows it.
TEST_F(AbzugsassistentTest, TotalAreaFollowsIntoTheAreasThatShowedItAndASwitchedOffAreaIsStoredAs0) {
    CAbzugsberechnung r = dsRecord();
    r.Mittel_TS = true, r.Flaeche_TS = 400;
    quelle.abzuege = {r};
    starten();
    weiter();
    GesamtflaechenSeite& seite = assistent->gesamtflaechen;
    EXPECT_EQ(seite.gesamt, "1000.00");
    EXPECT_EQ(seite.flaeche[kPosDS], "1000.00");
    // The built-in ZTV Asphalt keeps the binder area read-only on this page.
    EXPECT_FALSE(seite.flaecheBeschreibbar(kPosBS));

    struct Fall {
        const char* eingabe;
        const char *gesamt, *ds, *ts1;
    };
    const Fall faelle[] = {
        {"0", "1000.00", "1000.00", "400.00"},      // 0 is refused, the previous total stays
        {"", "1000.00", "1000.00", "400.00"},       // empty changes nothing
        {"1200;5", "1200.50", "1200.50", "400.00"}, // only the area that showed the total follows
        {"900,25", "900.25", "900.25", "400.00"},
    };
    for (const Fall& fall : faelle) {
        seite.gesamtVerlassen(fall.eingabe);
        EXPECT_EQ(seite.gesamt, fall.gesamt) << fall.eingabe;
        EXPECT_EQ(seite.flaeche[kPosDS], fall.ds) << fall.eingabe;
        EXPECT_EQ(seite.flaeche[kPosTS1], fall.ts1) << fall.eingabe;
    }
    // A sign is refused: the typed text stays in its field, the area keeps its value and the page
    // is not left until the field is typed over.
    seite.flaecheVerlassen(kPosTS1, "-3");
    EXPECT_EQ(seite.flaeche[kPosTS1], "400.00");
    ASSERT_NE(seite.ablehnungen.text(kPosTS1), nullptr);
    EXPECT_EQ(*seite.ablehnungen.text(kPosTS1), "-3");
    EXPECT_FALSE(assistent->weiter(messenger));
    EXPECT_FALSE(assistent->zurueck(messenger));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>(2, "Die Eingabe „-3“ im Feld „Gesamtfläche Tragschicht 1“ "
                                          "liegt außerhalb des zulässigen Bereichs.\n\n"
                                          "Erlaubt sind Zahlen von 0,01 bis 999.999,9 m² mit "
                                          "höchstens 2 Nachkommastellen, ab 100.000 m² mit "
                                          "höchstens einer Nachkommastelle."));
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kGesamtflaechen);
    EXPECT_EQ(ablage.gespeichert.size(), 1u);
    // Clearing the field drops the refusal, but an active empty area still blocks the page until
    // its switch is turned off.
    seite.flaecheVerlassen(kPosTS1, "");
    EXPECT_EQ(seite.flaeche[kPosTS1], "");
    EXPECT_EQ(seite.ablehnungen.erste(), std::nullopt);
    EXPECT_FALSE(seite.weiterMoeglich());
    seite.schalten(kPosTS1, false);
    EXPECT_TRUE(seite.weiterMoeglich());
    // A newly switched-on area starts from the current total.
    seite.schalten(kPosDecke, true);
    EXPECT_EQ(seite.flaeche[kPosDecke], "900.25");
    weiter();
    const CAbzugsberechnung& gespeichert = ablage.gespeichert.back();
    EXPECT_FALSE(gespeichert.Mittel_TS);
    EXPECT_EQ(gespeichert.Flaeche_TS, 0.0f);
    EXPECT_EQ(gespeichert.Flaeche_Decke, 900.25f);
    EXPECT_EQ(gespeichert.Flaeche_GesamtesLos, 900.25f);
    // The usable switches became the defaults, and the defaults were written.
    ASSERT_EQ(ablage.standards.size(), 1u);
    EXPECT_TRUE(ablage.standards[0].Mittel_DS && ablage.standards[0].Mittel_Decke);
    EXPECT_FALSE(ablage.standards[0].Mittel_TS);
}

// With no point below a limit, two weiter calls from page 1 reach the result, and zurueck skips
// page 3 back to page 2.
TEST_F(AbzugsassistentTest, Page3IsPassedByInBothDirectionsWhenNoPointIsBelowALimit) {
    quelle.punkte.clear();
    quelle.messungen.clear();
    for (int i = 0; i < 5; ++i)
        quelle.messpunkt(i + 1, 1.0f + 0.02f * i, {.DS = 4.2f, .BS = 4.0f, .TS1 = 10.0f});
    quelle.abzuege = {dsRecord()};
    starten();
    weiter();
    weiter();
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kErgebnis);
    EXPECT_TRUE(assistent->zurueck(messenger));
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kGesamtflaechen);
}

// Row 2's cleared DS area produces the area message, and zeileZeigen names row 2; for the
// missing-layer message it gives −1. Nothing is stored while the page refuses.
TEST_F(AbzugsassistentTest, Page3RefusesWithoutALayerOrWithoutAnAreaAndNamesTheLine) {
    quelle.abzuege = {dsRecord()};
    starten();
    weiter();
    weiter();
    ASSERT_EQ(assistent->seite(), Abzugsassistent::kTeilflaechen);
    TeilflaechenSeite& seite = assistent->teilflaechen;
    ASSERT_EQ(seite.zeilen().size(), 4u);
    const size_t vorher = ablage.gespeichert.size();

    seite.schalten(kPosDS, false);
    EXPECT_FALSE(assistent->weiter(messenger));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{kKeineSchicht});
    EXPECT_EQ(assistent->zeileZeigen(), -1);

    messenger.clear();
    seite.schalten(kPosDS, true);
    seite.zeilen()[2].Flaeche[kPosDS].clear();
    EXPECT_FALSE(assistent->weiter(messenger));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{kFlaecheFehlt});
    EXPECT_EQ(assistent->zeileZeigen(), 2);
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kTeilflaechen);
    EXPECT_EQ(ablage.gespeichert.size(), vorher);

    // A refused cell keeps its typed text until it is typed over, and holds the page back with
    // the line named; 0 is what a point without area shows, so a cell takes it.
    messenger.clear();
    // The cell's area is emptied while the typed text is kept as a refusal. The message quotes it
    // with the row's LfdNr and states a range starting at 0,00, where page 2 starts at 0,01, so
    // "0" is accepted here.
    EXPECT_FALSE(seite.zelleVerlassen(2, kPosDS, "7,5 m²"));
    EXPECT_EQ(seite.zeilen()[2].Flaeche[kPosDS], "");
    EXPECT_FALSE(assistent->weiter(messenger));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{
                                     "Die Eingabe „7,5 m²“ im Feld „zug. Teilfläche Deckschicht, LfdNr " +
                                     seite.zeilen()[2].LfdNrText +
                                     "“ ist keine Zahl.\n\nErlaubt sind Zahlen von 0,00 bis 999.999,9 m² mit "
                                     "höchstens 2 Nachkommastellen, ab 100.000 m² mit höchstens einer "
                                     "Nachkommastelle."});
    EXPECT_EQ(ablage.gespeichert.size(), vorher);
    EXPECT_TRUE(seite.zelleVerlassen(2, kPosDS, "0"));
    EXPECT_EQ(seite.zeilen()[2].Flaeche[kPosDS], "0.00");
    EXPECT_TRUE(seite.zelleVerlassen(2, kPosDS, "7,5"));
    EXPECT_EQ(seite.zeilen()[2].Flaeche[kPosDS], "7.50");
    messenger.clear();
    weiter();
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kErgebnis);
}

// Row 1 (point 6) shows its stored 12.50. The other rows show "0.00" rather than the common 25.00,
// since each point reads as having an area.
TEST_F(AbzugsassistentTest, Page3DerivesEntersAndGivesTheAreasBackToThePoints) {
    CAbzugsberechnung r = dsRecord();
    r.Einzel_Decke = true;
    quelle.abzuege = {r};
    quelle.punkte[5].Flaeche_DS = 12.5f; // point 6
    starten();
    weiter();
    weiter();
    TeilflaechenSeite& seite = assistent->teilflaechen;
    // Entered: the stored point areas, the common area where a point had none... which none
    // lacks, since a point without area reads "0.00".
    EXPECT_EQ(seite.zeilen()[1].Flaeche[kPosDS], "12.50");
    EXPECT_EQ(seite.texte.flaeche[kPosDS], "25.00");
    // Derived: the total area shared among the 20 DS values.
    seite.modusWaehlen(true);
    EXPECT_EQ(seite.texte.anzahl[kPosDS], "20");
    for (const CAbrechnungszeile& zeile : seite.zeilen())
        EXPECT_EQ(zeile.Flaeche[kPosDS], "50.00");
    // A new partial area is written into every row; row 0 is checked.
    seite.teilflaecheVerlassen(kPosDS, "40");
    EXPECT_EQ(seite.zeilen()[0].Flaeche[kPosDS], "40.00");
    // The Decke switch has no line below its limit; switched off it keeps nothing.
    seite.schalten(kPosDecke, false);
    EXPECT_EQ(seite.texte.flaeche[kPosDecke], "");
    weiter();

    const CAbzugsberechnung& gespeichert = ablage.gespeichert.back();
    EXPECT_TRUE(gespeichert.Teilflaeche_berechnen);
    EXPECT_EQ(gespeichert.Teilflaeche_DS, 40.0f);
    EXPECT_EQ(gespeichert.Anz_DS, 20);
    EXPECT_FALSE(gespeichert.Einzel_Decke);
    EXPECT_EQ(gespeichert.Teilflaeche_Decke, 0.0f);
    // One entry per row; entry 1 is point 6, and the store wrote its 40 back onto the point.
    ASSERT_EQ(ablage.punktflaechen.size(), 4u);
    EXPECT_EQ(ablage.punktflaechen[1].lfdNr, 6.0f);
    EXPECT_EQ(ablage.punktflaechen[1].flaeche[kPosDS], 40.0f);
    EXPECT_EQ(quelle.punkte[5].Flaeche_DS, 40.0f);
    EXPECT_TRUE(standard.Einzel_DS);
}

// Pages 1 and 2 each stored when left, so the price 18 and the total 2000 remain. Page 3 was
// cancelled, so its common area 33 was never stored (25 stays), and no point areas were written.
TEST_F(AbzugsassistentTest, CancellingKeepsWhatEarlierPagesStoredOnly) {
    quelle.abzuege = {dsRecord()};
    starten();
    assistent->einheitspreise.preisVerlassen(kPosDS, "18");
    weiter();
    assistent->gesamtflaechen.gesamtVerlassen("2000");
    weiter();
    assistent->teilflaechen.gemeinsamVerlassen("33");
    assistent->abbrechen();
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kEnde);
    ASSERT_EQ(ablage.gespeichert.size(), 2u);
    const CAbzugsberechnung& gespeichert = quelle.abzuege.at(0);
    EXPECT_EQ(gespeichert.AEP_DS, 18.0f);
    EXPECT_EQ(gespeichert.Flaeche_GesamtesLos, 2000.0f);
    EXPECT_EQ(gespeichert.Teilflaeche_GesamtesLos, 25.0f);
    EXPECT_TRUE(ablage.punktflaechen.empty());
}

// Re-entry passes the three pages, storing each record and the four point areas, and shows no
// message. A fresh auswertungsstandBilden on the same source must give the same record and total.
// beenden adds a fourth store.
TEST_F(AbzugsassistentTest, AfterAPreviewThePagesPassThroughToTheResultAsTheCliPassComputesIt) {
    CAbzugsberechnung r = dsRecord();
    r.Teilflaeche_berechnen = true;
    quelle.abzuege = {r};
    starten(true);
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kErgebnis);
    EXPECT_TRUE(messenger.texts().empty());
    ASSERT_EQ(ablage.gespeichert.size(), 3u);
    EXPECT_EQ(ablage.punktflaechen.size(), 4u);
    // The pass the evaluation runs for the view and the CLI is the same pages without a store.
    Auswertungsstand wieder;
    ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, 1, std::nullopt, wieder));
    EXPECT_EQ(wieder.abzug->abzug(), assistent->abzug());
    EXPECT_EQ(wieder.abzug->rechnung().gesamtabzug(), stand.abzug->rechnung().gesamtabzug());
    EXPECT_NE(stand.abzug->rechnung().gesamtabzug(), "");
    assistent->beenden();
    EXPECT_EQ(ablage.gespeichert.size(), 4u);
    EXPECT_EQ(assistent->seite(), Abzugsassistent::kEnde);
}

// The result page's EP choice recomputes the Decke price and switching it back restores the summed
// one. Under kSpSachsenAnhalt no choice is offered and EP_berechnen reads false although the
// record had it true.
TEST_F(AbzugsassistentTest, ResultPageRecomputesOnItsChoiceExceptInSachsenAnhalt) {
    CAbzugsberechnung r = dsRecord();
    r.Einzel_Decke = true;
    r.EP_berechnen = false;
    quelle.abzuege = {r};
    starten(true);
    ASSERT_EQ(assistent->seite(), Abzugsassistent::kErgebnis);
    EXPECT_TRUE(assistent->ergebnis.wahlMoeglich);
    const std::string summiert = stand.abzug->preise().ep(kPosDecke);
    assistent->epWaehlen(true);
    EXPECT_NE(stand.abzug->preise().ep(kPosDecke), summiert);
    assistent->epWaehlen(false);
    EXPECT_EQ(stand.abzug->preise().ep(kPosDecke), summiert);

    quelle.bauleistung.SpAuswertung = kSpSachsenAnhalt;
    r.EP_berechnen = true;
    quelle.abzuege = {r};
    starten(true);
    EXPECT_FALSE(assistent->ergebnis.wahlMoeglich);
    EXPECT_FALSE(assistent->abzug().EP_berechnen);
    // Sachsen-Anhalt deducts nothing for the binder course on either page.
    EXPECT_FALSE(assistent->teilflaechen.schalter[kPosBS].aktivierbar);
}

// The test sets a DS count of 40000, which the record's field cannot hold. Both directions are
// refused with the same anzahlZuGross text, and nothing is stored; in entered mode the stored
// count is 0.
TEST_F(AbzugsassistentTest, Page3RefusesToStoreAPointCountItsFieldCannotHold) {
    CAbzugsberechnung r = dsRecord();
    r.Teilflaeche_berechnen = true;
    quelle.abzuege = {r};
    starten();
    weiter();
    weiter();
    ASSERT_EQ(assistent->seite(), Abzugsassistent::kTeilflaechen);
    TeilflaechenSeite& seite = assistent->teilflaechen;
    // As many values as a long work item counts; the record keeps 16 bits.
    seite.texte.anzahl[kPosDS] = "40000";
    const size_t vorher = ablage.gespeichert.size();
    EXPECT_FALSE(assistent->weiter(messenger));
    EXPECT_FALSE(assistent->zurueck(messenger));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>(2, *anzahlZuGross("Deckschicht", 40000)));
    EXPECT_EQ(ablage.gespeichert.size(), vorher);
    // Entered areas store no count.
    seite.modusWaehlen(false);
    weiter();
    EXPECT_EQ(ablage.gespeichert.back().Anz_DS, 0);
}

namespace {

// What hurried fingers type into a number field: digits around the 100 000 m² step, separators,
// signs, units and letters.
std::string zufallstext(std::mt19937& zufall) {
    // Between 0 and 5 pieces, so empty text occurs too. The fixed seed at the call site makes
    // every run type the same texts.
    static const char* const stuecke[] = {"0",      "1", "5", "9", "00", "12", "999", "99999", "100000",
                                          "131072", ",", ".", ";", "-",  "+",  " ",   "e",     "m²"};
    std::string text;
    for (int n = static_cast<int>(zufall() % 6); n > 0; --n)
        text += stuecke[zufall() % std::size(stuecke)];
    return text;
}

} // namespace

// Whatever is typed into a field of pages 1 to 3: either the page is left and the stored value
// shows again exactly as the field showed it, or the page refuses with a message and nothing is
// stored. The field then takes its page's own text again.
TEST_F(AbzugsassistentTest, RandomTypedTextIsStoredAsShownOrRefusedWithNothingStored) {
    quelle.abzuege = {dsRecord()};
    starten();
    std::mt19937 zufall(35);
    // Formats a stored area or price as pages 1 to 3 show it; the cell field compares through
    // abzugszahlText instead.
    const auto flaeche = [](float wert) { return abzugsflaechenText(wert); };
    struct Feld {
        Abzugsassistent::Seite seite;
        std::function<void(const std::string&)> tippen;
        std::function<const std::string*()> abgelehnt;
        std::function<std::string()> seitentext;
        std::function<std::string()> gespeichert; // the stored value as the page shows it
    };
    EinheitspreisSeite& preise = assistent->einheitspreise;
    GesamtflaechenSeite& gesamt = assistent->gesamtflaechen;
    TeilflaechenSeite& teil = assistent->teilflaechen;
    const auto abzug = [this] { return quelle.abzuege.at(0); };
    // Refusal key of the DS cell in row 1, the row that holds point 6.
    const int kZelle = TeilflaechenSeite::zellenfeld(1, kPosDS);
    // Listed in page order, so the loop below only ever moves forward to reach the next field's
    // page.
    const Feld felder[] = {
        {Abzugsassistent::kEinheitspreise, [&](const std::string& t) { preise.preisVerlassen(kPosDS, t); },
         [&] { return preise.ablehnungen.text(kPosDS); }, [&] { return preise.preis[kPosDS]; },
         [&] { return flaeche(abzug().AEP_DS); }},
        {Abzugsassistent::kGesamtflaechen, [&](const std::string& t) { gesamt.gesamtVerlassen(t); },
         [&] { return gesamt.ablehnungen.text(GesamtflaechenSeite::kGesamt); }, [&] { return gesamt.gesamt; },
         [&] { return flaeche(abzug().Flaeche_GesamtesLos); }},
        {Abzugsassistent::kGesamtflaechen, [&](const std::string& t) { gesamt.flaecheVerlassen(kPosDS, t); },
         [&] { return gesamt.ablehnungen.text(kPosDS); }, [&] { return gesamt.flaeche[kPosDS]; },
         [&] { return flaeche(abzug().Flaeche_DS); }},
        {Abzugsassistent::kTeilflaechen, [&](const std::string& t) { teil.gemeinsamVerlassen(t); },
         [&] { return teil.ablehnungen.text(TeilflaechenSeite::kGemeinsam); }, [&] { return teil.gemeinsam; },
         [&] { return flaeche(abzug().Teilflaeche_GesamtesLos); }},
        {Abzugsassistent::kTeilflaechen, [&](const std::string& t) { teil.teilflaecheVerlassen(kPosDS, t); },
         [&] { return teil.ablehnungen.text(kPosDS); }, [&] { return teil.texte.flaeche[kPosDS]; },
         [&] { return flaeche(abzug().Teilflaeche_DS); }},
        {Abzugsassistent::kTeilflaechen, [&](const std::string& t) { teil.zelleVerlassen(1, kPosDS, t); },
         [&] { return teil.ablehnungen.text(kZelle); }, [&] { return teil.zeilen()[1].Flaeche[kPosDS]; },
         [&] { return abzugszahlText(quelle.punkte[5].Flaeche_DS); }}, // line 1 is point 6
    };
    for (const Feld& feld : felder) {
        // To the field's page.
        while (assistent->seite() < feld.seite)
            weiter();
        ASSERT_EQ(assistent->seite(), feld.seite);
        // 300 random texts per field.
        for (int i = 0; i < 300; ++i) {
            const std::string text = zufallstext(zufall);
            feld.tippen(text);
            // Snapshots taken after typing, since only leaving a page stores.
            const CAbzugsberechnung vorher = abzug();
            const std::vector<CMesspunkt> punkteVorher = quelle.punkte;
            const size_t gespeichert = ablage.gespeichert.size();
            messenger.clear();
            // Page 1 is left forward; pages 2 and 3 are left backward, and weiter then returns to
            // them.
            const auto verlassen = [&] {
                return feld.seite == Abzugsassistent::kEinheitspreise ? assistent->weiter(messenger)
                                                                      : assistent->zurueck(messenger);
            };
            // Refused: the typed text is kept, leaving fails with exactly one message, and the
            // record, store count and points stay unchanged. Retyping the page's own text must
            // clear the refusal so the next round starts clean.
            if (const std::string* abgelehnt = feld.abgelehnt()) {
                EXPECT_EQ(*abgelehnt, text);
                EXPECT_FALSE(verlassen()) << text;
                EXPECT_EQ(messenger.texts().size(), 1u) << text;
                EXPECT_EQ(ablage.gespeichert.size(), gespeichert) << text;
                EXPECT_EQ(abzug(), vorher) << text;
                EXPECT_EQ(quelle.punkte, punkteVorher) << text;
                feld.tippen(feld.seitentext());
                ASSERT_EQ(feld.abgelehnt(), nullptr) << "the page's own text " << feld.seitentext();
                continue;
            }
            // Accepted: the stored value, formatted as the page formats it, must equal what the
            // field showed before leaving, so display rounding and stored rounding agree.
            const std::string gezeigt = feld.seitentext();
            ASSERT_TRUE(verlassen()) << text << ": " << ::testing::PrintToString(messenger.texts());
            EXPECT_EQ(feld.gespeichert(), gezeigt) << text;
            // And back to the field's page, which reads the record again.
            if (feld.seite == Abzugsassistent::kEinheitspreise)
                ASSERT_TRUE(assistent->zurueck(messenger));
            else
                weiter();
            ASSERT_EQ(assistent->seite(), feld.seite);
            // After the return, page 3's field text is not compared again; only pages 1 and 2 must
            // show the same text after rereading the record.
            if (feld.seite != Abzugsassistent::kTeilflaechen) {
                EXPECT_EQ(feld.seitentext(), gezeigt) << text;
            }
        }
    }
}
