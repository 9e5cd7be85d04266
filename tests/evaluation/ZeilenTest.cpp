/*
 * Tests the rows that CAuswertung::auswerten builds from points, measurements and objects. It
 * checks each row's value texts and flags, how missing and zero values affect the layer groups,
 * the surface course after texture depth and cap, which inserted points and objects produce rows,
 * the ditto station mark, filled-in values in special evaluations, and that a second evaluation
 * starts from fresh rows.
 */
#include "evaluation/CAuswertung.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::Dicken;
using tessarin::test::SpeicherQuelle;

// The in-memory work item: DS 4.0 (single-value limit 3.00), BS 4.0 (4.00), TS1 10.0 (7.50),
// Decke 8.0 (6.80), Decke + TS 18.0 (16.20); no TS2, no FS.

TEST(Zeilen, RowCarriesValuesFlagsAndTheMeasurementRowsTexts) {
    SpeicherQuelle quelle;
    // Columns in order are TS1, BS, spare, DS, Decke, Decke + TS, TS2 and FS.
    CMessung& m = quelle.messpunkt(1, 1.0f, {.DS = 4.2f, .BS = 3.96f, .TS1 = 7.0f, .FS = 20.0f});
    // hoeheText shows three decimals and maps Hoehe[2] to text 0 and Hoehe[0] to text 2.
    m.Hoehe[0] = 1.25; // HoeheDecke
    m.Hoehe[2] = 0.5;  // Hoehe3
    m.LageZurAchse = 3;
    m.Bemerkungen = "Riss";
    // The row's place comes from the point's LZA. The remark comes from the measurement, not the
    // point.
    quelle.punkte.back().LZA = "li";
    quelle.punkte.back().Bemerkungen = "Punkt";
    quelle.messpunkt(2, 1.025f, {.DS = 4.0f, .BS = 3.94f, .TS1 = 10.0f});

    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    ASSERT_EQ(a.zeilen().size(), 2);
    const CAuswertungszeile& z = a.zeilen()[0];
    EXPECT_EQ(z.LfdNrText, "1");
    EXPECT_EQ(z.StationText, "1,000");
    EXPECT_DOUBLE_EQ(z.Station, 1.0);
    EXPECT_EQ(z.Ort, "li");
    EXPECT_EQ(z.Bemerkung, "Riss");
    const char* hoehen[] = {"0.500", "", "1.250", "", ""};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(z.hoeheText(i), hoehen[i]) << i;
    EXPECT_EQ(z.lageZurAchseText(), "3");
    // Decke is 4.2 + 3.96 = 8.16, shown as 8.2. Decke + TS is 8.16 + 7.0 = 15.16, shown as 15.2.
    // TS1 7.0 is below 7.50, and 15.2 is below 16.20.
    const char* werte[] = {"7.0", "4.0", "", "4.2", "8.2", "15.2", "", "20.0"};
    for (int s = 0; s < kSpalten; ++s)
        EXPECT_EQ(z.wertText(s), werte[s]) << s;
    // 3.96 shows as 4.0 and is compared as 4.0, so it is not below the binder limit 4.00.
    EXPECT_EQ(z.unter_Grenzdicke.folge(),
              (std::array<bool, 8>{true, false, false, false, false, true, false, false}));
    EXPECT_TRUE(z.Schicht_fehlt[kSpalteTS2]);
    EXPECT_FALSE(z.Schicht_fehlt[kSpalteFS]); // FS gets no flags, although the work item has none
    EXPECT_FLOAT_EQ(z.Wert[kSpalteBS], 3.96f);

    // 3.94 shows as 3.9 and so is below the binder limit 4.00.
    EXPECT_EQ(a.zeilen()[1].wertText(kSpalteBS), "3.9");
    EXPECT_TRUE(a.zeilen()[1].unter_Grenzdicke[kSpalteBS]);
    EXPECT_EQ(a.zeilen()[1].lageZurAchseText(), ""); // no position set
}

