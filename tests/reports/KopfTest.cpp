// The two report headers: letterhead, logos, header picture, footer and the data they show.
#include "reports/A4Seite.h"
#include "reports/BerichtFixture.h"
#include "reports/CDruck.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Builds a header setup with the letterhead row KUN0001 chosen from a two-row table. Settings
// point the program directory at a temporary directory, so a test can place logo files there
// before drawing.
class Kopf : public ::testing::Test {
protected:
    void SetUp() override {
        einstellungen.programmverzeichnis = dir.path().string();
        einstellungen.briefkopf =
            briefkopfWaehlen({"KUN0001;Prüflabor Nord;Hafenstraße 1   •   24103 Kiel;16;9;Times New Roman",
                              "KUN0417;Ingenieurbüro Süd;Marktplatz 3   •   80331 München;14;8;Arial"},
                             "KUN0001");
        kopf.qsnr = "QS-17";
        kopf.projekt.Name = "Ortsumgehung";
        kopf.bauleistung.Name = "Los 1";
        kopf.bauleistung.Kostenstelle = "KS 4711";
        kopf.auftraggeber = {1, "Landesbetrieb", "Straßenbau", "Nord"};
    }

    // Draws the header of an evaluation-type report (0.1 mm) or of a measurement sheet (0.01 mm).
    RecordingCanvas auswertungsKopf() {
        // Also copies the column and line tab positions and the page geometry out of CDruck, so
        // tests can compute expected points after it is destroyed.
        RecordingCanvas canvas(Units::TenthMm);
        Druckumgebung umgebung(einstellungen, messenger);
        CDruck druck(canvas, umgebung, kopf);
        druck.seiteEinrichten(kA4Zehntel, 63, false);
        druck.auswertungsKopf();
        c = druck.columns();
        l = druck.lines();
        g = druck.g();
        return canvas;
    }
    RecordingCanvas aufmassKopf() {
        RecordingCanvas canvas(Units::HundredthMm);
        Druckumgebung umgebung(einstellungen, messenger);
        CDruck druck(canvas, umgebung, kopf);
        druck.seiteEinrichten(kA4Hundertstel, 47, false);
        // aufmassSpalten runs before aufmassKopf, and the column width cw is kept for the sheet's
        // centre calculation.
        druck.aufmassSpalten();
        druck.aufmassKopf();
        c = druck.columns();
        l = druck.lines();
        g = druck.g();
        cw = druck.columnWidth();
        return canvas;
    }

    TempDir dir;
    ScriptedMessenger messenger;
    Druckeinstellungen einstellungen;
    Kopfdaten kopf;
    CTabulatorArray c, l;
    Seitengeometrie g;
    int cw = 0;
};

} // namespace

TEST(Briefkopf, PicksTheRowOfTheCustomerCode) {
    const std::vector<std::string> tabelle = {"KUN0001;Erste;Adresse;20;10;Courier New",
                                              "KUN0002;Zweite;;x;;"};
    // The row is chosen by its first field. KUN0002 has "x" as a size and empty fields, so size 1
    // falls back to 18 and font 1 to "Arial". An unknown code gives empty text and size 18 for
    // both lines.
    Briefkopf erster = briefkopfWaehlen(tabelle, "KUN0001");
    EXPECT_EQ(erster.zeile1, "Erste");
    EXPECT_EQ(erster.zeile2, "Adresse");
    EXPECT_EQ(erster.groesse1, 20);
    EXPECT_EQ(erster.groesse2, 10);
    EXPECT_EQ(erster.schrift1, "Courier New");
    Briefkopf zweiter = briefkopfWaehlen(tabelle, "KUN0002");
    EXPECT_EQ(zweiter.zeile1, "Zweite");
    EXPECT_EQ(zweiter.groesse1, 18);
    EXPECT_EQ(zweiter.schrift1, "Arial");
    Briefkopf keiner = briefkopfWaehlen(tabelle, "KUN9999");
    EXPECT_EQ(keiner.zeile1, "");
    EXPECT_EQ(keiner.groesse1, 18);
    EXPECT_EQ(keiner.groesse2, 18);
}

