/*
 * Tests the rule editions: CZTVA factors and their texts, the fixed values for porous surfaces and
 * how lot size is handled, reading editions by id, whether the base-course rule applies, CZTVT
 * texts, the TP D display text, and the consistency of the built-in edition tables. The factors
 * come from percentage shortfalls stored in the edition, after flagsSetzen has applied the work
 * item's layers and lot size.
 */
#include "core/model/EingebauteRegelwerke.h"
#include "evaluation/CTPD.h"
#include "evaluation/CZTVA.h"
#include "evaluation/CZTVT.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::SpeicherQuelle;

TEST(CZTVA, SingleFactorOfTheSurfaceCourseAndItsText) {
    struct Fall {
        float ED_DE;
        float faktor;
        const char* text;
    };
    // A shortfall in percent becomes a factor: 25 gives 1 - 0.25 = 0.75. A shortfall of 0 gives
    // factor 1.0 and no text.
    for (Fall fall : {Fall{25, 0.75f, "0.75 x SD"}, Fall{15, 0.85f, "0.85 x SD"}, Fall{0, 1.0f, ""}}) {
        CZTVA ztva;
        ztva.ED_DE = fall.ED_DE;
        EXPECT_FLOAT_EQ(ztva.einzelFaktor(Schichtgruppe::DE), fall.faktor) << fall.ED_DE;
        EXPECT_EQ(ztva.einzelFaktorText(Schichtgruppe::DE), fall.text) << fall.ED_DE;
    }
}

TEST(CZTVA, PorousSurfaceUsesItsFixedShortfallsWhateverTheEditionStores) {
    CBauleistung bl;
    bl.Deckschicht_ID = 21; // PA 8
    CZTVA ztva;
    ztva.ED_DE = 25, ztva.AD_GR_DE = 0, ztva.AD_KL_DE = 0;
    // For the porous mix, flagsSetzen replaces the stored 25 / 0 / 0 with 0.85 for single values
    // and 0.85 for the mean, or 0.90 for a large lot.
    ztva.flagsSetzen(bl);
    EXPECT_EQ(ztva.einzelFaktorText(Schichtgruppe::DE), "0.85 x SD");
    EXPECT_EQ(ztva.mittelFaktorText(Schichtgruppe::DE), "0.85 x SD");
    bl.GrossesBaulos = true;
    ztva.flagsSetzen(bl);
    EXPECT_EQ(ztva.mittelFaktorText(Schichtgruppe::DE), "0.90 x SD");
    // Other groups keep the edition's values.
    ztva.ED_DEBI = 15;
    EXPECT_EQ(ztva.einzelFaktorText(Schichtgruppe::DEBI), "0.85 x SD");

    bl.Deckschicht_ID = 12; // SMA 8 N is not porous
    ztva.flagsSetzen(bl);
    EXPECT_EQ(ztva.einzelFaktorText(Schichtgruppe::DE), "0.75 x SD");
    // The stored mean shortfall of 0 for a small lot shows as no text once the override is gone.
    EXPECT_EQ(ztva.mittelFaktorText(Schichtgruppe::DE), "");
}

TEST(CZTVA, MeanFactorsFollowTheLotSizeAndTheOnlyCombinedCourse) {
    CZTVA ztva;
    // Shortfalls of 10 for large lots and 15 for small lots.
    ztva.AD_GR_DEBI = 10, ztva.AD_KL_DEBI = 15, ztva.AD_GR_TDS = 10, ztva.AD_KL_TDS = 15;
    CBauleistung bl;
    bl.Tragschicht2_ID = 8; // TS2 alone
    ztva.flagsSetzen(bl);
    EXPECT_FLOAT_EQ(ztva.mittelFaktor(Schichtgruppe::DEBI), 0.85f);
    // With TS2 as the only combined course, TDS gets 0.75 for a small lot, although its stored
    // shortfall is 15.
    EXPECT_FLOAT_EQ(ztva.mittelFaktor(Schichtgruppe::TDS), 0.75f);
    bl.GrossesBaulos = true;
    bl.Deckschicht_ID = 12;
    ztva.flagsSetzen(bl);
    EXPECT_FLOAT_EQ(ztva.mittelFaktor(Schichtgruppe::DEBI), 0.90f);
    EXPECT_FLOAT_EQ(ztva.mittelFaktor(Schichtgruppe::TDS), 0.90f);
}

TEST(CZTVA, PaidOverThickness) {
    CZTVA ztva;
    EXPECT_FLOAT_EQ(ztva.verguetungsFaktor(), 1.0f);
    ztva.vergueteter_ME = 5;
    // A paid excess of 5 gives 1 + 5 / 100 = 1.05.
    EXPECT_FLOAT_EQ(ztva.verguetungsFaktor(), 1.05f);
}

