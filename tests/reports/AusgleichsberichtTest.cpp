// The compensation printout ("Ermittlung der Abrechnungsdicke") on a recording canvas.
#include "evaluation/Auswertungsstand.h"
#include "reports/A4Seite.h"
#include "reports/AusgleichSeite.h"
#include "reports/CDruck.h"
#include "reports/Testbaustelle.h"
#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Label, target, mean, over-thickness, under-thickness and billing thickness of one table row.
using Zeile = std::vector<std::string>;

// Fixture that is its own Auswertungsstand: auswertungsstandBilden fills the inherited auswertung
// and ausgleich from the in-memory source, and seite() draws the compensation page from them. This
// lets tests change ausgleich between building and drawing.
class Ausgleichsbericht : public ::testing::Test, protected Auswertungsstand {
protected:
    // The in-memory work item (DS 4.0, BS 4.0, TS1 10.0) with two points of these thicknesses.
    void punkte(Dicken dicken) {
        // Running numbers 1 and 2 at stations 1.0 and 1.025 with equal thicknesses make each
        // layer's mean equal to the given value; for example, DS 4.6 gives a mean of 4,60.
        quelle.messpunkt(1, 1.0f, dicken);
        quelle.messpunkt(2, 1.025f, dicken);
    }
    void einrichten() {
        // Must run after every change to quelle, and a later call rebuilds the whole state. An
        // ASSERT inside a void helper returns only from the helper, so a failed build lets the
        // calling test go on.
        ASSERT_TRUE(
            auswertungsstandBilden(quelle, messenger, 1, std::nullopt, *this, Auswertungsumfang::OhneAbzug));
    }

    RecordingCanvas seite() {
        // The canvas uses tenth millimetres on A4. The grid is read after drawing, so it matches
        // what ausgleichSeiteZeichnen laid out.
        RecordingCanvas canvas(Units::TenthMm);
        Druckumgebung umgebung(einstellungen, messenger);
        CDruck druck(canvas, umgebung, kopf);
        ausgleichSeiteZeichnen(druck, auswertung, ausgleich, kA4Zehntel);
        c = druck.columns();
        l = druck.lines();
        g = druck.g();
        h = g.lineHeight;
        w = druck.columnWidth();
        return canvas;
    }

    // The texts of table row i (0 is the first), in drawing order.
    Zeile zeile(const RecordingCanvas& canvas, int i) const {
        Zeile texte;
        for (const auto& t : canvas.texts)
            if (t.at.y == l[20 + 2 * i] - h / 2)
                texte.push_back(t.text);
        return texte;
    }
    // A drawn but blank row yields six empty strings, one per column, while a row not drawn at all
    // yields an empty vector, so the asserts can tell the two apart.
    static const Zeile& leer() {
        static const Zeile z(6, "");
        return z;
    }

    SpeicherQuelle quelle;
    ScriptedMessenger messenger;
    Druckeinstellungen einstellungen;
    Kopfdaten kopf;
    CTabulatorArray c, l;
    Seitengeometrie g;
    int h = 0, w = 0;
};

} // namespace

