// The evaluation view's state below its window: activation, the range commands, the billing
// thicknesses after the compensation dialog, place and date, and the shade keys.
#include "app/Auswertungsansicht.h"

#include "app/AuswertungsansichtFixture.h"
#include "app/Bemerkungseingabe.h"
#include "evaluation/Spalten.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

// Three points on one sheet: the first two with DS 4.6 and BS 3.7, the third with DS and BS 4.0,
// all with TS1 10.
class Ansicht : public test::AuswertungsansichtFixture {
protected:
    void SetUp() override {
        AuswertungsansichtFixture::SetUp();
        bauleistungAnlegen(
            {{1, 1.0f, 4.6f, 3.7f, 10.0f}, {2, 1.025f, 4.6f, 3.7f, 10.0f}, {3, 1.05f, 4.0f, 4.0f, 10.0f}});
    }
    // Built from the fixture's store and messenger; messages from the view are read back through
    // messenger.
    Auswertungsansicht ansicht{cdb, messenger};
};

TEST_F(Ansicht, ActivationEvaluatesTheWholeWorkItemAndAMissingOneChangesNothing) {
    ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    EXPECT_EQ(ansicht.auswertung().zeilen().size(), 3);
    EXPECT_EQ(ansicht.auswertung().spalte(kSpalteDS).Abrechnungsdicke, "4.20");
    EXPECT_EQ(ansicht.bauleistung().Name, bl.Name);
    EXPECT_TRUE(ansicht.ganzerBereich());
    ASSERT_NE(ansicht.stand().abzug, nullptr);

    // An unknown work item returns false and leaves the previous evaluation and work item in
    // place.
    EXPECT_FALSE(ansicht.aktivieren(bl.Bauleistung_ID + 7));
    EXPECT_EQ(ansicht.auswertung().zeilen().size(), 3);
    EXPECT_EQ(ansicht.bauleistung().Bauleistung_ID, bl.Bauleistung_ID);
}

// The billing area covers running number 2 only, the second of the three points.
TEST_F(Ansicht, WholeRangeRebuildsOnlyAfterABillingArea) {
    CAbrBereich bereich;
    bereich.Bauleistung_ID = bl.Bauleistung_ID;
    bereich.LfdNr_von = 2;
    bereich.LfdNr_bis = 2;
    ASSERT_TRUE(cdb.add(bereich));
    ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    // The view is already on the whole range, so the whole-range command has nothing to rebuild.
    EXPECT_FALSE(ansicht.gesamterBereich());
    // A billing area that is gone is said so, and the view keeps the whole range.
    EXPECT_FALSE(ansicht.abrechnungsbereichWaehlen(static_cast<int16_t>(bereich.AbrBer_ID + 5)));
    EXPECT_EQ(messenger.texts().size(), 1u);
    EXPECT_TRUE(ansicht.ganzerBereich());
    // letzteZeile counts from zero, so 2 is the third row.
    EXPECT_EQ(ansicht.auswertung().kopf().letzteZeile, 2);
    // The area through the one sequence of the command line: its rows only.
    ASSERT_TRUE(ansicht.abrechnungsbereichWaehlen(bereich.AbrBer_ID));
    EXPECT_EQ(ansicht.auswertung().kopf().ersteZeile, 1);
    EXPECT_EQ(ansicht.auswertung().kopf().letzteZeile, 1);
    ASSERT_NE(ansicht.stand().abzug, nullptr);
    EXPECT_TRUE(ansicht.abrechnungsbereich());
    EXPECT_FALSE(ansicht.ganzerBereich());
    // Screen rows are 35 plus the evaluated rows: 35 + 1 here, 35 + 3 = 38 after the whole range
    // is back.
    EXPECT_EQ(ansicht.geometrie().zeilen, 36);
    // Only now, after the area, does the whole-range command return true, and it flips
    // abrechnungsbereich off.
    EXPECT_TRUE(ansicht.gesamterBereich());
    EXPECT_FALSE(ansicht.abrechnungsbereich());
    EXPECT_EQ(ansicht.auswertung().kopf().letzteZeile, 2);
    EXPECT_EQ(ansicht.geometrie().zeilen, 38);
}

TEST(Bildschirmgeometrie, LinesAndScrollSteps) {
    struct Fall {
        int punkte;
        int zeilen;
        int seitenschrittY;
    };
    // Each case gives the point count, the expected rows (35 plus the points) and the vertical
    // page step; the horizontal step is 930 in every case.
    for (const Fall& f : {Fall{0, 35, 43 * 35}, Fall{16, 51, 43 * 51 / 2}, Fall{100, 135, 43 * 135 / 5}}) {
        test::SpeicherQuelle quelle;
        for (int i = 0; i < f.punkte; ++i)
            quelle.messpunkt(static_cast<float>(i + 1), 1.0f + 0.001f * static_cast<float>(i), {.DS = 4.0f});
        CAuswertung auswertung;
        ASSERT_TRUE(auswertung.auswerten(quelle, quelle.bauleistung.Bauleistung_ID));
        const Bildschirmgeometrie g = bildschirmgeometrie(auswertung);
        EXPECT_EQ(g.zeilen, f.zeilen) << f.punkte;
        EXPECT_EQ(g.hoehe, 43 * f.zeilen);
        EXPECT_EQ(g.seitenschrittY, f.seitenschrittY);
        EXPECT_EQ(g.seitenschrittX, 930);
    }
}