TEST_F(Kopf, EvaluationHeaderShowsLetterheadQsNumberProjectAndClient) {
    RecordingCanvas canvas = auswertungsKopf();
    // cw11 is an eleventh of the printable width; the outer labels are centred half of that right
    // of c[1] and c[8].
    const int cw11 = (g.xRight - g.xLeft) / 11;
    const auto& firma = einmal(canvas, "Prüflabor Nord");
    EXPECT_EQ(firma.at, (Point{(c[2] + c[7]) / 2, l[1]}));
    EXPECT_EQ(firma.style.font.face, "Times New Roman");
    EXPECT_EQ(firma.style.font.height, fontHeight(Units::TenthMm, 16));
    EXPECT_EQ(firma.style.font.weight, 700);
    const auto& adresse = einmal(canvas, "Hafenstraße 1   •   24103 Kiel");
    EXPECT_EQ(adresse.at, (Point{(c[2] + c[7]) / 2, l[3]}));
    EXPECT_EQ(adresse.style.font.face, "Arial");
    EXPECT_EQ(adresse.style.font.weight, 400);

    EXPECT_EQ(einmal(canvas, "QS-17").at, (Point{(g.x113 + g.xRight) / 2, l[1]}));
    EXPECT_EQ(einmal(canvas, "Auftraggeber:").at, (Point{c[1] + cw11 / 2, l[6]}));
    EXPECT_EQ(einmal(canvas, "Baumaßnahme:").at, (Point{g.xMid, l[6]}));
    EXPECT_EQ(einmal(canvas, "Kostenstelle:").at, (Point{c[8] + cw11 / 2, l[6]}));
    EXPECT_EQ(einmal(canvas, "Ortsumgehung").at, (Point{g.xMid, l[7]}));
    EXPECT_EQ(einmal(canvas, "Los 1").at, (Point{g.xMid, l[8]}));
    EXPECT_EQ(einmal(canvas, "Nord").at, (Point{c[1] + cw11 / 2, l[9]}));
    EXPECT_EQ(einmal(canvas, "KS 4711").at, (Point{c[8] + cw11 / 2, l[7]}));
    // The footer sits 10 tenths of a millimetre, that is 1 mm, above the bottom edge.
    EXPECT_EQ(einmal(canvas, "   Tessarin 2.6.23").at, (Point{c[1], g.yBottom + 10}));
    // No logo files: nothing drawn, no message, and the rules at the edges of the empty boxes.
    EXPECT_TRUE(canvas.bitmaps.empty());
    EXPECT_TRUE(messenger.shown().empty());
    int amLogo = 0;
    for (const auto& linie : canvas.lines)
        amLogo += linie.from == Point{c[2], g.yTop} && linie.to == Point{c[2], l[5]};
    // With no logo, two rules run exactly along column c[2] from the top to l[5]; compare the logo
    // test, where the rule moves to the logo's edge.
    EXPECT_EQ(amLogo, 2);
}

TEST_F(Kopf, KUN0417RaisesTheFirstLetterheadLine) {
    // Both normal headers are drawn before the letterhead is switched to KUN0417.
    RecordingCanvas normal = auswertungsKopf();
    RecordingCanvas blatt = aufmassKopf();
    einstellungen.briefkopf =
        briefkopfWaehlen({"KUN0417;Ingenieurbüro Süd;Marktplatz 3;14;8;Arial"}, "KUN0417");
    RecordingCanvas hoeher = auswertungsKopf();
    EXPECT_EQ(einmal(normal, "Prüflabor Nord").at.y, l[1]);
    // Y grows upward, so adding half a line height raises the line.
    EXPECT_EQ(einmal(hoeher, "Ingenieurbüro Süd").at.y, l[1] + g.lineHeight / 2);

    RecordingCanvas blattHoeher = aufmassKopf();
    // On the sheet, the letterhead is centred between c[2] + cw and c[8], and its normal first
    // line already sits an eighth of a line height higher.
    const int xc = (c[2] + cw + c[8]) / 2;
    EXPECT_EQ(einmal(blatt, "Prüflabor Nord").at, (Point{xc, l[1] + g.lineHeight / 8}));
    EXPECT_EQ(einmal(blattHoeher, "Ingenieurbüro Süd").at, (Point{xc, l[1] + g.lineHeight / 2}));
    EXPECT_EQ(einmal(blattHoeher, "Marktplatz 3").at, (Point{xc, l[3] + g.lineHeight / 2}));
    // On the sheet, the QS number drops by a third of a line height.
    EXPECT_EQ(einmal(blattHoeher, "QS-17").at, (Point{(g.x113 + g.xRight) / 2, l[1] - g.lineHeight / 3}));
    // 100 hundredths is the same 1 mm as the 10 tenths in the evaluation header.
    EXPECT_EQ(einmal(blattHoeher, "   Tessarin 2.6.23").at, (Point{c[1], g.yBottom + 100}));
}