TEST_F(Ausgleichsbericht, TitlesTableHeadAndColumns) {
    quelle.bauleistung.autom_Berechnung = true;
    // With targets of 4.0 for DS and BS, DS measures 4.6 (0,60 over) and BS 3.7 (0,30 under).
    punkte({.DS = 4.6f, .BS = 3.7f, .TS1 = 10.0f});
    einrichten();
    RecordingCanvas canvas = seite();
    // The page holds 63 lines: with 43 units each, yBottom lies 63 * 43 = 2709 units below yTop.
    EXPECT_EQ(g.yBottom, g.yTop - 63 * 43);
    const auto& titel = einmal(canvas, "Ermittlung der Abrechnungsdicke");
    EXPECT_EQ(titel.at, (Point{g.xMid, l[10]}));
    EXPECT_EQ(titel.style.font.height, fontHeight(Units::TenthMm, 16));
    EXPECT_EQ(titel.style.font.weight, 700);
    EXPECT_EQ(einmal(canvas, auswertung.kopf().Vorschriftentext).at, (Point{g.xMid, l[12] + h / 3}));
    EXPECT_EQ(einmal(canvas, "Mischgut").at, (Point{c[1], l[16] - h / 2}));
    // Head texts are placed at fractions of a column width past a tab; Solldicke, for example,
    // stands five eighths of a column after c[2].
    EXPECT_EQ(einmal(canvas, "Solldicke").at, (Point{c[2] + 5 * w / 8, l[16] - h / 2}));
    EXPECT_EQ(einmal(canvas, "Istdicke").at, (Point{c[3] + 7 * w / 8, l[16] - h / 2}));
    EXPECT_EQ(einmal(canvas, "Mehr- oder Minderdicke").at, (Point{c[5] + 3 * w / 4, l[16] - h / 2}));
    EXPECT_EQ(einmal(canvas, "Abrechnungsdicke").at, (Point{c[8], l[16] - h / 2}));
    EXPECT_EQ(einmal(canvas, "(arithm. Mittel)").at, (Point{c[3] + 7 * w / 8, l[18] + 2 * (h / 6)}));
    // Five columns carry a [cm] unit head.
    EXPECT_EQ(canvas.find("[cm]").size(), 5u);
    EXPECT_EQ(einmal(canvas, "Mischgut").style.font.height, fontHeight(Units::TenthMm, 12));

    // DS gave 0.30 to BS and was cut at 4.20; BS was short by 0.30.
    EXPECT_EQ(zeile(canvas, 0), (Zeile{"Deckschicht", "4,0", "4,60", "0,60", "", "4,20"}));
    EXPECT_EQ(zeile(canvas, 1), (Zeile{"Binderschicht", "4,0", "3,70", "", "0,30", "4,00"}));
    EXPECT_EQ(zeile(canvas, 2), (Zeile{"Tragschicht", "10,0", "10,00", "", "", "10,00"}));
    const auto* binder = canvas.only("Binderschicht");
    ASSERT_TRUE(binder);
    EXPECT_EQ(binder->at.x, c[1]);
    EXPECT_EQ(binder->style.align, Align::Centre);
    // Under-thickness is drawn three eighths into column 6 and over-thickness an eighth into
    // column 5, so the two difference columns can be told apart by x.
    EXPECT_EQ(canvas.find("0,30")[0]->at.x, c[6] + 3 * w / 8);
    EXPECT_EQ(canvas.find("0,60")[0]->at.x, c[5] + w / 8);

    // The protocol lines are the remarks, in pairs three lines apart.
    EXPECT_EQ(einmal(canvas, "Bemerkungen:    ").at, (Point{c[2], l[36]}));
    EXPECT_EQ(einmal(canvas, "Bemerkungen:    ").style.align, Align::Right);
    // s, a sixth of a line, is the lift of each protocol text above its writing line.
    const int s = h / 6;
    const std::vector<std::string>& protokoll = ausgleich.protokoll();
    ASSERT_EQ(protokoll.size(), 3u);
    EXPECT_EQ(einmal(canvas, protokoll[0]).at, (Point{c[2] + w / 10, l[36] + s}));
    EXPECT_EQ(einmal(canvas, protokoll[1]).at, (Point{c[2] + w / 10, l[37] + s - h / 2}));
    EXPECT_EQ(einmal(canvas, protokoll[2]).at, (Point{c[2] + w / 10, l[39] + s}));
    // Dotted lines from c[2] to c[9] are the writing lines of the remarks; 12 of them are drawn
    // with three protocol entries.
    int schreiblinien = 0;
    for (const auto& linie : canvas.lines)
        schreiblinien += linie.pen.style == PenStyle::Dot && linie.from.x == c[2] && linie.to.x == c[9];
    EXPECT_EQ(schreiblinien, 12);
}