// The compensation sheet's billing thicknesses are copied into the evaluation columns, which are
// formatted with two decimals.
TEST_F(Ansicht, BillingThicknessesAfterTheCompensationDialog) {
    ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    Ausgleichsberechnung& blatt = ansicht.ausgleich();
    blatt.schicht(kAusglDS).Abrechnungsdicke = 4.2;
    blatt.schicht(kAusglBS).Abrechnungsdicke = 3.9;
    blatt.schicht(kAusglTS1).Abrechnungsdicke = 9.5;
    ansicht.abrechnungsdickenUebernehmen();
    const CAuswertung& a = ansicht.auswertung();
    EXPECT_EQ(a.spalte(kSpalteTS1).Abrechnungsdicke, "9.50");
    EXPECT_EQ(a.spalte(kSpalteBS).Abrechnungsdicke, "3.90");
    EXPECT_EQ(a.spalte(kSpalteDS).Abrechnungsdicke, "4.20");
    // Decke is DS + BS: 4.2 + 3.9 = 8.10; Decke + TS adds TS1: 8.10 + 9.5 = 17.60.
    EXPECT_EQ(a.spalte(kSpalteDecke).Abrechnungsdicke, "8.10");
    EXPECT_EQ(a.spalte(kSpalteDeckePlusTS).Abrechnungsdicke, "17.60");

    // A layer at 0 shows nothing; without base-course targets Decke + TS stays as it was.
    blatt.schicht(kAusglBS).Abrechnungsdicke = 0;
    // bauleistung() gives write access to the view's copy, so this changes what the next transfer
    // sees.
    ansicht.bauleistung().Soll_Tragschicht = 0;
    ansicht.abrechnungsdickenUebernehmen();
    EXPECT_EQ(a.spalte(kSpalteBS).Abrechnungsdicke, "");
    // With BS at 0, Decke becomes 4.20 + 0 = 4.20.
    EXPECT_EQ(a.spalte(kSpalteDecke).Abrechnungsdicke, "4.20");
    EXPECT_EQ(a.spalte(kSpalteDeckePlusTS).Abrechnungsdicke, "17.60");
}

TEST_F(Ansicht, PlaceAndDateGoIntoStoreAndHeader) {
    ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    COrt ort{4, "Magdeburg"};
    ASSERT_TRUE(cdb.add(ort));
    CStandard standard;
    standard.OrtAuswertung_ID = 4;
    // Before anything is saved, the proposal is the place named by the defaults' OrtAuswertung_ID.
    EXPECT_EQ(ansicht.ortVorschlag(standard), "Magdeburg");
    // Saving sets the header and the stored work item together, and later proposals take the saved
    // place.
    ASSERT_TRUE(ansicht.ortDatumSpeichern("Halle", 1700000000));
    EXPECT_EQ(ansicht.ortVorschlag(standard), "Halle");
    EXPECT_EQ(ansicht.auswertung().kopf().Auswertungsort, "Halle");
    EXPECT_EQ(ansicht.auswertung().kopf().Auswertungsdatum, "14.11.2023");
    CBauleistung gespeichert = bl;
    ASSERT_TRUE(cdb.read(gespeichert));
    EXPECT_EQ(gespeichert.Auswertungsort, "Halle");
    EXPECT_EQ(gespeichert.Auswertungsdatum, 1700000000);
}

// bemerkungspunkte lists one entry per evaluated row with its running number as text; saving a
// remark through a row updates both that row and the stored point.
TEST_F(Ansicht, RemarkGoesToTheRowAndThePointWithItsNumber) {
    ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    const auto punkte = bemerkungspunkte(ansicht.auswertung());
    ASSERT_EQ(punkte.size(), 3u);
    EXPECT_EQ(punkte[1].lfdNr, "2");
    ASSERT_TRUE(bemerkungSpeichern(cdb, ansicht.auswertung(), punkte[1].zeile, "Riss 1.5 m"));
    EXPECT_EQ(ansicht.auswertung().zeilen()[1].Bemerkung, "Riss 1.5 m");
    CMesspunkt p;
    p.Bauleistung_ID = bl.Bauleistung_ID;
    p.LfdNr = 2;
    ASSERT_TRUE(cdb.read(p));
    EXPECT_EQ(p.Bemerkungen, "Riss 1.5 m");
}

// While not marking, neither call changes the value. While marking, each call returns true even
// when the value is already at its bound.
TEST(Schattierung, StepsOfTenBetween50And250OnlyWhileMarking) {
    int v = 200;
    EXPECT_FALSE(schattierungStaerker(false, v));
    EXPECT_FALSE(schattierungBlasser(false, v));
    EXPECT_EQ(v, 200);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(schattierungStaerker(true, v));
    // From 200 the value goes down in 15 steps of 10 to 50 and stays there for the remaining
    // calls.
    EXPECT_EQ(v, 50);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(schattierungBlasser(true, v));
    EXPECT_EQ(v, 250);
}

} // namespace