TEST_F(Kopf, ALogoTwiceAsWideAsItsBoxIsScaledToTheBoxWidthAndCentred) {
    // The left box offers 338 units of width (its width less a third of a line height).
    dateiSchreiben(dir.file("Logo.bmp"), bmpDatei(2 * 338, 100));
    dateiSchreiben(dir.file("Logor.bmp"), bmpDatei(20, 29, 8));
    RecordingCanvas canvas = auswertungsKopf();
    ASSERT_EQ(canvas.bitmaps.size(), 2u);
    const Rect box{g.xLeft, g.yTop, c[2], l[5]};
    // The right logo is drawn first, so index 1 is the left logo.
    const Rect logo = canvas.bitmaps[1].rect;
    const int lh3 = g.lineHeight / 3;
    const int w = box.right - box.left - lh3;
    ASSERT_EQ(w, 338);
    const int h = 50;
    EXPECT_EQ(logo.right - logo.left, w);
    EXPECT_EQ(logo.left, (box.left + box.right) / 2 - w / 2);
    // Y grows upward, so the top edge is the box centre plus half the height.
    EXPECT_EQ(logo.top, (box.top + box.bottom) / 2 + h / 2);
    EXPECT_EQ(logo.top - logo.bottom, h);

    // The right logo is limited by the height of its box.
    const Rect rechts = canvas.bitmaps[0].rect;
    // The 20 × 29 right logo is tall, so the box height less a third of a line height limits it;
    // it stays centred between c[7] and xRight.
    EXPECT_EQ(rechts.top - rechts.bottom, l[0] - l[5] - lh3);
    EXPECT_EQ(rechts.left + (rechts.right - rechts.left) / 2, (c[7] + g.xRight) / 2);

    int amLogo = 0;
    for (const auto& linie : canvas.lines)
        amLogo += linie.from == Point{logo.right, g.yTop} && linie.to == Point{logo.right, l[5]};
    // The rule beside the left box now stands at the logo's right edge, drawn once.
    EXPECT_EQ(amLogo, 1);
}

TEST_F(Kopf, EachLogoIsTakenBesideTheProgramElseFromTheUserDirectory) {
    // An installed program's directory belongs to the system: its logos lie in the per-user
    // configuration directory. A logo beside the program still wins, and either may be missing.
    struct Fall {
        bool logoBeimProgramm, logoBeimBenutzer, logorBeimBenutzer;
        std::vector<int> breiten; // of the drawn bitmaps: right logo first
    };
    // Case 1 takes both logos from the user directory (right 22, then left 12). In case 2, the
    // 11-wide logo beside the program wins over the user's 12-wide one, and no right logo exists.
    // Case 3 draws nothing.
    const Fall faelle[] = {
        {false, true, true, {22, 12}},
        {true, true, false, {11}},
        {false, false, false, {}},
    };
    for (const Fall& fall : faelle) {
        // Fresh directories for each case keep files from one case out of the next.
        TempDir programm, benutzer;
        einstellungen.programmverzeichnis = programm.path().string();
        einstellungen.benutzerverzeichnis = benutzer.path().string();
        if (fall.logoBeimProgramm)
            dateiSchreiben(programm.file("Logo.bmp"), bmpDatei(11, 10));
        if (fall.logoBeimBenutzer)
            dateiSchreiben(benutzer.file("Logo.bmp"), bmpDatei(12, 10));
        if (fall.logorBeimBenutzer)
            dateiSchreiben(benutzer.file("Logor.bmp"), bmpDatei(22, 10));
        std::vector<int> breiten;
        for (const auto& bild : auswertungsKopf().bitmaps)
            breiten.push_back(bild.width);
        EXPECT_EQ(breiten, fall.breiten)
            << fall.logoBeimProgramm << fall.logoBeimBenutzer << fall.logorBeimBenutzer;
    }
    // Missing logo files never produce a message.
    EXPECT_TRUE(messenger.texts().empty());
}

