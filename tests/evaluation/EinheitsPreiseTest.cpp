/*
 * Tests CEinheitsPreise, which takes the offered prices from a CAbzugsberechnung record and the
 * target and billing thickness texts from a CAuswertung. After berechnen, aep(p) and ep(p) give
 * the offered price and the unit price as text for each deduction position.
 */
#include "evaluation/Abzugspositionen.h"
#include "evaluation/CEinheitsPreise.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

// Targets and billing thicknesses as the compensation leaves them: the surface course 0.20 cm
// short, everything else on target, no TS2 price.
CAuswertung abgerechnet() {
    // Only the target and billing thickness texts are filled; the prices read nothing else from
    // the evaluation.
    CAuswertung a;
    const struct {
        int spalte;
        const char *soll, *abrechnung;
    } spalten[] = {{kSpalteTS1, "10.0", "10.00"},
                   {kSpalteBS, "4.0", "4.00"},
                   {kSpalteDS, "4.0", "3.80"},
                   {kSpalteDecke, "8.0", "7.20"},
                   {kSpalteDeckePlusTS, "18.0", "17.20"},
                   {kSpalteTS2, "8.0", "8.00"}};
    for (const auto& s : spalten) {
        a.spalte(s.spalte).Solldicke = s.soll;
        a.spalte(s.spalte).Abrechnungsdicke = s.abrechnung;
    }
    return a;
}

} // namespace

TEST(EinheitsPreise, OfferedPricesScaledByBillingThickness) {
    using Texte = std::array<std::string, kAbzugspositionen>; // TS1, BS, DS, Decke, Decke + TS, TS2
    struct Fall {
        const char* name;
        bool epBerechnen, einzelDecke;
        Texte aep, ep;
    };
    // Unscaled case: DS 3.80 / 4.0 × 15.00 = 14.25. Decke is then 12.00 + 14.25 = 26.25, and Decke
    // + TS is 20.00 + 26.25 = 46.25. The offered sums are 12 + 15 = 27 and 20 + 27 = 47.
    const Fall faelle[] = {
        {"summed EPs of the layers",
         false,
         true,
         {"20.00", "12.00", "15.00", "27.00", "47.00", ""},
         {"20.00", "12.00", "14.25", "26.25", "46.25", ""}},
        // Decke: 7.20 / 8.0 x 27.00 = 24.30
        {"scaled summed AEP",
         true,
         true,
         {"20.00", "12.00", "15.00", "27.00", "47.00", ""},
         {"20.00", "12.00", "14.25", "24.30", "44.91", ""}},
        // Decke has an offered price only while its single values are deducted.
        {"without Decke",
         false,
         false,
         {"20.00", "12.00", "15.00", "", "47.00", ""},
         {"20.00", "12.00", "14.25", "", "46.25", ""}},
    };
    const CAuswertung a = abgerechnet();
    for (const Fall& fall : faelle) {
        CAbzugsberechnung record;
        // A TS2 price of 0 leaves both TS2 texts empty, even though TS2 has a target.
        record.AEP_TS = 20.0f, record.AEP_TS2 = 0.0f, record.AEP_BS = 12.0f, record.AEP_DS = 15.0f;
        record.EP_berechnen = fall.epBerechnen;
        record.Einzel_Decke = fall.einzelDecke;
        CEinheitsPreise preise(record, a);
        preise.berechnen();
        for (int p = 0; p < kAbzugspositionen; ++p) {
            EXPECT_EQ(preise.aep(p), fall.aep[p]) << fall.name << " " << p;
            EXPECT_EQ(preise.ep(p), fall.ep[p]) << fall.name << " " << p;
        }
    }
}

TEST(EinheitsPreise, NoPriceWithoutTarget) {
    CAuswertung a = abgerechnet();
    // Without a target the unit price cannot be scaled and stays empty, while the offered price is
    // still shown.
    a.spalte(kSpalteDS).Solldicke.clear();
    CAbzugsberechnung record;
    record.AEP_DS = 15.0f;
    CEinheitsPreise preise(record, a);
    preise.berechnen();
    EXPECT_EQ(preise.aep(kPosDS), "15.00");
    EXPECT_EQ(preise.ep(kPosDS), "");
}