TEST_F(Ausgleichsbericht, WithoutBinderAndSecondBaseCourseTheRowsCloseUp) {
    quelle.bauleistung.autom_Berechnung = true;
    quelle.bauleistung.Binderschicht_ID = 0;
    quelle.bauleistung.Soll_Abi1 = 0;
    // There is no binder and no target for it. DS 4.4 is 0,40 over and TS1 9.5 is 0,50 under, so
    // the 0,40 is handed down: TS billing is 9.5 + 0.4 = 9,90 and DS billing is 4,00.
    punkte({.DS = 4.4f, .TS1 = 9.5f});
    einrichten();
    RecordingCanvas canvas = seite();
    EXPECT_FALSE(canvas.drew("Binderschicht"));
    // Without a base course 2 the base course carries no number; DS makes it up directly.
    EXPECT_EQ(zeile(canvas, 0), (Zeile{"Deckschicht", "4,0", "4,40", "0,40", "", "4,00"}));
    EXPECT_EQ(zeile(canvas, 1), (Zeile{"Tragschicht", "10,0", "9,50", "", "0,50", "9,90"}));
    // The second row entered by hand is drawn, empty, in the next slot; nothing below it.
    EXPECT_EQ(zeile(canvas, 2), leer());
    EXPECT_EQ(zeile(canvas, 3), Zeile{});
}

TEST_F(Ausgleichsbericht, BaseCourseLabelsFollowTheKindOfTheirMix) {
    quelle.bauleistung.autom_Berechnung = true;
    quelle.bauleistung.Binderschicht_ID = 0;
    quelle.bauleistung.Soll_Abi1 = 0;
    quelle.bauleistung.Tragschicht2_ID = 2; // TDS, a combined base and surface course
    quelle.bauleistung.Soll_Tragschicht2 = 6.0f;
    // DS and both base courses are on target; only the labels are checked, with base course 2 in
    // row 1 and base course 1 in row 2.
    punkte({.DS = 4.0f, .TS2 = 6.0f, .TS1 = 10.0f});
    einrichten();
    RecordingCanvas canvas = seite();
    // Base course 2 comes first, from the top.
    EXPECT_EQ(zeile(canvas, 1)[0], "Tragdeckschicht 2");
    EXPECT_EQ(zeile(canvas, 2)[0], "Tragschicht 1");
}

TEST_F(Ausgleichsbericht, ZeroOverThicknessPrintsNothingButTheFoundationShowsItsSign) {
    quelle.bauleistung.autom_Berechnung = true;
    // Fundschicht_ID 1 with a 20.0 target, measured on target, switches on the foundation layer as
    // the fourth row.
    quelle.bauleistung.Fundschicht_ID = 1;
    quelle.bauleistung.Soll_Fundschicht = 20.0f;
    punkte({.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f, .FS = 20.0f});
    einrichten();
    ASSERT_TRUE(ausgleich.schicht(kAusglFS).vorhanden);
    // A difference below zero can only have come from outside the computation; it is printed
    // as it is.
    ausgleich.schicht(kAusglFS).Mehrdicke = -0.25;
    // seite() draws straight from the changed ausgleich; calling einrichten again would rebuild
    // the state and overwrite the value.
    RecordingCanvas canvas = seite();
    EXPECT_EQ(zeile(canvas, 0), (Zeile{"Deckschicht", "4,0", "4,00", "", "", "4,00"}));
    EXPECT_EQ(zeile(canvas, 1), (Zeile{"Binderschicht", "4,0", "4,00", "", "", "4,00"}));
    EXPECT_EQ(zeile(canvas, 2), (Zeile{"Tragschicht", "10,0", "10,00", "", "", "10,00"}));
    EXPECT_EQ(zeile(canvas, 3), (Zeile{"Fundationssch.", "20,0", "20,00", "-0,25", "", "20,00"}));
    // Like any over-thickness, -0,25 stands an eighth into column 5.
    EXPECT_EQ(einmal(canvas, "-0,25").at.x, c[5] + w / 8);

    // Rows 1 to 4 hide a difference below zero like one of zero.
    ausgleich.schicht(kAusglDS).Mehrdicke = -0.25;
    // Again no rebuild, so the hand-set DS value reaches the drawing.
    EXPECT_EQ(zeile(seite(), 0), (Zeile{"Deckschicht", "4,0", "4,00", "", "", "4,00"}));
}

