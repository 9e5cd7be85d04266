// The deduction printout on a recording canvas: page 1 and the single-value pages.
#include "core/model/NumberText.h"
#include "evaluation/Abzugslauf.h"
#include "evaluation/ReadBack.h"
#include "reports/A4Seite.h"
#include "reports/AbzugSeite.h"
#include "reports/Testbaustelle.h"
#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

// The in-memory work item: DS 4.0 (single-value limit 3.00, billing limit 3.40), BS 4.0,
// TS1 10.0 (single-value limit 7.50), on the built-in ZTV Asphalt, compensated automatically.

namespace {

using Texte = std::vector<std::string>;

CAbzugsberechnung deckschichtAbzug() {
    CAbzugsberechnung record;
    record.AEP_DS = 10.0f;
    record.Einzel_DS = record.Mittel_DS = true;
    record.Flaeche_DS = 12.5f;
    return record;
}

class Abzugsbericht : public ::testing::Test, protected Abzugslauf {
protected:
    // A point whose DS, BS and TS1 are these, standing for 12.5 m² of every layer.
    void punkt(float ds, float bs, float ts1) {
        const float lfdNr = static_cast<float>(quelle.punkte.size() + 1);
        quelle.messpunkt(lfdNr, 1.0f + 0.01f * lfdNr, {.DS = ds, .BS = bs, .TS1 = ts1});
        quelle.punkte.back().Flaeche_DS = quelle.punkte.back().Flaeche_TS = 12.5f;
    }
    void rechnen(CAbzugsberechnung record) { Abzugslauf::rechnen(quelle, record); }

    RecordingCanvas seite(int n) {
        RecordingCanvas canvas(Units::TenthMm);
        Druckumgebung umgebung(einstellungen, messenger);
        CDruck druck(canvas, umgebung, kopf);
        const AbzugDruckdaten daten{auswertung, *abzug, "EUR"};
        abzugSeiteZeichnen(druck, daten, kA4Zehntel, n, abzugDruckseiten(*abzug));
        c = druck.columns();
        l = druck.lines();
        g = druck.g();
        h = g.lineHeight;
        w = druck.columnWidth();
        k = (l[14] - l[63]) / 54 - 1;
        x0 = g.xLeft + w / 6;
        return canvas;
    }

    // Everything drawn with its top at y, in drawing order.
    static Texte bei(const RecordingCanvas& canvas, int y) {
        Texte texte;
        for (const auto& t : canvas.texts)
            if (t.at.y == y)
                texte.push_back(t.text);
        return texte;
    }
    // Page 1: the top lines of the three sections and their rows.
    int preisOben() const { return l[14] - 2 * k; }
    int mittelOben() const { return preisOben() - 17 * k; }
    int gesamtOben() const { return mittelOben() - 15 * k; }
    int zeile(int oben, double erste, int i) const { return oben - static_cast<int>(erste * k) - 2 * k * i; }
    // Single-value pages: the top of text line z below the head.
    int listenzeile(int z) const { return l[14] - z * h; }

    SpeicherQuelle quelle;
    ScriptedMessenger messenger;
    Druckeinstellungen einstellungen;
    Kopfdaten kopf;
    CTabulatorArray c, l;
    Seitengeometrie g;
    int h = 0, w = 0, k = 0, x0 = 0;
};

} // namespace