TEST(Zeilen, MissingAndZeroValuesLeaveTheLayerGroupsWithoutValue) {
    SpeicherQuelle quelle;
    // A value of -1 marks a missing measurement, while 0 below means no value. The two get
    // different flags.
    quelle.messpunkt(1, 1.0f, {.DS = 4.0f, .BS = -1.0f, .TS1 = 10.0f});
    quelle.messpunkt(2, 1.025f, {.DS = 0.0f, .BS = 4.0f, .TS1 = 10.0f});
    quelle.messpunkt(3, 1.05f, {.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f});

    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    const CAuswertungszeile& fehlend = a.zeilen()[0];
    for (int s : {kSpalteBS, kSpalteDecke, kSpalteDeckePlusTS}) {
        EXPECT_EQ(fehlend.wertText(s), "") << s;
        EXPECT_TRUE(fehlend.fehlender_Messwert[s]) << s;
        EXPECT_FALSE(fehlend.kein_Wert[s]) << s;
    }
    // An empty group reads as 0 and so is flagged below its limit.
    EXPECT_TRUE(fehlend.unter_Grenzdicke[kSpalteDecke]);
    EXPECT_TRUE(fehlend.unter_Grenzdicke[kSpalteDeckePlusTS]);

    const CAuswertungszeile& null = a.zeilen()[1];
    for (int s : {kSpalteDS, kSpalteDecke, kSpalteDeckePlusTS}) {
        EXPECT_EQ(null.wertText(s), "") << s;
        EXPECT_TRUE(null.kein_Wert[s]) << s;
        EXPECT_FALSE(null.fehlender_Messwert[s]) << s;
    }

    // Each layer skips only its own empty row, while the groups keep only row 2. Decke's mean,
    // 8.00, therefore comes from one row.
    EXPECT_EQ(a.anzahl(kSpalteBS), 2);
    EXPECT_EQ(a.anzahl(kSpalteDS), 2);
    EXPECT_EQ(a.anzahl(kSpalteDecke), 1);
    EXPECT_EQ(a.anzahl(kSpalteDeckePlusTS), 1);
    EXPECT_EQ(a.anzahl(kSpalteTS1), 3);
    EXPECT_EQ(a.spalte(kSpalteDecke).Istdicke, "8.00");
}

TEST(Zeilen, SurfaceCourseAfterTextureDepthAndCap) {
    struct Fall {
        const char* name;
        float ds;
        bool rautiefeOK;
        int32_t spAuswertung;
        const char* text;
        bool keinWert;
    };
    const Fall faelle[] = {
        {"3 mm texture depth", 4.0f, true, kSpKeine, "3.7", false},
        {"nothing left", 0.2f, true, kSpKeine, "", true},
        {"texture depth not entered", 4.0f, false, kSpKeine, "4.0", false},
        {"capped at 4.8", 5.0f, false, kSpSchleswigHolstein, "* 4.8", false},
        {"capped, then texture depth", 5.0f, true, kSpSchleswigHolstein, "* 4.5", false},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle;
        quelle.bauleistung.Rautiefe = 3;
        quelle.bauleistung.RautiefeOK = fall.rautiefeOK;
        quelle.bauleistung.SpAuswertung = fall.spAuswertung;
        quelle.messpunkt(1, 1.0f, {.DS = fall.ds, .BS = 4.0f, .TS1 = 10.0f});
        CAuswertung a;
        ASSERT_TRUE(a.auswerten(quelle, 1));
        EXPECT_EQ(a.zeilen()[0].wertText(kSpalteDS), fall.text) << fall.name;
        EXPECT_EQ(a.zeilen()[0].kein_Wert[kSpalteDS], fall.keinWert) << fall.name;
    }
}

TEST(Zeilen, InsertedPointsAndObjectsWithoutMeasurementsGiveNoRow) {
    SpeicherQuelle quelle;
    // The bridge is not measured, so points inside it give no row. The crossing is measured and
    // keeps its points.
    quelle.objekt("Brücke", 1.008f, 1.015f, false);
    quelle.objekt("Kreuzung", 1.016f, 1.05f, true);
    Dicken d{.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f};
    quelle.messpunkt(12, 1.0f, d);
    quelle.messpunkt(12.5f, 1.005f, d);
    quelle.messpunkt(13, 1.01f, d);  // inside the bridge
    quelle.messpunkt(14, 1.015f, d); // at the bridge's end, which is outside
    quelle.messpunkt(15, 1.02f, d);  // inside the crossing, which is measured

    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    std::vector<std::string> nummern, namen;
    for (const CAuswertungszeile& z : a.zeilen()) {
        nummern.push_back(z.LfdNrText);
        namen.push_back(z.Objektzeile ? z.ObjektName : "");
    }
    // Inserted point 12.5 and point 13, which lies inside the bridge, give no row. Each object row
    // carries the running number of the point that follows it, and only points 12, 14 and 15 are
    // counted.
    EXPECT_EQ(nummern, (std::vector<std::string>{"12", "13", "14", "15", "15"}));
    EXPECT_EQ(namen, (std::vector<std::string>{"", "Brücke", "", "Kreuzung", ""}));
    EXPECT_EQ(a.kopf().AnzahlMesspunkte, 3);
    EXPECT_EQ(a.anzahl(kSpalteDS), 3);
}

