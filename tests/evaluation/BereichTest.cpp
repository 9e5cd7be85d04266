/*
 * Tests how CAuswertung sums up a range of evaluated rows, using an in-memory SpeicherQuelle. Each
 * test fills the source, evaluates work item 1 with auswerten, and then reads the header from
 * kopf() and the per-column results from spalte(). bereichWaehlen, abrechnungsbereichWaehlen and
 * abrechnungsbereichSetzen narrow or widen the rows that were already evaluated, and the header
 * and column summaries follow each new choice.
 */
#include "evaluation/CAuswertung.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::Dicken;
using tessarin::test::SpeicherQuelle;

namespace {

// Thicknesses equal to the work item's targets, so no layer falls below its limit.
constexpr Dicken kNormal{.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f};

// Points 1, 2, 3 ... every 25 m from km 1.000.
void punkte(SpeicherQuelle& quelle, int anzahl) {
    // Three points stand at 1.000, 1.025 and 1.050. The header's range text still reads 1,000 -
    // 1,500 for them, so that text does not come from the points' stations.
    for (int i = 0; i < anzahl; ++i)
        quelle.messpunkt(i + 1, 1.0f + 0.025f * i, kNormal);
}

} // namespace

// Worked example: 19 × 4.0 + 4.1 = 80.10, and 80.10 / 20 = 4.005, which shows as 4.01.
TEST(Bereich, MeanEndingInHalfAHundredthIsRoundedUp) {
    SpeicherQuelle quelle;
    for (int i = 0; i < 20; ++i)
        quelle.messpunkt(i + 1, 1.0f + 0.025f * i, {.DS = i == 19 ? 4.1f : 4.0f});
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    const Spaltenwerte& ds = a.spalte(kSpalteDS);
    EXPECT_EQ(ds.Summe, "80.10");
    EXPECT_EQ(ds.Istdicke, "4.01");
    EXPECT_EQ(ds.Anzahl, 20);
    // Columns without values or without target have neither sum nor mean.
    EXPECT_EQ(a.spalte(kSpalteBS).Summe, "");
    EXPECT_EQ(a.spalte(kSpalteBS).Anzahl, 0);
    EXPECT_EQ(a.spalte(kSpalteTS2).Istdicke, "");
}

TEST(Bereich, RangeTextAndLengthFollowTheStationFormat) {
    struct Fall {
        const char* name;
        bool profilNr, plus;
        int punkte;
        const char* text;
        const char* laenge;
    };
    // Profile-number stationing and an empty point list both leave the range text and the length
    // empty.
    const Fall faelle[] = {
        {"decimal", false, false, 3, "1,000 - 1,500", "500"},
        {"plus", false, true, 3, "1+000 - 1+500", "500"},
        {"profile numbers", true, false, 3, "", ""},
        {"no rows", false, false, 0, "", ""},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle;
        quelle.bauleistung.ProfilNr = fall.profilNr;
        quelle.bauleistung.PlusNotation = fall.plus;
        punkte(quelle, fall.punkte);
        CAuswertung a;
        ASSERT_TRUE(a.auswerten(quelle, 1));
        EXPECT_EQ(a.kopf().Bereichstext, fall.text) << fall.name;
        EXPECT_EQ(a.kopf().Gesamtlaenge, fall.laenge) << fall.name;
        EXPECT_EQ(a.kopf().AnzahlMesspunkte, fall.punkte) << fall.name;
    }
}

TEST(Bereich, BillingAreaNarrowsTheSummaryAndTheHeader) {
    SpeicherQuelle quelle;
    punkte(quelle, 6);
    // Schicht[0] is the DS value. Over all six points the mean is (5 × 4.0 + 3.0) / 6 = 3.83.
    quelle.messungen[4].Schicht[0] = 3.0f; // point 5 lies outside the area
    CAbrBereich bereich;
    bereich.Bauleistung_ID = 1;
    bereich.AbrBer_ID = 0;
    // Running numbers 2 to 4 are rows 1 to 3, which the header reports as ersteZeile and
    // letzteZeile.
    bereich.LfdNr_von = 2;
    bereich.LfdNr_bis = 4;
    bereich.Station_Anfang = 1.025f;
    bereich.Station_Ende = 1.075f;
    quelle.bereiche.push_back(bereich);

    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    EXPECT_EQ(a.spalte(kSpalteDS).Istdicke, "3.83");
    // There is no area with id 5, so the choice fails and AbrBer_ID stays -1.
    EXPECT_FALSE(a.abrechnungsbereichWaehlen(quelle, 5));
    EXPECT_EQ(a.kopf().AbrBer_ID, -1);

    ASSERT_TRUE(a.abrechnungsbereichWaehlen(quelle, 0));
    EXPECT_EQ(a.kopf().AbrBer_ID, 0);
    EXPECT_EQ(a.kopf().ersteZeile, 1);
    EXPECT_EQ(a.kopf().letzteZeile, 3);
    EXPECT_EQ(a.kopf().AnzahlMesspunkte, 3);
    EXPECT_EQ(a.kopf().Bereichstext, "1,025 - 1,075");
    EXPECT_EQ(a.kopf().Gesamtlaenge, "50");
    EXPECT_EQ(a.spalte(kSpalteDS).Anzahl, 3);
    // Inside the area all three values are 4.0, so point 5's 3.0 no longer lowers the mean.
    EXPECT_EQ(a.spalte(kSpalteDS).Istdicke, "4.00");
    // The counts per deduction position always cover the whole work item.
    EXPECT_EQ(a.anzahlWerte(2), 6);

    // The area has to be cleared first; after that, choosing all rows brings back the work item's
    // range and counts.
    a.abrechnungsbereichSetzen(std::nullopt);
    a.bereichWaehlen(0, a.zeilen().size() - 1);
    EXPECT_EQ(a.kopf().AbrBer_ID, -1);
    EXPECT_EQ(a.kopf().Bereichstext, "1,000 - 1,500");
    EXPECT_EQ(a.spalte(kSpalteDS).Anzahl, 6);
}

TEST(Bereich, RowsAtTheLowestAndHighestStation) {
    SpeicherQuelle quelle;
    quelle.objekt("Brücke", 0.5f, 0.6f, true); // its row comes first and stands at no station
    // Row 0 is the object and rows 1 to 5 hold the points. The lowest station, 1.0, is on row 2,
    // and the highest, 1.1, is on both rows 3 and 5.
    for (float station : {1.05f, 1.0f, 1.1f, 1.02f, 1.1f})
        quelle.messpunkt(static_cast<float>(quelle.punkte.size() + 1), station, kNormal);
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    EXPECT_TRUE(a.zeilen()[0].Objektzeile);
    EXPECT_EQ(a.kopf().niedrigsteStationZeile, 2);
    // The last row starts as the highest; an earlier row at the same station does not replace it.
    EXPECT_EQ(a.kopf().hoechsteStationZeile, 5);
    // Within rows 0 to 4 only row 3 has 1.1, so it becomes the highest.
    a.bereichWaehlen(0, 4);
    EXPECT_EQ(a.kopf().hoechsteStationZeile, 3);
    // Indexes beyond the rows are pulled in.
    a.bereichWaehlen(-3, 99);
    EXPECT_EQ(a.kopf().ersteZeile, 0);
    EXPECT_EQ(a.kopf().letzteZeile, 5);
}