TEST_F(Abzugsbericht, PageOneWithUnitPricesMeanValuesAndTheTotal) {
    // DS 2.80 and 3.60: mean 3.20, 0.20 below the billing limit, and one single value 0.20 below
    // its limit; both deduct 0.20 / 4.0 * 3.75 * 8.00 * 12.50 = 18.75.
    punkt(2.8f, 4.0f, 10.0f);
    punkt(3.6f, 4.0f, 10.0f);
    rechnen(deckschichtAbzug());
    ASSERT_EQ(rechnung().einzelabzug(kPosDS), "18.75");
    EXPECT_EQ(abzugDruckseiten(*abzug), 2);
    RecordingCanvas canvas = seite(1);

    EXPECT_EQ(k, 38);
    const auto& blatt = einmal(canvas, "Blatt-Nr.: 1 von 2");
    EXPECT_EQ(blatt.at, (Point{c[8], l[3]}));
    EXPECT_EQ(blatt.style.font.height, fontHeight(Units::TenthMm, 9));
    const auto& titel = einmal(canvas, "Ermittlung des Abzugs bei Unterschreitung der Einbaudicke");
    EXPECT_EQ(titel.at, (Point{g.xMid, l[10]}));
    EXPECT_EQ(titel.style.font.height, fontHeight(Units::TenthMm, 16));
    EXPECT_EQ(einmal(canvas, auswertung.kopf().Vorschriftentext).at, (Point{g.xMid, l[12] + h / 3}));

    // Unit prices: a title above the section, headings, units and one row per position.
    const int c2 = c[2];
    const int u = (g.xRight - w / 6 - c2) / 8;
    const auto& preise = einmal(canvas, "Ermittlung der Abrechnungseinheitspreise");
    EXPECT_EQ(preise.at, (Point{x0, preisOben() + static_cast<int>(1.4 * k)}));
    EXPECT_EQ(preise.style.font.height, fontHeight(Units::TenthMm, 14));
    EXPECT_EQ(canvas.find("Abrechnungs-")[0]->at, (Point{c2 + u, preisOben() - static_cast<int>(0.1 * k)}));
    EXPECT_EQ(canvas.find("dicke")[0]->at, (Point{c2 + u, preisOben() - static_cast<int>(1.1 * k)}));
    EXPECT_EQ(canvas.find("[EUR]")[0]->at, (Point{c2 + 5 * u, preisOben() - 2 * k}));
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 0)),
              (Texte{"Tragschicht", "10,00", "10,0", "0,00", "0,00"}));
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 1)), (Texte{""})); // no base course 2
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 3)),
              (Texte{"Deckschicht", "3,20", "4,0", "10,00", "8,00"}));
    // Decke and Decke + TS add the prices of their layers: the note mark 2).
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 4)), (Texte{"Decke", " 2)"}));
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 5)), (Texte{"Decke + TS", " 2)"}));
    const auto* ep = canvas.find("8,00")[0];
    EXPECT_EQ(ep->at.x, c2 + 7 * u + u / 4);
    EXPECT_EQ(ep->style.align, Align::Right);

    // The mean values; the row labels of positions deducting by their mean carry the mark 1).
    EXPECT_TRUE(canvas.drew("Ermittlung des Abzugs aufgrund der Mittelwerte"));
    EXPECT_EQ(bei(canvas, zeile(mittelOben(), 3.4, 3)),
              (Texte{"Deckschicht", " 1)", "0,20", "4,0", "3,75", "8,00", "12,50", "18,75"}));
    EXPECT_EQ(bei(canvas, zeile(mittelOben(), 3.4, 2)), (Texte{"Binderschicht"}));

    // The total: equal single and mean deductions, the mean counts; the sum below the table.
    EXPECT_TRUE(canvas.drew("Ermittlung des Gesamtabzuges"));
    EXPECT_EQ(bei(canvas, gesamtOben() - 3 * k), (Texte{"1", "2", "3", "4"}));
    EXPECT_EQ(bei(canvas, zeile(gesamtOben(), 4.6, 3)),
              (Texte{"Deckschicht", " 1)", "18,75", "18,75", "18,75"}));
    EXPECT_EQ(bei(canvas, zeile(gesamtOben(), 4.6, 1)), (Texte{""}));
    EXPECT_EQ(bei(canvas, zeile(gesamtOben(), 4.6, 6)), (Texte{"Gesamtabzug", "18,75"}));
    EXPECT_TRUE(canvas.drew("1)  = Schicht(enpaket) wurde in der Abzugsberechnung berücksichtigt"));
    EXPECT_TRUE(canvas.drew("2)  = Berechnung des EP durch Summierung der EP der Einzelschichten"));
    EXPECT_FALSE(canvas.drew("Es gibt keinen Abzug durch Unterschreitung der Einbaudicke"));
}