TEST_F(Ausgleichsbericht, TheFirstRowByHandGoesWhenEmptyTheSecondStaysEvenWhenEmpty) {
    // Manual mode: the rows entered by hand come from the work item; OB2 is the first row.
    quelle.bauleistung.autom_Berechnung = false;
    // In manual mode the billing thicknesses come from the AD_ fields.
    quelle.bauleistung.AD_Deckschicht = 4.0f;
    quelle.bauleistung.AD_Abi1 = 4.0f;
    quelle.bauleistung.AD_Tragschicht = 10.0f;
    quelle.bauleistung.Name_OB1 = "Sonderschicht";
    quelle.bauleistung.Soll_OB1 = 2.0f;
    quelle.bauleistung.Ist_OB1 = 1.8f;
    // The extra row takes its name, target, actual and billing values from the OB1 fields: 2.0 -
    // 1.8 gives 0,20 under, and billing is 1,80.
    quelle.bauleistung.AD_OB1 = 1.8f;
    punkte({.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f});
    einrichten();
    RecordingCanvas canvas = seite();
    EXPECT_EQ(zeile(canvas, 3), (Zeile{"Sonderschicht", "2,0", "1,80", "", "0,20", "1,80"}));
    // Nothing is drawn below the extra row.
    EXPECT_EQ(zeile(canvas, 4), Zeile{});

    // A first row with only a target is drawn, and the empty second one after it.
    quelle.bauleistung.Name_OB1.clear();
    // All OB1 values are cleared and only an OB2 target is set; einrichten rebuilds from the
    // changed work item.
    quelle.bauleistung.Soll_OB1 = quelle.bauleistung.Ist_OB1 = quelle.bauleistung.AD_OB1 = 0;
    quelle.bauleistung.Soll_OB2 = 3.0f;
    einrichten();
    canvas = seite();
    // A row with only a target prints that target and leaves every other cell blank.
    EXPECT_EQ(zeile(canvas, 3), (Zeile{"", "3,0", "", "", "", ""}));
    EXPECT_EQ(zeile(canvas, 4), leer());
    EXPECT_EQ(zeile(canvas, 5), Zeile{});
}

