/*
 * Tests the compensation between layer thicknesses. Each test builds an in-memory work item with
 * two measuring points and runs the evaluation without the deduction. It then compares the
 * compensation's protocol lines, the over- and under-thickness of each layer, and the billing
 * thicknesses of the evaluation columns. The cases cover the surface course making up the binder,
 * cuts at the paid over-thickness, the next-layer-only rule, a layer without values, manual mode,
 * and the minimum-thickness check appended after the evaluation.
 */
#include "evaluation/Auswertungsstand.h"
#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::Dicken;
using tessarin::test::ScriptedMessenger;
using tessarin::test::SpeicherQuelle;

namespace {

using Protokoll = std::vector<std::string>;

// The in-memory work item (DS 4.0, BS 4.0, TS1 10.0 on ZTV Asphalt - StB 07 / 13, which pays 5 %
// over-thickness of the surface course) in automatic mode, with two points of these thicknesses.
SpeicherQuelle automatisch(Dicken dicken) {
    SpeicherQuelle quelle;
    quelle.bauleistung.autom_Berechnung = true;
    // Both points carry the same thicknesses, so each layer's mean is the given value; only the
    // second argument differs between them.
    quelle.messpunkt(1, 1.0f, dicken);
    quelle.messpunkt(2, 1.025f, dicken);
    return quelle;
}

// The evaluation with the compensation set up on it, as the evaluation view computes it.
void einrichten(SpeicherQuelle& quelle, Auswertungsstand& e) {
    ScriptedMessenger messenger;
    // ASSERT_TRUE in a void helper returns from the helper only, so a failed evaluation fails the
    // test while the caller still goes on to read e.
    ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, 1, std::nullopt, e, Auswertungsumfang::OhneAbzug));
}

} // namespace

TEST(Ausgleich, SurfaceCourseMakesUpTheBinderAndIsCutAtThePaidOverThickness) {
    SpeicherQuelle quelle = automatisch({.DS = 4.6f, .BS = 3.7f, .TS1 = 10.0f});
    Auswertungsstand e;
    einrichten(quelle, e);
    // With the target of 4.0 cm, 1.05 sets the paid limit of the surface course at 4.0 × 1.05 =
    // 4.20 cm, which is the 4.20 billed below.
    EXPECT_DOUBLE_EQ(e.ausgleich.faktor(), 1.05);
    // Trace: DS 4.60 is 0.60 over its target and BS 3.70 is 0.30 under. The 0.30 moves to the
    // binder, leaving DS at 4.30. Of that, 0.20 is paid and 0.10 is not.
    EXPECT_EQ(e.ausgleich.protokoll(),
              (Protokoll{"Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70",
                         "Deckschicht: 0.10 cm nicht vergüteter Mehreinbau",
                         "Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm"}));
    const AusgleichSchicht& ds = e.ausgleich.schicht(kAusglDS);
    EXPECT_DOUBLE_EQ(ds.Istdicke, 4.6);
    // Mehrdicke keeps the full 0.6 over target from before the compensation. ausgeglichen marks
    // the layer that received, not the one that gave.
    EXPECT_NEAR(ds.Mehrdicke, 0.6, 1e-12);
    EXPECT_EQ(ds.Minderdicke, 0);
    EXPECT_NEAR(e.ausgleich.schicht(kAusglBS).Minderdicke, 0.3, 1e-12);
    EXPECT_TRUE(e.ausgleich.schicht(kAusglBS).ausgeglichen);
    EXPECT_FALSE(ds.ausgeglichen);

    // The sums match: 8.20 is the binder's 4.00 (3.70 + 0.30) plus the surface course's 4.20, and
    // 18.20 adds the 10.00 base course.
    const char* abrechnung[kSpalten] = {"10.00", "4.00", "", "4.20", "8.20", "18.20", "", ""};
    for (int s = 0; s < kSpalten; ++s)
        EXPECT_EQ(e.auswertung.spalte(s).Abrechnungsdicke, abrechnung[s]) << s;
}