TEST_F(Abzugsbericht, EqualSingleAndMeanDeductionsPrintTheMeanInColumnFour) {
    const std::string einzel = "18.75", mittel = "18.75", mehr = "18.76";
    EXPECT_EQ(&abzugMaximum(einzel, mittel), &mittel);
    EXPECT_EQ(&abzugMaximum(mehr, mittel), &mehr);
    EXPECT_EQ(&abzugMaximum(einzel, mehr), &mehr);
    const std::string nichts;
    EXPECT_EQ(&abzugMaximum(nichts, nichts) == &nichts, true);
}

TEST_F(Abzugsbericht, WithPricesComputedFromTheSummedOfferTheGroupsShowTheirThicknesses) {
    punkt(2.8f, 4.0f, 10.0f);
    punkt(3.6f, 4.0f, 10.0f);
    CAbzugsberechnung record = deckschichtAbzug();
    record.AEP_BS = 12.0f;
    record.AEP_TS = 20.0f;
    record.Einzel_Decke = true;
    record.EP_berechnen = true;
    rechnen(record);
    RecordingCanvas canvas = seite(1);
    // Decke 7.20 of 8.0 times the summed offer 22.00; Decke + TS 17.20 of 18.0 times 42.00.
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 4)), (Texte{"Decke", "7,20", "8,0", "22,00", "19,80"}));
    EXPECT_EQ(bei(canvas, zeile(preisOben(), 3.4, 5)),
              (Texte{"Decke + TS", "17,20", "18,0", "42,00", "40,13"}));
    EXPECT_FALSE(canvas.drew("2)  = Berechnung des EP durch Summierung der EP der Einzelschichten"));
}

TEST_F(Abzugsbericht, NoDeductionGivesTheSentenceAndOnePage) {
    punkt(4.0f, 4.0f, 10.0f);
    punkt(4.2f, 4.0f, 10.0f);
    rechnen(deckschichtAbzug());
    EXPECT_EQ(abzugDruckseiten(*abzug), 1);
    RecordingCanvas canvas = seite(1);
    EXPECT_TRUE(canvas.drew("Blatt-Nr.: 1 von 1"));
    EXPECT_TRUE(canvas.drew("Ermittlung der Abrechnungseinheitspreise"));
    const int unten = preisOben() - 15 * k;
    const auto& satz = einmal(canvas, "Es gibt keinen Abzug durch Unterschreitung der Einbaudicke");
    EXPECT_EQ(satz.at, (Point{x0, unten - 2 * k}));
    EXPECT_EQ(satz.style.font.height, fontHeight(Units::TenthMm, 14));
    EXPECT_EQ(satz.style.font.weight, 700);
    const auto& hinweis =
        einmal(canvas, "2)  = Berechnung des EP durch Summierung der EP der Einzelschichten");
    EXPECT_EQ(hinweis.style.font.height, fontHeight(Units::TenthMm, 8));
    EXPECT_FALSE(canvas.drew("Ermittlung des Abzugs aufgrund der Mittelwerte"));
    EXPECT_FALSE(canvas.drew("Ermittlung des Gesamtabzuges"));
    EXPECT_FALSE(canvas.drew("Gesamtabzug"));
}

