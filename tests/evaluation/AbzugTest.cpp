/*
 * Tests of the deduction run on an in-memory work item. Each test adds measuring points to a
 * SpeicherQuelle with messpunkt(LfdNr, station, thicknesses) and sometimes adjusts the newest one
 * through punkte.back(). It then hands the source and a CAbzugsberechnung record to
 * Abzugslauf::rechnen. Finally it reads the resulting Abzugsrechnung: formatted deduction amounts,
 * deduction lines, compensation lines and the record as the run stored it.
 */
#include "evaluation/Abzugslauf.h"
#include "evaluation/Abzugspositionen.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::Abzugslauf;
using tessarin::test::Dicken;
using tessarin::test::SpeicherQuelle;

// The in-memory work item: DS 4.0 (single-value limit 3.00, billing limit 3.40), BS 4.0 (4.00),
// TS1 10.0 (7.50), Decke 8.0 (6.80), Decke + TS 18.0 (16.20), compensated automatically.

namespace {

// Switches on single and mean deduction for the surface course at a price of 10.00, with the given
// DS area; other layers stay off.
CAbzugsberechnung deckschichtAbzug(float flaeche) {
    CAbzugsberechnung record;
    record.AEP_DS = 10.0f;
    record.Einzel_DS = record.Mittel_DS = true;
    record.Flaeche_DS = flaeche;
    return record;
}

} // namespace

// Point 1 (DS 2.8, below the single limit 3.00) is the only deduction line in every case. Worked
// means: (2.8+5.2)/2 = 4.00 is not below 3.40, so the mean is empty. (2.8+3.6)/2 = 3.20 gives a
// mean deduction that scales with the area: 18.75 at 12.5 m², 750.00 at 500 m², 40 times the area
// and 40 times the amount.
TEST(Abzug, SingleAndMeanDeductionAndTheLargerOfThem) {
    struct Fall {
        const char* name;
        float zweiterWert;
        float flaeche;
        const char *einzel, *mittel, *maximum;
    };
    const Fall faelle[] = {
        // Mean 4.00: no mean deduction; the price stays 10.00.
        {"single only", 5.2f, 500.0f, "23.44", "", "23.44"},
        // Mean 3.20 is 0.20 below the billing limit, as the single value is below its limit.
        {"equal", 3.6f, 12.5f, "18.75", "18.75", "18.75"},
        {"mean larger", 3.6f, 500.0f, "18.75", "750.00", "750.00"},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle;
        quelle.messpunkt(1, 1.0f, {.DS = 2.8f, .BS = 4.0f, .TS1 = 10.0f});
        // Only point 1 gets an area; its deduction line shows it as "12.50".
        quelle.punkte.back().Flaeche_DS = 12.5f;
        quelle.messpunkt(2, 1.025f, {.DS = fall.zweiterWert, .BS = 4.0f, .TS1 = 10.0f});
        Abzugslauf a;
        a.rechnen(quelle, deckschichtAbzug(fall.flaeche));
        const Abzugsrechnung& r = a.rechnung();
        EXPECT_EQ(r.einzelabzug(kPosDS), fall.einzel) << fall.name;
        EXPECT_EQ(r.mittelabzug(kPosDS), fall.mittel) << fall.name;
        EXPECT_EQ(r.maximum(kPosDS), fall.maximum) << fall.name;
        // With DS the only deducted layer, the total equals the larger of single and mean.
        EXPECT_EQ(r.gesamtabzug(), fall.maximum) << fall.name;

        ASSERT_EQ(r.abzugszeilen().size(), 1u) << fall.name;
        const CAbrechnungszeile& zeile = r.abzugszeilen()[0];
        EXPECT_EQ(zeile.LfdNrText, "1");
        EXPECT_EQ(zeile.StationText, "1,000");
        EXPECT_TRUE(zeile.unter_Grenzdicke[kPosDS]);
        EXPECT_EQ(zeile.Flaeche[kPosDS], "12.50");
        EXPECT_EQ(zeile.Flaeche[kPosBS], ""); // not below the binder limit
        EXPECT_EQ(r.anzahlAbzugszeilen(kPosDS), 1);
        // abzugszeile counts from 1 per layer; asking past the last line gives an empty lfdNr, as
        // checked two lines below.
        const Abzugsauskunft auskunft = r.abzugszeile(kPosDS, 1);
        EXPECT_DOUBLE_EQ(auskunft.wert, 2.8);
        EXPECT_DOUBLE_EQ(auskunft.flaeche, 12.5);
        EXPECT_EQ(auskunft.lfdNr, "1");
        EXPECT_EQ(r.abzugszeile(kPosDS, 2).lfdNr, "");
    }
}