TEST(Ausgleich, CutsOfOverThickness) {
    struct Fall {
        const char* name;
        Dicken dicken;
        bool mitDS, mitBS;
        Protokoll protokoll;
        const char* abrechnungTS1;
    };
    // Targets are 4.0 for DS and BS and 10.0 for TS1, so each protocol line is measured minus
    // limit. A binder under a surface course gets 4.5 − 4.0 = 0.50; a binder on top gets 4.3 − 4.2
    // = 0.10.
    const Fall faelle[] = {
        // A mean exactly at the paid limit is paid in full and not cut.
        {"at the paid limit",
         {.DS = 4.2f, .BS = 4.0f, .TS1 = 10.0f},
         true,
         true,
         {"Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm"},
         "10.00"},
        {"binder above target",
         {.DS = 4.0f, .BS = 4.5f, .TS1 = 10.0f},
         true,
         true,
         {"Binderschicht: 0.50 cm nicht vergüteter Mehreinbau"},
         "10.00"},
        // TS1 is paid up to its target only, even as the top layer.
        {"TS1 alone",
         {.TS1 = 11.0f},
         false,
         false,
         {"Tragschicht 1: 1.00 cm nicht vergüteter Mehreinbau"},
         "10.00"},
        // Without a surface course the binder is the top layer and may be 5 % thicker.
        {"binder on top",
         {.BS = 4.3f, .TS1 = 10.0f},
         false,
         true,
         {"Binderschicht: 0.10 cm nicht vergüteter Mehreinbau"},
         "10.00"},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle = automatisch(fall.dicken);
        // A layer ID of 0 takes that layer out of the work item before the evaluation is built.
        if (!fall.mitDS)
            quelle.bauleistung.Deckschicht_ID = 0;
        if (!fall.mitBS)
            quelle.bauleistung.Binderschicht_ID = 0;
        Auswertungsstand e;
        einrichten(quelle, e);
        EXPECT_EQ(e.ausgleich.protokoll(), fall.protokoll) << fall.name;
        // In every case TS1 bills exactly its 10.00 target, even when 11.0 was measured.
        EXPECT_EQ(e.auswertung.spalte(kSpalteTS1).Abrechnungsdicke, fall.abrechnungTS1) << fall.name;
    }
}

TEST(Ausgleich, OnlyTheNextLayerNeverLetsTheSurfaceCourseGiveToTS1) {
    struct Fall {
        const char* name;
        bool nurNaechste;
        int32_t spAuswertung;
        Protokoll protokoll;
    };
    const Fall faelle[] = {
        {"next layer only",
         true,
         kSpKeine,
         {"Deckschicht: 0.80 cm nicht vergüteter Mehreinbau",
          "Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm"}},
        {"all layers above",
         false,
         kSpKeine,
         {"Ausgleich: 0.50 cm von 'Deckschicht' 5.00 nach 'Tragschicht 1' 9.50",
          "Deckschicht: 0.30 cm nicht vergüteter Mehreinbau",
          "Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm"}},
        // Sachsen-Anhalt always lets every layer above give.
        {"Sachsen-Anhalt",
         true,
         kSpSachsenAnhalt,
         {"Ausgleich: 0.50 cm von 'Deckschicht' 5.00 nach 'Tragschicht 1' 9.50",
          "Deckschicht: 0.30 cm nicht vergüteter Mehreinbau",
          "Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm"}},
    };
    for (const Fall& fall : faelle) {
        // Trace: DS 5.0 is 1.0 over 4.0, of which 0.20 is paid. The binder and TS2 sit at their
        // targets. With the next layer only, nothing can take the rest, leaving 0.80 unpaid.
        // Otherwise TS1, 0.50 under, takes 0.50, leaving 0.30 unpaid.
        SpeicherQuelle quelle = automatisch({.DS = 5.0f, .BS = 4.0f, .TS2 = 8.0f, .TS1 = 9.5f});
        CBauleistung& bl = quelle.bauleistung;
        // TS2 is added at its own target of 8.0, so it neither gives nor receives in any case.
        bl.Tragschicht2_ID = 4;
        bl.Soll_Tragschicht2 = 8.0f;
        bl.Ausgleich_nur1Schicht = fall.nurNaechste;
        bl.SpAuswertung = fall.spAuswertung;
        Auswertungsstand e;
        einrichten(quelle, e);
        EXPECT_EQ(e.ausgleich.protokoll(), fall.protokoll) << fall.name;
        // nurNaechsteSchicht reports the rule in effect, which is false under Sachsen-Anhalt even
        // when the stored flag is set.
        EXPECT_EQ(e.ausgleich.nurNaechsteSchicht(),
                  fall.nurNaechste && fall.spAuswertung != kSpSachsenAnhalt);
    }
}

TEST(Ausgleich, ALayerWithoutValuesReceivesNothing) {
    // A thickness of 0.0 counts as no value.
    SpeicherQuelle quelle = automatisch({.DS = 4.6f, .BS = 0.0f, .TS1 = 10.0f});
    Auswertungsstand e;
    einrichten(quelle, e);
    const AusgleichSchicht& bs = e.ausgleich.schicht(kAusglBS);
    // The binder is still present but takes none of the surface course's 0.60, so 0.60 − 0.20 paid
    // leaves 0.40 unpaid.
    EXPECT_TRUE(bs.vorhanden);
    EXPECT_EQ(bs.Minderdicke, 0);
    EXPECT_FALSE(bs.ausgeglichen);
    EXPECT_EQ(e.ausgleich.protokoll(),
              (Protokoll{"Deckschicht: 0.40 cm nicht vergüteter Mehreinbau",
                         "Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm"}));
    EXPECT_EQ(e.auswertung.spalte(kSpalteBS).Abrechnungsdicke, "");
    // With no binder value, the Decke column bills the surface course's 4.20 alone, and the binder
    // column stays empty.
    EXPECT_EQ(e.auswertung.spalte(kSpalteDecke).Abrechnungsdicke, "4.20");
}