TEST(Zeilen, DittoStationAndItsLookup) {
    SpeicherQuelle quelle;
    // Six objects before the first point: five rows go before it, the sixth before the second
    // point, which stands at the same station.
    for (int i = 0; i < 6; ++i)
        quelle.objekt(("O" + std::to_string(i + 1)).c_str(), 0.1f * (i + 1), 0.1f * (i + 1) + 0.05f, true);
    Dicken d{.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f};
    quelle.messpunkt(1, 1.0f, d);
    quelle.messpunkt(2, 1.0f, d);
    quelle.messpunkt(3, 1.025f, d);

    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    ASSERT_EQ(a.zeilen().size(), 9);
    EXPECT_EQ(a.zeilen()[5].StationText, "1,000");
    EXPECT_TRUE(a.zeilen()[6].Objektzeile);
    // The ditto mark stands for the same station as the point above. stationstext resolves it, and
    // gives "" for object rows and for rows beyond the end.
    EXPECT_EQ(a.zeilen()[7].StationText, "\"");
    EXPECT_EQ(a.stationstext(7), "1,000");
    EXPECT_EQ(a.stationstext(6), "");
    EXPECT_EQ(a.stationstext(8), "1,025");
    EXPECT_EQ(a.stationstext(9), "");

    // With descending stations the mark refers to the row below.
    quelle.bauleistung.Flags = kFlagStationenAbsteigend;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    EXPECT_EQ(a.stationstext(7), "1,025");
}

TEST(Zeilen, SpecialEvaluationFillsInMissingValuesAboveFivePercent) {
    struct Fall {
        int zeilen;
        const char* text;
        int anzahlBS;
    };
    // One missing value in 10 rows is 10 %, above 5 %, so it is filled in as "* 4.0" and counted.
    // One in 30 rows is about 3.3 %, so it stays empty and 29 values are counted.
    for (Fall fall : {Fall{10, "* 4.0", 10}, Fall{30, "", 29}}) {
        SpeicherQuelle quelle;
        quelle.bauleistung.SpAuswertung = kSpSachsenAnhalt;
        for (int i = 0; i < fall.zeilen; ++i)
            quelle.messpunkt(i + 1, 1.0f + 0.025f * i,
                             {.DS = 4.0f, .BS = i == 0 ? -1.0f : 4.0f, .TS1 = 10.0f});
        CAuswertung a;
        ASSERT_TRUE(a.auswerten(quelle, 1));
        const CAuswertungszeile& z = a.zeilen()[0];
        EXPECT_EQ(z.wertText(kSpalteBS), fall.text) << fall.zeilen;
        EXPECT_TRUE(z.fehlender_Messwert[kSpalteBS]) << fall.zeilen;
        // The groups keep the missing flag and stay without value.
        EXPECT_EQ(z.wertText(kSpalteDecke), "") << fall.zeilen;
        EXPECT_EQ(a.anzahl(kSpalteBS), fall.anzahlBS) << fall.zeilen;
    }
}

TEST(Zeilen, AnotherEvaluationStartsFromFreshRows) {
    SpeicherQuelle quelle;
    quelle.objekt("Brücke", 0.5f, 0.6f, true);
    quelle.messpunkt(1, 1.0f, {.DS = 4.0f, .BS = -1.0f, .TS1 = 7.0f});
    quelle.messpunkt(2, 1.0f, {.DS = 2.0f, .BS = 4.0f, .TS1 = 10.0f});
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    ASSERT_EQ(a.zeilen().size(), 3);

    // Fewer points, no object and other values: nothing of the first evaluation may show through.
    quelle.objekte.clear();
    quelle.punkte.resize(1);
    quelle.messungen.resize(1);
    // Schicht[1] is BS. Setting it to 4.0 removes the missing value, so Decke becomes 4.0 + 4.0 =
    // 8.0.
    quelle.messungen[0].Schicht[1] = 4.0f;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    ASSERT_EQ(a.zeilen().size(), 1);
    const CAuswertungszeile& z = a.zeilen()[0];
    EXPECT_FALSE(z.Objektzeile);
    EXPECT_EQ(z.ObjektName, "");
    EXPECT_EQ(z.StationText, "1,000");
    EXPECT_FALSE(z.fehlender_Messwert[kSpalteBS]);
    EXPECT_FALSE(z.fehlender_Messwert[kSpalteDecke]);
    EXPECT_EQ(z.wertText(kSpalteDecke), "8.0");
    EXPECT_EQ(std::distance(a.zeilen().begin(), a.zeilen().end()), 1);
    EXPECT_EQ(a.anzahl(kSpalteDS), 1);
}
