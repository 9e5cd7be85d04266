/*
 * Tests how solldickenSetzen and grenzdickenSetzen fill the target, factor and limit texts of
 * every column. spaltenVon builds the columns for the in-memory work item the same way each time:
 * it reads the ZTV Asphalt edition, sets that edition's flags from the work item, reads the ZTVT
 * edition, and then sets the targets before the limits. Each test changes the work item's layers,
 * targets or flags and compares the resulting texts.
 */
#include "evaluation/Grenzdicken.h"

#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::SpeicherQuelle;

namespace {

// The columns of the in-memory work item with its own editions.
Spaltentabelle spaltenVon(SpeicherQuelle& quelle) {
    // Targets are set before limits because each limit is the target scaled by a factor or reduced
    // by a shortfall.
    CZTVA ztva;
    ztva.lesen(quelle, quelle.bauleistung.ZTV_Asphalt_ID);
    ztva.flagsSetzen(quelle.bauleistung);
    CZTVT ztvt;
    ztvt.lesen(quelle, quelle.bauleistung.ZTVT_ID);
    Spaltentabelle spalten;
    solldickenSetzen(quelle.bauleistung, spalten);
    grenzdickenSetzen(quelle.bauleistung, ztva, ztvt, spalten);
    return spalten;
}

// Expected texts for one column: target, single-value factor, single limit, billing factor and
// billing limit.
struct Grenzen {
    const char* Solldicke;
    const char* Faktor_Einzel;
    const char* Grenzdicke_Einzel;
    const char* Faktor_Abrechnung;
    const char* Grenzdicke_Abrechnung;
};

void erwarte(const Spaltenwerte& s, Grenzen g, const char* spalte) {
    EXPECT_EQ(s.Solldicke, g.Solldicke) << spalte;
    EXPECT_EQ(s.Faktor_Einzel, g.Faktor_Einzel) << spalte;
    EXPECT_EQ(s.Grenzdicke_Einzel, g.Grenzdicke_Einzel) << spalte;
    EXPECT_EQ(s.Faktor_Abrechnung, g.Faktor_Abrechnung) << spalte;
    EXPECT_EQ(s.Grenzdicke_Abrechnung, g.Grenzdicke_Abrechnung) << spalte;
}

} // namespace

TEST(Grenzdicken, SurfaceBinderAndAsphaltBaseCourse) {
    SpeicherQuelle quelle; // DS 4.0, BS 4.0, TS1 10.0 on ZTV Asphalt - StB 07 / 13 and ZTVT - StB 95
    Spaltentabelle s = spaltenVon(quelle);
    // TS1 single limit is 10.0 - 2.5 = 7.50; billing limit is 0.90 × 10.0 = 9.00.
    erwarte(s[kSpalteTS1], {"10.0", "SD - 2.5", "7.50", "0.90 x SD", "9.00"}, "TS1");
    // The binder course gets its target as the single limit, with no factor text and no billing
    // limit.
    erwarte(s[kSpalteBS], {"4.0", "", "4.00", "", ""}, "BS");
    erwarte(s[kSpalteReserve], {"", "", "", "", ""}, "spare");
    // DS limits are 0.75 × 4.0 = 3.00 and 0.85 × 4.0 = 3.40.
    erwarte(s[kSpalteDS], {"4.0", "0.75 x SD", "3.00", "0.85 x SD", "3.40"}, "DS");
    // Decke is DS + BS = 8.0, and 0.85 × 8.0 = 6.80.
    erwarte(s[kSpalteDecke], {"8.0", "0.85 x SD", "6.80", "0.85 x SD", "6.80"}, "Decke");
    // The mean of all three layers may not fall short at all: no billing limit.
    erwarte(s[kSpalteDeckePlusTS], {"18.0", "0.90 x SD", "16.20", "", ""}, "Decke + TS");
    erwarte(s[kSpalteTS2], {"", "", "", "", ""}, "TS2");
    erwarte(s[kSpalteFS], {"", "", "", "", ""}, "FS");
}