TEST_F(Abzugsbericht, ADeductionListThatDoesNotFitWithItsHeadingAndTwoLinesStartsOnTheNextPage) {
    // 30 TS1 values below their limit, then 10 DS values: the TS1 list ends on line 39, and the
    // 10 lines left are one short of the DS heading and two lines.
    for (int i = 0; i < 30; ++i)
        punkt(4.0f, 4.0f, 7.0f);
    for (int i = 0; i < 10; ++i)
        punkt(2.8f, 4.0f, 10.0f);
    CAbzugsberechnung record = deckschichtAbzug();
    record.AEP_TS = 20.0f;
    record.Einzel_TS = true;
    rechnen(record);
    ASSERT_EQ(rechnung().anzahlAbzugszeilen(kPosTS1), 30);
    ASSERT_EQ(rechnung().anzahlAbzugszeilen(kPosDS), 10);
    EXPECT_EQ(abzugDruckseiten(*abzug), 3);

    RecordingCanvas zweite = seite(2);
    EXPECT_EQ(einmal(zweite, "Blatt-Nr.: 2 von 3").at, (Point{c[8], l[3]}));
    EXPECT_EQ(einmal(zweite, "Ermittlung des Abzugs aufgrund der Einzelwerte").at, (Point{g.xMid, l[10]}));
    const auto& ts = einmal(zweite, "Abzüge Einzelwerte Tragschicht");
    EXPECT_EQ(ts.at, (Point{x0, listenzeile(1)}));
    EXPECT_EQ(ts.style.font.height, fontHeight(Units::TenthMm, 14));
    EXPECT_TRUE(zweite.drew("Summe"));
    EXPECT_FALSE(zweite.drew("Zwischensumme"));
    EXPECT_FALSE(zweite.drew("Abzüge Einzelwerte Deckschicht"));

    RecordingCanvas dritte = seite(3);
    EXPECT_EQ(einmal(dritte, "Abzüge Einzelwerte Deckschicht").at, (Point{x0, listenzeile(1)}));
    EXPECT_FALSE(dritte.drew("Übertrag"));
    EXPECT_TRUE(dritte.drew("Summe"));

    // With one TS1 value fewer the DS list starts on the page with one line and runs on.
    quelle = SpeicherQuelle();
    for (int i = 0; i < 29; ++i)
        punkt(4.0f, 4.0f, 7.0f);
    for (int i = 0; i < 10; ++i)
        punkt(2.8f, 4.0f, 10.0f);
    rechnen(record);
    EXPECT_EQ(abzugDruckseiten(*abzug), 3);
    zweite = seite(2);
    EXPECT_EQ(einmal(zweite, "Abzüge Einzelwerte Deckschicht").at, (Point{x0, listenzeile(38 + 1)}));
    EXPECT_TRUE(zweite.drew("Zwischensumme"));
    dritte = seite(3);
    EXPECT_TRUE(dritte.drew("Abzüge Einzelwerte Deckschicht (Fortsetzung)"));
    EXPECT_TRUE(dritte.drew("Übertrag"));
}

TEST_F(Abzugsbericht, ALineRunningOnGetsSubtotalCarryOverAndTheSum) {
    // 45 DS values of 2.80: 39 lines fit on the first single-value page.
    for (int i = 0; i < 45; ++i)
        punkt(2.8f, 4.0f, 10.0f);
    rechnen(deckschichtAbzug());
    EXPECT_EQ(abzugDruckseiten(*abzug), 3);
    // EP 2.80 / 4.0 * 10.00 = 7.00; every line 0.20 / 4.0 * 3.75 * 7.00 * 12.50 = 16.41.
    const std::string betrag = "16,41";

    RecordingCanvas zweite = seite(2);
    const int w56 = (g.xRight - w / 6 - x0) / 56;
    const int zeilenOben = listenzeile(6);
    const int versatz = h / 10;
    EXPECT_EQ(bei(zweite, zeilenOben - versatz),
              (Texte{"1", "0,20", "4,0", "3,75", "7,00", "12,50", betrag}));
    EXPECT_EQ(zweite.find(betrag).size(), 39u);
    EXPECT_EQ(zweite.find(betrag)[0]->at.x, x0 + 54 * w56);
    EXPECT_EQ(bei(zweite, listenzeile(6 + 39) - versatz), (Texte{"Zwischensumme", "639,99"}));
    EXPECT_FALSE(zweite.drew("Summe"));

    RecordingCanvas dritte = seite(3);
    EXPECT_EQ(einmal(dritte, "Abzüge Einzelwerte Deckschicht (Fortsetzung)").at, (Point{x0, listenzeile(1)}));
    EXPECT_EQ(bei(dritte, listenzeile(6) - versatz), (Texte{"Übertrag", "639,99"}));
    EXPECT_EQ(bei(dritte, listenzeile(7) - versatz)[0], "40");
    EXPECT_EQ(dritte.find(betrag).size(), 6u);
    EXPECT_EQ(bei(dritte, listenzeile(13) - versatz), (Texte{"Summe", "738,45"}));
    EXPECT_EQ(rechnung().einzelabzug(kPosDS), "738.45");
}