TEST(CZTVA, UnknownEditionKeepsTheDefaults) {
    SpeicherQuelle quelle;
    CZTVA ztva;
    EXPECT_FALSE(ztva.lesen(quelle, 99));
    EXPECT_EQ(ztva.ZTV_Asphalt_ID, -1);
    EXPECT_EQ(ztva.def_ZTVT_ID, -1);
    EXPECT_EQ(ztva.AD_KL_DE3, 15);
    EXPECT_EQ(ztva.AD_KL_DE4, 15);
    for (auto g : {Schichtgruppe::DEBIATS, Schichtgruppe::DEATS, Schichtgruppe::DEBI, Schichtgruppe::DE,
                   Schichtgruppe::TDS}) {
        EXPECT_EQ(ztva.einzelFaktorText(g), "");
        EXPECT_EQ(ztva.mittelFaktorText(g), "");
    }

    ASSERT_TRUE(ztva.lesen(quelle, 5));
    EXPECT_EQ(ztva.Vorschrift, "ZTV LW 16");
    EXPECT_FALSE(ztva.lesen(quelle, 99));
    EXPECT_EQ(ztva.Vorschrift, "ZTV LW 16");
}

TEST(CZTVT, TextsOfTheBaseCourseRule) {
    CZTVT ztvt;
    // Default shortfalls are 0, shown as "SD - 0.0" and "1.00 x SD". A shortfall of 10 gives 0.90.
    EXPECT_EQ(ztvt.einzelText(), "SD - 0.0");
    EXPECT_EQ(ztvt.mittelFaktorText(), "1.00 x SD");
    ztvt.ED_ATS = 2.5f;
    ztvt.AD_ATS = 10;
    EXPECT_EQ(ztvt.einzelText(), "SD - 2.5");
    EXPECT_FLOAT_EQ(ztvt.mittelFaktor(), 0.9f);
    EXPECT_EQ(ztvt.mittelFaktorText(), "0.90 x SD");
}

TEST(CZTVA, CombinedWithTheBaseCourseRule) {
    struct Fall {
        const char* vorschrift;
        const char* fassung;
        bool eigene;
        bool kombiniert;
    };
    for (Fall fall :
         {Fall{"ZTV Asphalt - StB 07 / 13", "13", false, false}, Fall{"ZTV Asphalt 94", "94", false, true},
          Fall{"ZTV Asphalt 98", "98", false, true}, Fall{"Alt", "", false, true},
          Fall{"ZTV BEA", "09/13", false, true}, Fall{"Eigene", "13", true, true}}) {
        CZTVA ztva;
        ztva.Vorschrift = fall.vorschrift;
        ztva.Fassung = fall.fassung;
        ztva.eigene_Def = fall.eigene;
        EXPECT_EQ(ztva.mitTragschichtRegel(), fall.kombiniert) << fall.vorschrift;
    }
}

TEST(CZTVA, BuiltInZtvAsphaltOfTheWorkItem) {
    SpeicherQuelle quelle;
    CZTVAData eigene = quelle.ztva[3];
    eigene.ZTV_Asphalt_ID = 7;
    eigene.eigene_Def = true;
    quelle.ztva.push_back(eigene);
    struct Fall {
        int16_t id;
        bool eingebaut;
    };
    for (Fall fall :
         {Fall{3, true}, Fall{0, true}, Fall{5, false}, Fall{6, false}, Fall{7, false}, Fall{42, false}}) {
        quelle.bauleistung.ZTV_Asphalt_ID = fall.id;
        EXPECT_EQ(istEingebauteZTVAsphalt(quelle, quelle.bauleistung), fall.eingebaut) << fall.id;
    }
}

TEST(CTPD, DisplayText) {
    SpeicherQuelle quelle;
    // An unknown id gives an empty text, and an empty edition leaves just the rule's name.
    EXPECT_EQ(tpdAnzeigeText(quelle, 1), "TP D-StB 12 (Fassung: 12)");
    EXPECT_EQ(tpdAnzeigeText(quelle, 42), "");
    EXPECT_EQ(editionsAnzeigeText("Hausregel", ""), "Hausregel");
}

TEST(EingebauteRegelwerke, AsphaltEditionsReferToTheirBaseCourseEditions) {
    const auto ztvt = eingebauteZTVT();
    int16_t erwarteteId = 0;
    for (const EingebauteZTVA& e : eingebauteZTVA()) {
        // Ids run from 0 in table order. Every named ZTVT edition must exist in the built-in ZTVT
        // table with the id the asphalt edition refers to.
        EXPECT_EQ(e.daten.ZTV_Asphalt_ID, erwarteteId++);
        EXPECT_FALSE(e.daten.eigene_Def);
        if (e.ztvtVorschrift.empty()) {
            EXPECT_EQ(e.daten.def_ZTVT_ID, -1) << e.daten.Vorschrift;
            continue;
        }
        auto it = std::find_if(ztvt.begin(), ztvt.end(),
                               [&](const CZTVTData& t) { return t.Vorschrift == e.ztvtVorschrift; });
        ASSERT_NE(it, ztvt.end()) << e.daten.Vorschrift;
        EXPECT_EQ(it->ZTVT_ID, e.daten.def_ZTVT_ID) << e.daten.Vorschrift;
    }
    // The full-depth editions go with the base-course edition for asphalt pavements.
    EXPECT_EQ(eingebauteZTVA()[2].ztvtVorschrift, "ZTVT - StB 95 (Asphaltoberbau)");
    EXPECT_EQ(eingebauteZTVA()[4].ztvtVorschrift, "ZTVT - StB 95 (Asphaltoberbau)");
}