TEST(Ausgleich, ManualModeTakesTheStoredValuesAndKeepsTwelveProtocolLines) {
    SpeicherQuelle quelle = automatisch({.DS = 4.6f, .BS = 3.7f, .TS1 = 10.0f});
    CBauleistung& bl = quelle.bauleistung;
    bl.autom_Berechnung = false;
    // In manual mode the stored AD_ thicknesses replace the computed ones: Decke 8.20 = 4.30 +
    // 3.90, and Decke + TS 17.70 = 8.20 + 9.50.
    bl.AD_Deckschicht = 4.3f, bl.AD_Abi1 = 3.9f, bl.AD_Tragschicht = 9.5f;
    // The OB2 fields become extra layer 0, whose Minderdicke of 0.5 is Soll 4.0 minus Ist 3.5.
    // Extra layer 1 has no fields set and shows an empty name.
    bl.Name_OB2 = "Dränschicht", bl.Soll_OB2 = 4.0f, bl.Ist_OB2 = 3.5f, bl.AD_OB2 = 3.5f;
    bl.AD_Ort = "Halle", bl.AD_Datum = 86400;
    std::string* zeilen[] = {&bl.AD_Bemerk1, &bl.AD_Bemerk2,  &bl.AD_Bemerk3,  &bl.AD_Bemerk4,
                             &bl.AD_Bemerk5, &bl.AD_Bemerk6,  &bl.AD_Bemerk7,  &bl.AD_Bemerk8,
                             &bl.AD_Bemerk9, &bl.AD_Bemerk10, &bl.AD_Bemerk11, &bl.AD_Bemerk12};
    // The twelve stored remark lines are taken as the protocol in order.
    for (int i = 0; i < kProtokollzeilen; ++i)
        *zeilen[i] = "Zeile " + std::to_string(i + 1);
    Auswertungsstand e;
    einrichten(quelle, e);

    EXPECT_FALSE(e.ausgleich.automatisch());
    EXPECT_EQ(e.auswertung.spalte(kSpalteDS).Abrechnungsdicke, "4.30");
    EXPECT_EQ(e.auswertung.spalte(kSpalteBS).Abrechnungsdicke, "3.90");
    EXPECT_EQ(e.auswertung.spalte(kSpalteDecke).Abrechnungsdicke, "8.20");
    EXPECT_EQ(e.auswertung.spalte(kSpalteDeckePlusTS).Abrechnungsdicke, "17.70");
    const AusgleichSchicht& zusatz = e.ausgleich.zusatzschicht(0);
    EXPECT_EQ(zusatz.name, "Dränschicht");
    EXPECT_DOUBLE_EQ(zusatz.Minderdicke, 0.5);
    EXPECT_EQ(e.ausgleich.zusatzschicht(1).name, "");
    EXPECT_EQ(e.ausgleich.ort(), "Halle");
    EXPECT_EQ(e.ausgleich.datum(), 86400);

    // The binder's minimum of AC 22 B S is violated, but a thirteenth line is not kept.
    e.ausgleich.mindestdickenPruefen(bl);
    // The protocol stays at twelve lines, and its last line is still the twelfth remark.
    ASSERT_EQ(e.ausgleich.protokoll().size(), 12u);
    EXPECT_EQ(e.ausgleich.protokoll().back(), "Zeile 12");
}

TEST(Ausgleich, MinimumThicknessesOfTheMixes) {
    // SMA 8 N needs 2.00 cm, AC 22 B S 5.50 cm, the graded AC 22 T S 8 cm.
    SpeicherQuelle quelle = automatisch({.DS = 1.9f, .BS = 4.0f, .TS1 = 7.5f});
    Auswertungsstand e;
    einrichten(quelle, e);
    // Only the lines the check appends are compared, because the compensation has already written
    // its own lines before them.
    const size_t vorher = e.ausgleich.protokoll().size();
    e.ausgleich.mindestdickenPruefen(quelle.bauleistung);
    const Protokoll neu(e.ausgleich.protokoll().begin() + vorher, e.ausgleich.protokoll().end());
    // Each measured mean lies below its minimum: DS 1.9 < 2.00, BS 4.0 < 5.50, and TS1 7.5 < 8.
    EXPECT_EQ(neu, (Protokoll{"Die Mindestdicke der Deckschicht  \"SMA 8 N\" (2.00 cm) ist unterschritten",
                              "Die Mindestdicke der Binderschicht \"AC 22 B S\" (5.50 cm) ist unterschritten",
                              "Die Mindestdicke der Tragschicht 1 \"AC 22 T S\" (8 cm) ist unterschritten"}));
}