TEST_F(Abzugsbericht, ALineNotBelowItsLimitIsNotPrinted) {
    // 2.996 is below the limit 3.00 and so a deduction line, but at two decimals it is 3.00.
    punkt(2.8f, 4.0f, 10.0f);
    punkt(2.996f, 4.0f, 10.0f);
    punkt(2.6f, 4.0f, 10.0f);
    rechnen(deckschichtAbzug());
    ASSERT_EQ(rechnung().anzahlAbzugszeilen(kPosDS), 3);
    ASSERT_DOUBLE_EQ(rechnung().abzugszeile(kPosDS, 2).wert, 3.0);
    RecordingCanvas zweite = seite(2);
    const int versatz = h / 10;
    EXPECT_EQ(bei(zweite, listenzeile(6) - versatz)[0], "1");
    // The third line closes up under the first.
    EXPECT_EQ(bei(zweite, listenzeile(7) - versatz)[0], "3");
    EXPECT_FALSE(zweite.drew("2"));
    const Abzugsauskunft erste = rechnung().abzugszeile(kPosDS, 1);
    const Abzugsauskunft dritte = rechnung().abzugszeile(kPosDS, 3);
    EXPECT_EQ(bei(zweite, listenzeile(8) - versatz)[0], "Summe");
    const double preis = readBack(abzug->preise().ep(kPosDS));
    const double summe = readBack(formatFixed((3.0 - erste.wert) / 4.0 * 3.75 * preis * 12.5, 2)) +
                         readBack(formatFixed((3.0 - dritte.wert) / 4.0 * 3.75 * preis * 12.5, 2));
    EXPECT_EQ(bei(zweite, listenzeile(8) - versatz)[1], withDecimalSeparator(formatFixed(summe, 2), ','));
}

TEST_F(Abzugsbericht, TheCompensatedListShowsWhatEachLayerGave) {
    // TS1 7.0 is below its limit 7.50; the surface course's 0.5 over its target makes it up.
    punkt(4.5f, 4.0f, 7.0f);
    punkt(4.0f, 4.0f, 10.0f);
    CAbzugsberechnung record;
    record.AEP_TS = 20.0f;
    record.Einzel_TS = true;
    rechnen(record);
    ASSERT_EQ(rechnung().anzahlAusgleichszeilen(kPosTS1), 1);
    ASSERT_EQ(rechnung().anzahlAbzugszeilen(kPosTS1), 0);
    EXPECT_EQ(abzugDruckseiten(*abzug), 2);
    // No deduction on page 1, the compensated values all the same on page 2.
    EXPECT_TRUE(seite(1).drew("Es gibt keinen Abzug durch Unterschreitung der Einbaudicke"));

    RecordingCanvas zweite = seite(2);
    const int lx0 = g.xLeft + w / 14;
    const int w47 = (g.xRight - w / 14 - lx0) / 47;
    EXPECT_EQ(einmal(zweite, "Ausgleich Einzelwerte Tragschicht").at, (Point{lx0, listenzeile(1)}));
    const int versatz = h / 10;
    EXPECT_EQ(bei(zweite, listenzeile(6) - versatz), (Texte{"1", "7,0", "", "", "0,5", "7,5", ""}));
    const auto* lfdNr = zweite.find("1").back();
    EXPECT_EQ(lfdNr->at.x, lx0 + static_cast<int>(2.5 * w47) + 3 * w / 24);
    EXPECT_EQ(lfdNr->style.align, Align::Right);
    EXPECT_EQ(einmal(zweite, "0,5").at.x, lx0 + 28 * w47);
    EXPECT_EQ(einmal(zweite, "Ausgleich mit").at.x, lx0 + 22 * w47);
    // The rule under "Ausgleich mit", 1.1 lines below the top of the heading.
    bool unterAusgleich = false;
    const int kopfOben = listenzeile(3);
    for (const auto& linie : zweite.lines)
        unterAusgleich |= linie.from == Point{lx0 + 13 * w47, kopfOben - static_cast<int>(1.1 * h)} &&
                          linie.to.x == lx0 + 31 * w47;
    EXPECT_TRUE(unterAusgleich);
    EXPECT_FALSE(zweite.drew("Summe"));
}