TEST(Grenzdicken, BaseCourseOneDependsOnWhatLiesAboveAndOnItsKind) {
    struct Fall {
        const char* name;
        int16_t deckschicht, binderschicht, tragschicht;
        Grenzen ts1;
    };
    const Fall faelle[] = {
        // Alone it is the combined base and surface course.
        {"TS1 alone", 0, 0, 4, {"10.0", "0.75 x SD", "7.50", "0.85 x SD", "8.50"}},
        {"asphalt base course under DS", 12, 0, 4, {"10.0", "SD - 2.5", "7.50", "0.90 x SD", "9.00"}},
        {"combined course under DS", 12, 0, 8, {"10.0", "", "", "", ""}},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle;
        quelle.bauleistung.Deckschicht_ID = fall.deckschicht;
        quelle.bauleistung.Binderschicht_ID = fall.binderschicht;
        quelle.bauleistung.Tragschicht_ID = fall.tragschicht;
        erwarte(spaltenVon(quelle)[kSpalteTS1], fall.ts1, fall.name);
    }
}

TEST(Grenzdicken, FirstStageOfATwoStageBuild) {
    SpeicherQuelle quelle;
    quelle.bauleistung.Flags = kFlagZweistufigErsteBaustufe;
    Spaltentabelle s = spaltenVon(quelle);
    // In the first stage the binder course gets 0.75 × 4.0 = 3.00, and Decke + TS gets 0.85 × 18.0
    // = 15.30.
    erwarte(s[kSpalteBS], {"4.0", "0.75 x SD", "3.00", "", ""}, "BS");
    erwarte(s[kSpalteDeckePlusTS], {"18.0", "0.85 x SD", "15.30", "", ""}, "Decke + TS");
}

TEST(Grenzdicken, DeckGroupsWithoutANamedSurfaceMix) {
    SpeicherQuelle quelle;
    quelle.bauleistung.Deckschicht_ID = 99; // set, but not in the catalogue
    Spaltentabelle s = spaltenVon(quelle);
    // Decke takes the factors of the surface course, Decke + TS those without binder course.
    erwarte(s[kSpalteDecke], {"8.0", "0.75 x SD", "6.00", "0.85 x SD", "6.80"}, "Decke");
    erwarte(s[kSpalteDeckePlusTS], {"18.0", "0.85 x SD", "15.30", "", ""}, "Decke + TS");
}

TEST(Grenzdicken, TargetsOfTheLayerGroups) {
    struct Fall {
        const char* name;
        float dsSoll, bsSoll, ts1Soll, ts2Soll;
        int16_t deckschicht;
        const char* decke;
        const char* deckePlusTS;
    };
    const Fall faelle[] = {
        {"all", 4.0f, 4.0f, 10.0f, 8.0f, 12, "8.0", "26.0"},
        {"no binder target", 4.0f, 0, 10.0f, 0, 12, "", "14.0"},
        {"no binder, no surface", 4.0f, 0, 10.0f, 0, 0, "", ""},
        {"no base course", 4.0f, 4.0f, 0, 0, 12, "8.0", ""},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle;
        CBauleistung& bl = quelle.bauleistung;
        bl.Soll_Deckschicht = fall.dsSoll, bl.Soll_Abi1 = fall.bsSoll;
        bl.Soll_Tragschicht = fall.ts1Soll, bl.Soll_Tragschicht2 = fall.ts2Soll;
        bl.Deckschicht_ID = fall.deckschicht;
        Spaltentabelle s = spaltenVon(quelle);
        EXPECT_EQ(s[kSpalteDecke].Solldicke, fall.decke) << fall.name;
        EXPECT_EQ(s[kSpalteDeckePlusTS].Solldicke, fall.deckePlusTS) << fall.name;
    }
}

TEST(Grenzdicken, LimitsAreRoundedFromTheFloatFactor) {
    // 3.5 x 0.85f lies just above 2.975, so the limit is 2.98 (with a double 0.85 it would be 2.97).
    SpeicherQuelle quelle;
    quelle.bauleistung.Soll_Deckschicht = 3.5f;
    // A surface shortfall of 15 in edition 3 gives the factor 0.85.
    quelle.ztva[3].ED_DE = 15;
    EXPECT_EQ(spaltenVon(quelle)[kSpalteDS].Grenzdicke_Einzel, "2.98");
}
