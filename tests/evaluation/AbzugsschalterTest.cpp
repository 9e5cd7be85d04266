/*
 * Checks which layer switches the deduction wizard offers on its total-area and partial-area
 * pages: each case builds a CBauleistung, asks schichtschalter for both pages and compares every
 * position's state with an expected table.
 */
#include "evaluation/Abzugsschalter.h"

#include "evaluation/Abzugspositionen.h"

#include <gtest/gtest.h>

using namespace tessarin;

TEST(Abzugsschalter, WhichLayersEachPageOffers) {
    // Per position TS1, BS, DS, Decke, Decke + TS, TS2: 0 unusable, 1 usable but off, 2 on.
    using Stufen = std::array<int, kAbzugspositionen>;
    struct Fall {
        const char* name;
        int16_t deckschicht;
        int32_t spAuswertung, flags;
        bool eingebaut;
        Stufen gesamtflaechen, teilflaechen;
    };
    const Fall faelle[] = {
        {"user edition", 12, kSpKeine, 0, false, {2, 2, 2, 2, 0, 0}, {2, 2, 2, 2, 2, 0}},
        {"built-in ZTV Asphalt", 12, kSpKeine, 0, true, {2, 2, 2, 2, 0, 0}, {2, 1, 2, 2, 2, 0}},
        {"Sachsen-Anhalt", 12, kSpSachsenAnhalt, 0, false, {2, 0, 2, 2, 0, 0}, {2, 0, 2, 2, 2, 0}},
        {"two stages",
         12,
         kSpKeine,
         kFlagZweistufigErsteBaustufe,
         false,
         {2, 2, 2, 0, 0, 0},
         {2, 2, 2, 0, 2, 0}},
        {"thin surface DSK", 34, kSpKeine, 0, false, {2, 2, 2, 2, 0, 0}, {2, 2, 0, 2, 2, 0}},
    };
    for (const Fall& fall : faelle) {
        CBauleistung bl;
        // Binder and base course stay the same in every case, so only the surface course,
        // SpAuswertung, the flags and the built-in flag make the tables differ.
        bl.Deckschicht_ID = fall.deckschicht, bl.Binderschicht_ID = 3, bl.Tragschicht_ID = 4;
        bl.SpAuswertung = fall.spAuswertung;
        bl.Flags = fall.flags;
        const auto stufen = [&](Abzugsseite seite) {
            Stufen s{};
            const auto schalter = schichtschalter(bl, seite, fall.eingebaut);
            for (int p = 0; p < kAbzugspositionen; ++p)
                s[p] = schalter[p].ein ? 2 : schalter[p].aktivierbar ? 1 : 0;
            return s;
        };
        EXPECT_EQ(stufen(Abzugsseite::Gesamtflaechen), fall.gesamtflaechen) << fall.name;
        EXPECT_EQ(stufen(Abzugsseite::Teilflaechen), fall.teilflaechen) << fall.name;
    }
}