TEST_F(Kopf, AHeaderPictureReplacesLetterheadAndLogos) {
    dateiSchreiben(dir.file("Logo.bmp"), bmpDatei(10, 10));
    dateiSchreiben(dir.file("Kopf.bmp"), bmpDatei(400, 40));
    einstellungen.kopfbild = dir.file("Kopf.bmp");
    // With a header picture set, only that 400-wide picture is drawn, at the left margin, while
    // the QS number still appears.
    RecordingCanvas canvas = auswertungsKopf();
    ASSERT_EQ(canvas.bitmaps.size(), 1u);
    EXPECT_EQ(canvas.bitmaps[0].width, 400);
    EXPECT_EQ(canvas.bitmaps[0].rect.left, g.xLeft);
    EXPECT_FALSE(canvas.drew("Prüflabor Nord"));
    EXPECT_TRUE(canvas.drew("QS-17"));
}

TEST_F(Kopf, ABrokenLogoSaysLesefehlerOncePerJob) {
    dateiSchreiben(dir.file("Logo.bmp"), {'B', 'M', 1, 2, 3});
    RecordingCanvas canvas(Units::TenthMm);
    Druckumgebung umgebung(einstellungen, messenger);
    // Three CDruck objects, one per page, share one Druckumgebung and messenger; the broken logo
    // is expected to be reported only once over all three.
    for (int seite = 0; seite < 3; ++seite) {
        CDruck druck(canvas, umgebung, kopf);
        druck.seiteEinrichten(kA4Zehntel, 63, false);
        druck.auswertungsKopf();
    }
    EXPECT_TRUE(canvas.bitmaps.empty());
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Lesefehler"});
}

namespace {

class Kopfdatenladen : public BerichtFixture {};

} // namespace

TEST_F(Kopfdatenladen, ABillingAreaBringsItsOwnClient) {
    CAbrBereich bereich;
    bereich.Bauleistung_ID = bauleistung().Bauleistung_ID;
    // The area's client is stored as an int16_t ID, found or added under the name "Stadtwerke".
    bereich.Auftraggeber_ID = static_cast<int16_t>(cdb.findOrAdd(CAuftraggeber{-1, "Stadtwerke", "", ""}));
    ASSERT_TRUE(cdb.add(bereich));

    Kopfdaten ganz, teil;
    ASSERT_TRUE(kopfdatenLaden(cdb, bauleistung().Bauleistung_ID, -1, ganz));
    // The second call passes the area's ID, so its client replaces the work item's
    // "Landesbetrieb"; -1 loads the work item as a whole.
    ASSERT_TRUE(kopfdatenLaden(cdb, bauleistung().Bauleistung_ID, bereich.AbrBer_ID, teil));
    EXPECT_EQ(ganz.auftraggeber.AG1, "Landesbetrieb");
    EXPECT_EQ(teil.auftraggeber.AG1, "Stadtwerke");
    EXPECT_EQ(ganz.projekt.Name, "Ortsumgehung Kleinstadt");
    EXPECT_EQ(ganz.qsnr, "QS-2024-17");
    EXPECT_EQ(ganz.messmethode, "Wirbelstromverfahren");
    EXPECT_EQ(ganz.auftragnehmer.AN1, "Asphaltbau GmbH");

    Kopfdaten fehlt;
    // An unknown work item ID makes loading fail.
    EXPECT_FALSE(kopfdatenLaden(cdb, 99, -1, fehlt));
}