// Worked compensation: point 1's BS 3.8 takes 0.2 of the DS surplus to reach its 4.00 limit, so DS
// shows 4.3 and BS is no deduction line. At point 2 the binder surplus 0.5 raises TS1 from 6.5 to
// 7.0, still below 7.50, so TS1 stays a deduction line; "0.50" matches 7.50 − 7.0.
TEST(Abzug, SingleValuesAreCompensatedByTheLayersAboveAtTheSamePoint) {
    SpeicherQuelle quelle;
    // The binder is raised by the surface course up to its limit and is then no deduction line;
    // TS1 gets 0.5 from the binder and stays below its limit 7.50.
    quelle.messpunkt(1, 1.0f, {.DS = 4.5f, .BS = 3.8f, .TS1 = 10.0f});
    quelle.messpunkt(2, 1.025f, {.DS = 4.0f, .BS = 4.5f, .TS1 = 6.5f});
    CAbzugsberechnung record;
    record.Einzel_TS = record.Einzel_BS = true;
    Abzugslauf a;
    a.rechnen(quelle, record);
    const Abzugsrechnung& r = a.rechnung();

    ASSERT_EQ(r.ausgleichszeilen().size(), 2u);
    const CAbrechnungszeile& binder = r.ausgleichszeilen()[0];
    // NEAR because 4.0f − 3.8f is not exactly 0.2 in float.
    EXPECT_NEAR(binder.Ausgleich[kDSnachBS], 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(binder.Wert[kPosBS], 4.0f);
    EXPECT_FLOAT_EQ(binder.Wert[kPosDS], 4.3f);
    EXPECT_FLOAT_EQ(binder.Messwert[kPosBS], 3.8f);
    EXPECT_EQ(r.anzahlAusgleichszeilen(kPosBS), 1);
    EXPECT_EQ(r.ausgleichszeile(kPosBS, 1),
              (std::array<std::string, 7>{"1", "3.8", "", "", "0.2", "4.0", ""}));
    EXPECT_EQ(r.anzahlAusgleichszeilen(kPosTS1), 1);
    EXPECT_EQ(r.ausgleichszeile(kPosTS1, 1),
              (std::array<std::string, 7>{"2", "6.5", "", "0.5", "", "7.0", "0.50"}));
    // DS has no compensation line, and asking for one gives seven empty texts.
    EXPECT_EQ(r.ausgleichszeile(kPosDS, 1), (std::array<std::string, 7>{}));

    ASSERT_EQ(r.abzugszeilen().size(), 1u);
    EXPECT_EQ(r.abzugszeilen()[0].LfdNrText, "2");
    EXPECT_FLOAT_EQ(r.abzugszeilen()[0].Wert[kPosTS1], 7.0f);
    EXPECT_EQ(r.anzahlAbzugszeilen(kPosBS), 0);
    EXPECT_EQ(r.anzahlAbzugszeilen(kPosTS1), 1);
}

// Points 1 and 2 share station 1,000 and are both below the limit, so the second line shows the
// ditto mark. Point 3 (DS 4.0) is no deduction line. Point 4 therefore follows the 1,000 line and
// shows its full station, even though it shares that station with point 3.
TEST(Abzug, DittoMarkStaysOnlyDirectlyAfterThePreviousLine) {
    SpeicherQuelle quelle;
    const Dicken unter{.DS = 2.8f, .BS = 4.0f, .TS1 = 10.0f};
    quelle.messpunkt(1, 1.0f, unter);
    quelle.messpunkt(2, 1.0f, unter);
    quelle.messpunkt(3, 1.025f, {.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f});
    quelle.messpunkt(4, 1.025f, unter);
    Abzugslauf a;
    a.rechnen(quelle, deckschichtAbzug(0));
    std::vector<std::string> stationen;
    for (const CAbrechnungszeile& zeile : a.rechnung().abzugszeilen())
        stationen.push_back(zeile.StationText);
    EXPECT_EQ(stationen, (std::vector<std::string>{"1,000", "\"", "1,025"}));
}

// Every tenth point (i = 0, 10, 20, 30) has DS 2.8, giving four deduction lines. Each gets the lot
// area shared over the 40 points: 1200 / 40 = 30.00.
TEST(Abzug, PartialAreasDerivedFromTheAreaOfTheLot) {
    SpeicherQuelle quelle;
    for (int i = 0; i < 40; ++i)
        quelle.messpunkt(i + 1, 1.0f + 0.0125f * i,
                         {.DS = i % 10 == 0 ? 2.8f : 4.2f, .BS = 4.0f, .TS1 = 10.0f});
    CAbzugsberechnung record = deckschichtAbzug(0);
    record.Teilflaeche_berechnen = true;
    record.Flaeche_GesamtesLos = 1200.0f;
    Abzugslauf a;
    a.rechnen(quelle, record);
    ASSERT_EQ(a.rechnung().abzugszeilen().size(), 4u);
    for (const CAbrechnungszeile& zeile : a.rechnung().abzugszeilen())
        EXPECT_EQ(zeile.Flaeche[kPosDS], "30.00");
}

// Checks what the run writes back into its record. TS2 mean is cleared with its area because the
// work item has no TS2. The BS mean stays on although its area is 0. The lot area is taken from
// the work item's BaulosM2.
TEST(Abzug, PassingThePagesStoresWhatTheyShow) {
    SpeicherQuelle quelle;
    quelle.bauleistung.BaulosTyp = 3; // "ca."
    quelle.bauleistung.BaulosM2 = 7000.0f;
    quelle.messpunkt(1, 1.0f, {.DS = 4.0f, .BS = 3.5f, .TS1 = 10.0f});
    CAbzugsberechnung record;
    record.Mittel_TS2 = true, record.Flaeche_TS2 = 300.0f; // the work item has no TS2
    record.Mittel_BS = true, record.Flaeche_BS = 0.0f;
    record.Einzel_BS = record.Einzel_TS = true;
    record.EP_berechnen = true;
    Abzugslauf a;
    a.rechnen(quelle, record);
    const CAbzugsberechnung& gespeichert = a.abzug->abzug();
    EXPECT_FALSE(gespeichert.Mittel_TS2);
    EXPECT_EQ(gespeichert.Flaeche_TS2, 0.0f);
    EXPECT_TRUE(gespeichert.Mittel_BS);
    EXPECT_EQ(gespeichert.Flaeche_GesamtesLos, 7000.0f);
    // The built-in ZTV Asphalt deducts no single binder values.
    EXPECT_FALSE(gespeichert.Einzel_BS);
    EXPECT_TRUE(gespeichert.Einzel_TS);
    EXPECT_TRUE(gespeichert.EP_berechnen);
    EXPECT_EQ(a.rechnung().einzelabzug(kPosBS), "");
}
