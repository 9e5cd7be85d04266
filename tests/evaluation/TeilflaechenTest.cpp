/*
 * Tests partial areas for deductions. teilflaecheAbleiten fills the area and count texts of one
 * deduction position, and the area of each deduction line below its limit, in one of three ways:
 * from entered areas, derived from the whole lot, or cleared when the position is switched off.
 * schichtAktiviert and zeileOhneTeilflaeche check the input before it is confirmed and show a
 * message through the messenger when a check fails.
 */
#include "evaluation/Teilflaechen.h"

#include "evaluation/Abzugspositionen.h"
#include "evaluation/Abzugsrechnung.h"
#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::ScriptedMessenger;
using tessarin::test::SpeicherQuelle;

TEST(Teilflaechen, EnteredDerivedAndSwitchedOff) {
    // 40 DS values, two of them below the limit 3.00.
    SpeicherQuelle quelle;
    // The first two DS values, 2.8, lie below the limit 3.00 and so become the two deduction
    // lines.
    for (int i = 0; i < 40; ++i)
        quelle.messpunkt(i + 1, 1.0f + 0.0125f * i, {.DS = i < 2 ? 2.8f : 4.0f, .BS = 4.0f, .TS1 = 10.0f});
    quelle.punkte[0].Flaeche_DS = 12.5f;
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));

    struct Fall {
        const char* name;
        bool ein, errechnet;
        const char *flaeche, *anzahl, *ersteZeile, *zweiteZeile;
    };
    const Fall faelle[] = {
        // Entered: a line without area takes the common partial area, an entered one stays.
        {"entered", true, false, "25.00", "", "12.50", "25.00"},
        {"derived", true, true, "30.00", "40", "30.00", "30.00"},
        {"switched off", false, true, "", "", "", ""},
    };
    for (const Fall& fall : faelle) {
        Abzugsrechnung rechnung(a);
        rechnung.zeilenBilden(quelle.punktliste(a.bauleistung()));
        auto& zeilen = rechnung.abzugszeilen();
        ASSERT_EQ(zeilen.size(), 2u);
        // The second line's area is cleared so it has to take the common partial area.
        zeilen[1].Flaeche[kPosDS].clear();
        CAbzugsberechnung record;
        record.Teilflaeche_berechnen = fall.errechnet;
        record.Teilflaeche_GesamtesLos = 25.0f;
        record.Flaeche_GesamtesLos = 1200.0f;
        Teilflaechen texte;
        teilflaecheAbleiten(kPosDS, fall.ein, record, a, texte, zeilen);
        EXPECT_EQ(texte.flaeche[kPosDS], fall.flaeche) << fall.name;
        EXPECT_EQ(texte.anzahl[kPosDS], fall.anzahl) << fall.name;
        EXPECT_EQ(zeilen[0].Flaeche[kPosDS], fall.ersteZeile) << fall.name;
        EXPECT_EQ(zeilen[1].Flaeche[kPosDS], fall.zweiteZeile) << fall.name;
        // The lines are not below the binder limit, so they have no binder area.
        teilflaecheAbleiten(kPosBS, true, record, a, texte, zeilen);
        EXPECT_EQ(zeilen[0].Flaeche[kPosBS], "") << fall.name;
    }
}

TEST(Teilflaechen, ConfirmingNeedsALayerAndEveryArea) {
    ScriptedMessenger messenger;
    std::array<bool, kAbzugspositionen> ein{};
    // With no layer switched on the check fails and shows the first message.
    EXPECT_FALSE(schichtAktiviert(ein, messenger));
    ein[kPosDS] = true;
    EXPECT_TRUE(schichtAktiviert(ein, messenger));

    std::vector<CAbrechnungszeile> zeilen(3);
    for (CAbrechnungszeile& zeile : zeilen) {
        zeile.unter_Grenzdicke[kPosDS] = true;
        zeile.Flaeche[kPosDS] = "12.50";
    }
    zeilen[2].Flaeche[kPosDS].clear();
    zeilen[1].unter_Grenzdicke[kPosTS1] = true; // TS1 is switched off, its area does not matter
    EXPECT_EQ(zeileOhneTeilflaeche(ein, zeilen, messenger), 2);
    ein[kPosDS] = false;
    ein[kPosBS] = true;
    // No line is below the binder limit, so no line is missing an area and -1 is returned.
    EXPECT_EQ(zeileOhneTeilflaeche(ein, zeilen, messenger), -1);

    // Only the two failing checks showed a message; the passing ones showed nothing.
    ASSERT_EQ(messenger.shown().size(), 2u);
    EXPECT_EQ(messenger.shown()[0].text, "Es muss mindestens eine Schicht aktiviert sein!");
    EXPECT_EQ(messenger.shown()[1].text,
              "Alle aktivierten Eingabefelder für die Teilflächen\nder Einzelwerte müssen gefüllt sein!\n");
    EXPECT_EQ(messenger.shown()[1].icon, Icon::Warning);
}