TEST_F(Ausgleichsbericht, SubtitleAndLegendFollowTheCompensationMode) {
    const char* naechste =
        "(Ausgleich der Minderdicke mit der Mehrdicke der unmittelbar darüberliegenden Schicht)";
    const char* alle = "(Ausgleich der Minderdicke mit der Mehrdicke aller darüberliegender Schichten)";
    const char* legendeNaechste =
        "der Abzugsberechnung die Mehreinbaudicke der unmittelbar darüberliegenden Schicht";
    const char* legendeAlle = "der Abzugsberechnung die Mehreinbaudicken aller darüberliegenden Schichten";
    punkte({.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f});

    // Ausgleich_nur1Schicht chooses between the two subtitle and legend texts, and the state is
    // rebuilt after each change of the flag.
    quelle.bauleistung.Ausgleich_nur1Schicht = true;
    einrichten();
    RecordingCanvas canvas = seite();
    // The subtitle is centred on l[13]. The legend lines l[55] to l[57] start at c[2], and
    // "Legende:" is placed at the same point as the first of them.
    EXPECT_EQ(einmal(canvas, naechste).at, (Point{g.xMid, l[13]}));
    EXPECT_FALSE(canvas.drew(alle));
    EXPECT_EQ(
        einmal(canvas, "Zum Ausgleich von Minderdicken einer Schicht wird an den Messstellen im Rahmen").at,
        (Point{c[2], l[55]}));
    EXPECT_EQ(einmal(canvas, legendeNaechste).at, (Point{c[2], l[56]}));
    EXPECT_EQ(einmal(canvas, legendeNaechste).style.font.height, fontHeight(Units::TenthMm, 11));
    EXPECT_EQ(einmal(canvas, "unbegrenzt berücksichtigt.").at, (Point{c[2], l[57]}));
    EXPECT_EQ(einmal(canvas, "Legende:    ").at, (Point{c[2], l[55]}));

    quelle.bauleistung.Ausgleich_nur1Schicht = false;
    einrichten();
    canvas = seite();
    EXPECT_TRUE(canvas.drew(alle));
    EXPECT_FALSE(canvas.drew(naechste));
    EXPECT_TRUE(
        canvas.drew("Zum Ausgleich von Minderdicken einer Schicht werden an den Messstellen im Rahmen"));
    EXPECT_TRUE(canvas.drew(legendeAlle));
    EXPECT_TRUE(canvas.drew("unbegrenzt berücksichtigt."));

    // Sachsen-Anhalt always compensates with every layer above, and the page says so.
    quelle.bauleistung.Ausgleich_nur1Schicht = true;
    quelle.bauleistung.SpAuswertung = kSpSachsenAnhalt;
    einrichten();
    canvas = seite();
    // Sachsen-Anhalt prints the all-layers texts even with the flag still true.
    EXPECT_TRUE(canvas.drew(alle));
    EXPECT_TRUE(canvas.drew(legendeAlle));
}

TEST_F(Ausgleichsbericht, SignaturesWithPlaceDateAndTheirOptions) {
    // AD_Ort supplies the place in the place/date text; the three labels share line l[58].
    quelle.bauleistung.AD_Ort = "Kleinstadt";
    punkte({.DS = 4.0f, .BS = 4.0f, .TS1 = 10.0f});
    einrichten();
    RecordingCanvas canvas = seite();
    EXPECT_EQ(einmal(canvas, "Aufgestellt AN:").at, (Point{c[1], l[58]}));
    EXPECT_EQ(einmal(canvas, "Ort / Datum:").at, (Point{c[4] + w / 2, l[58]}));
    EXPECT_EQ(einmal(canvas, "Geprüft AG:").at, (Point{c[8] - w / 4, l[58]}));
    EXPECT_EQ(einmal(canvas, "Geprüft AG:").style.font.height, fontHeight(Units::TenthMm, 12));
    const auto& ortDatum = einmal(canvas, "Kleinstadt, den 01.01.2000");
    // Place/date stands two lines plus 2 units above yBottom in weight 400, while the labels use
    // size 12.
    EXPECT_EQ(ortDatum.at, (Point{c[4] + w / 2, g.yBottom + 2 * h + 2}));
    EXPECT_EQ(ortDatum.style.font.weight, 400);
    // Signature lines lie h / 1.8 above yBottom, truncated to int; if h is 43, 23.9 becomes 23.
    const int y = g.yBottom + static_cast<int>(h / 1.8);
    auto signaturlinien = [&](const RecordingCanvas& cv) {
        int n = 0;
        for (const auto& linie : cv.lines)
            n += linie.pen.style == PenStyle::Dot && linie.from.y == y;
        return n;
    };
    EXPECT_EQ(signaturlinien(canvas), 3);

    // With both signature options on, those two labels go, but the place/date label and its dotted
    // line stay, so one dotted line remains.
    einstellungen.optionen.ohneAufgestelltAN = true;
    einstellungen.optionen.ohneGeprueftAG = true;
    canvas = seite();
    EXPECT_FALSE(canvas.drew("Aufgestellt AN:"));
    EXPECT_FALSE(canvas.drew("Geprüft AG:"));
    EXPECT_TRUE(canvas.drew("Ort / Datum:"));
    EXPECT_EQ(signaturlinien(canvas), 1);
}
