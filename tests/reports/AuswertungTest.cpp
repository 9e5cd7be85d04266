// The evaluation report: printed pages with carry-over and subtotals, and the screen page.
#include "evaluation/CAuswertung.h"
#include "reports/A4Seite.h"
#include "reports/AuswertungDruck.h"
#include "reports/AuswertungSeite.h"
#include "reports/CDruck.h"
#include "reports/Testbaustelle.h"
#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Fixture that fills an in-memory source, evaluates it with CAuswertung and draws single printed
// pages with auswertungSeiteZeichnen, keeping the grid of the last page drawn for the expected
// positions.
class Auswertungsbericht : public ::testing::Test {
protected:
    // n points 1.000, 1.010, ... with DS 4.0, BS 4.0 and TS1 10.0.
    void punkte(int n) {
        // Point i has running number i at station 1.0 + 0.01 * i; the five values set DS 4, BS 4,
        // zero, TS1 10 and zero.
        for (int i = 1; i <= n; ++i)
            quelle.messpunkt(static_cast<float>(i), 1.0f + 0.01f * i, {4.0f, 4.0f, 0, 10.0f, 0});
    }
    // An ASSERT inside a helper returns only from the helper, not from the test.
    void auswerten() { ASSERT_TRUE(auswertung.auswerten(quelle, 1)); }

    // von is the total page count printed in the page mark. Passing laufsummen picks the overload
    // that takes precomputed running sums; the long-job test checks that both overloads print the
    // same sums.
    RecordingCanvas seite(int n, int von, const Laufsummen* laufsummen = nullptr) {
        RecordingCanvas canvas(Units::TenthMm);
        Druckumgebung umgebung(einstellungen, messenger);
        CDruck druck(canvas, umgebung, kopf);
        if (laufsummen)
            auswertungSeiteZeichnen(druck, auswertung, *laufsummen, kA4Zehntel, n, von);
        else
            auswertungSeiteZeichnen(druck, auswertung, kA4Zehntel, n, von);
        c = druck.columns();
        l = druck.lines();
        g = druck.g();
        // e, a sixth of the line height, is the lift of a text above its table line.
        e = g.lineHeight / 6;
        return canvas;
    }
    int mitte(int k) const { return c.midpoint(k - 1, 1); }
    // The texts drawn on the upper line of a table line, left to right as drawn.
    std::vector<std::string> zeile(const RecordingCanvas& canvas, int linie) const {
        std::vector<std::string> texte;
        // Only texts exactly e above the line count, so texts from neighbouring lines never mix
        // in.
        for (const auto& t : canvas.texts)
            if (t.at.y == l[linie] - e)
                texte.push_back(t.text);
        return texte;
    }

    SpeicherQuelle quelle;
    CAuswertung auswertung;
    ScriptedMessenger messenger;
    Druckeinstellungen einstellungen;
    Kopfdaten kopf;
    CTabulatorArray c, l;
    Seitengeometrie g;
    int e = 0;
};

} // namespace

TEST_F(Auswertungsbericht, TwentyNineRowsMakeOnePageWithTheSumsBlock) {
    punkte(29);
    auswerten();
    EXPECT_EQ(auswertungDruckseiten(auswertung), 1);
    RecordingCanvas canvas = seite(1, 1);
    // The only page has 63 lines of 43 units.
    EXPECT_EQ(g.yBottom, g.yTop - 63 * 43);
    EXPECT_EQ(einmal(canvas, "Blatt-Nr.: 1 von 1").style.font.height, fontHeight(Units::TenthMm, 8));
    EXPECT_EQ(einmal(canvas, "Auswertung der Dickenmessung").at, (Point{g.xMid, l[10]}));
    EXPECT_EQ(zeile(canvas, 25)[1], "1");
    EXPECT_EQ(zeile(canvas, 53)[1], "29");
    EXPECT_FALSE(canvas.drew("Zwischensumme"));
    EXPECT_FALSE(canvas.drew("Übertrag"));
    EXPECT_EQ(einmal(canvas, "Summe").at, (Point{c[2] - e, l[54] - e}));
    EXPECT_EQ(einmal(canvas, "Summe").style.align, Align::Right);
    EXPECT_EQ(einmal(canvas, "Istdicke (arith. Mittel)").at.y, l[55] - e);
    EXPECT_EQ(einmal(canvas, "Aufgestellt AN:").at,
              (Point{g.xLeft + g.lineHeight / 2, l[59] - g.lineHeight / 2}));
    EXPECT_EQ(einmal(canvas, ", den 01.01.2000").at,
              (Point{c[4] + (c[2] - c[1]) / 2, l[61] - g.lineHeight / 2}));
}

TEST_F(Auswertungsbericht, ThirtyRowsMakeTwoPagesWithSubtotalAndCarryOver) {
    // 30 rows need a second page, and page 1 becomes shorter: 56 lines, so yBottom = yTop - 56 *
    // 43 = yTop - 2408.
    punkte(30);
    auswerten();
    EXPECT_EQ(auswertungDruckseiten(auswertung), 2);

    RecordingCanvas erste = seite(1, 2);
    EXPECT_EQ(g.yBottom, g.yTop - 56 * 43);
    EXPECT_EQ(g.lineHeight, 43);
    EXPECT_TRUE(erste.drew("Blatt-Nr.: 1 von 2"));
    EXPECT_EQ(zeile(erste, 53)[1], "29");
    EXPECT_EQ(einmal(erste, "Zwischensumme").at, (Point{c[2] - e, l[54] - e}));
    EXPECT_EQ(einmal(erste, "Istdicke (arithm. Mittel)").at, (Point{c[2] - e, l[55] - e}));
    // Columns 4 (TS1), 6 (BS), 7 (DS), 8 (Decke) and 9 (Decke + TS) have values.
    EXPECT_EQ(zeile(erste, 54),
              (std::vector<std::string>{"290,00", "116,00", "116,00", "232,00", "522,00", "Zwischensumme"}));
    EXPECT_EQ(zeile(erste, 55), (std::vector<std::string>{"10,00", "4,00", "4,00", "8,00", "18,00",
                                                          "Istdicke (arithm. Mittel)"}));
    EXPECT_FALSE(erste.drew("Summe"));

    RecordingCanvas zweite = seite(2, 2);
    EXPECT_EQ(g.yBottom, g.yTop - 63 * 43);
    EXPECT_TRUE(zweite.drew("Blatt-Nr.: 2 von 2"));
    EXPECT_EQ(zeile(zweite, 25),
              (std::vector<std::string>{"Übertrag", "290,00", "116,00", "116,00", "232,00", "522,00"}));
    EXPECT_EQ(zeile(zweite, 26)[1], "30");
    EXPECT_EQ(zeile(zweite, 27), std::vector<std::string>{});
    // The 27 empty rows keep their rules: nine verticals each.
    int leereSenkrechte = 0;
    // Counts the vertical rules of the empty row between l[27] and l[28].
    for (const auto& linie : zweite.lines)
        leereSenkrechte += linie.from.x == linie.to.x && linie.from.y == l[27] && linie.to.y == l[28];
    EXPECT_EQ(leereSenkrechte, 9);
    EXPECT_EQ(einmal(zweite, "Summe").at.y, l[54] - e);
}

TEST_F(Auswertungsbericht, CarryOverAndSubtotalsOfEveryPageOfALongJobAddUpTheRowsBefore) {
    // DS changes from row to row, so a row too many or too few changes every sum; 200 rows take
    // the page breaks across the rows where the running sums are kept.
    const auto ds = [](int i) { return 3.0f + static_cast<float>(i % 5); };
    for (int i = 1; i <= 200; ++i)
        quelle.messpunkt(static_cast<float>(i), 1.0f + 0.01f * i, {ds(i), 4.0f, 0, 10.0f, 0});
    auswerten();
    const int seiten = auswertungDruckseiten(auswertung);
    // 200 rows: 29 on page 1, 28 on each of pages 2 to 7 (197 in all), and the last 3 on page 8.
    ASSERT_EQ(seiten, 8);
    // Builds the expected sums line for the first `zeilen` rows in drawing order: the carry-over
    // title comes before the numbers, the subtotal title after them. Numbers are truncated to int
    // with ",00" appended, which holds because every ds value, and so every sum, is whole.
    const auto summen = [&](int zeilen, const char* titel) {
        double summeDs = 0;
        for (int i = 1; i <= zeilen; ++i)
            summeDs += ds(i);
        const auto zahl = [](double wert) { return std::to_string(static_cast<int>(wert)) + ",00"; };
        std::vector<std::string> zeile{zahl(10.0 * zeilen), zahl(4.0 * zeilen), zahl(summeDs),
                                       zahl(4.0 * zeilen + summeDs), zahl(14.0 * zeilen + summeDs)};
        zeile.insert(std::string(titel) == "Übertrag" ? zeile.begin() : zeile.end(), titel);
        return zeile;
    };
    const Laufsummen laufsummen(auswertung);
    for (int n = 2; n <= seiten; ++n) {
        // Rows before page n: 29 on page 1 plus 28 for each page in between; page 3, for example,
        // starts after 57 rows, and its subtotal covers 85.
        const int davor = 29 + 28 * (n - 2);
        // Every page is drawn twice, with precomputed running sums and without, and both must
        // print the same carry-over and subtotal.
        for (const Laufsummen* mit : {&laufsummen, static_cast<const Laufsummen*>(nullptr)}) {
            const RecordingCanvas canvas = seite(n, seiten, mit);
            EXPECT_EQ(zeile(canvas, 25), summen(davor, "Übertrag")) << "Seite " << n;
            // The last page has a Summe instead of a subtotal.
            if (n < seiten) {
                EXPECT_EQ(zeile(canvas, 54), summen(davor + 28, "Zwischensumme")) << "Seite " << n;
            }
        }
    }
}

TEST_F(Auswertungsbericht, TheFirstRowOfAPageResolvesADittoStation) {
    punkte(28);
    // Running numbers 29, 30 and 31 share station 1.5, so rows 30 and 31 carry a ditto mark, and
    // row 30 (index 29) opens page 2.
    for (float lfdNr : {29.0f, 30.0f, 31.0f})
        quelle.messpunkt(lfdNr, 1.5f, {4.0f, 4.0f, 0, 10.0f, 0});
    auswerten();
    ASSERT_EQ(auswertung.zeilen()[29].StationText, "\"");
    RecordingCanvas zweite = seite(2, 2);
    // The first row on a page prints its station in full; the next row keeps the ditto.
    EXPECT_EQ(zeile(zweite, 26)[0], "1,500");
    EXPECT_EQ(zeile(zweite, 27)[0], "\"");
    // The first "31" is the number of measuring points in the page head.
    EXPECT_EQ(zweite.find("31")[1]->at, (Point{c.interpolate(1, 1, 75), l[27] - e}));
    // interpolate(1, 1, 75) lands a quarter of the column width past c[1].
    EXPECT_EQ(c.interpolate(1, 1, 75), c[1] + (c[2] - c[1]) / 4);
}

TEST_F(Auswertungsbericht, ALongRemarkIsCutNotWrapped) {
    punkte(2);
    quelle.messungen[0].Bemerkungen = std::string(200, 'x');
    quelle.messungen[1].Bemerkungen = "kurz";
    auswerten();
    RecordingCanvas canvas = seite(1, 1);
    const std::vector<std::string> erste = zeile(canvas, 25);
    const std::string& bemerkung = erste.back();
    const Font schrift{"Arial", fontHeight(Units::TenthMm, 8)};
    // The room for a remark runs from c[9] to the right frame, less 25 units.
    const int platz = g.xRight - c[9] - 25;
    EXPECT_LT(bemerkung.size(), 200u);
    // The 200-character remark is cut to the longest run of x that fits that room at size 8; one
    // more x would not fit.
    EXPECT_EQ(bemerkung, std::string(bemerkung.size(), 'x'));
    EXPECT_LE(canvas.textExtent(bemerkung, schrift, 0).cx, platz);
    EXPECT_GT(canvas.textExtent(bemerkung + "x", schrift, 0).cx, platz);
    EXPECT_EQ(zeile(canvas, 26).back(), "kurz");
    // A short remark starts at the inset of column 9.
    EXPECT_EQ(einmal(canvas, "kurz").at.x, c.inset(9));
}

TEST_F(Auswertungsbericht, WithMarkingEveryFlaggedCellIsShadedAndWithoutNone) {
    punkte(5);
    // DS 2.0 in row 2 and BS 1.0 in row 4; markiert counts every flagged cell over all rows and
    // columns.
    quelle.messungen[1].Schicht[0] = 2.0f; // DS far below its limit
    quelle.messungen[3].Schicht[1] = 1.0f; // BS as well
    auswerten();
    int markiert = 0;
    for (int i = 0; i < auswertung.zeilen().size(); ++i)
        for (int s = 0; s < kSpalten; ++s)
            markiert += auswertung.zeilen()[i].unter_Grenzdicke[s];
    ASSERT_GE(markiert, 2);

    // With marking off, nothing is filled.
    EXPECT_TRUE(seite(1, 1).fills.empty());

    einstellungen.optionen.problemwerteMarkieren = true;
    // Shading 180 appears as the two weaker channels of both fill colours: (255, 180, 180) for a
    // flagged cell and (180, 255, 180) for the green means.
    einstellungen.optionen.schattierung = 180;
    RecordingCanvas canvas = seite(1, 1);
    int rot = 0, gruen = 0;
    for (const auto& f : canvas.fills) {
        rot += f.colour == Rgb{255, 180, 180};
        gruen += f.colour == Rgb{180, 255, 180};
    }
    EXPECT_EQ(rot, markiert);
    // The means of the sums block that lie above their single-value limit are green.
    EXPECT_GT(gruen, 0);
    // No fill of any other colour is drawn.
    EXPECT_EQ(rot + gruen, static_cast<int>(canvas.fills.size()));
    const int dsSpalte = 7;
    bool dsZelle = false;
    // Row 2 spans l[26] to l[27]; its DS cell fill starts a thirtieth of a column width right of
    // c[6] and ends at l[27].
    for (const auto& f : canvas.fills)
        dsZelle |= f.rect.left == c[dsSpalte - 1] + (c[2] - c[1]) / 30 && f.rect.bottom == l[27];
    EXPECT_TRUE(dsZelle);
}

TEST_F(Auswertungsbericht, SignatureOptionsAndTheTableHead) {
    punkte(3);
    quelle.bauleistung.RautiefeOK = true;
    quelle.bauleistung.Rautiefe = 0.4f;
    auswerten();
    einstellungen.optionen.ohneAufgestelltAN = true;
    RecordingCanvas canvas = seite(1, 1);
    EXPECT_FALSE(canvas.drew("Aufgestellt AN:"));
    EXPECT_TRUE(canvas.drew("Geprüft AG:"));
    // Without the contractor label, place/date starts at c[4].
    EXPECT_EQ(einmal(canvas, "Ort/Datum:").at.x, c[4]);
    EXPECT_EQ(einmal(canvas, "Rautiefe: 0,4 mm").at, (Point{mitte(10), l[19]}));
    // Both base-course columns have the heading; the second without a mix.
    EXPECT_EQ(canvas.find("Asphalt-")[0]->at, (Point{mitte(4), l[16] - e}));
    EXPECT_EQ(canvas.find("Asphalt-")[1]->at, (Point{mitte(5), l[16] - e}));
    EXPECT_EQ(einmal(canvas, "AC 22 T S").at, (Point{mitte(4), l[18] - e}));
    EXPECT_EQ(einmal(canvas, "Solldicke (SD)").at, (Point{c[2] - c.yInset(), l[21] - e}));
    EXPECT_EQ(einmal(canvas, "10").at, (Point{mitte(10), l[24] - e}));
    int punktiert = 0;
    for (const auto& linie : canvas.lines)
        punktiert +=
            linie.pen.style == PenStyle::Dot && linie.from.y == g.yBottom + static_cast<int>(43 / 1.8);
    EXPECT_EQ(punktiert, 2);
}

TEST_F(Auswertungsbericht, OnScreenAllRowsStandOnOneLongPage) {
    punkte(40);
    auswerten();
    // On screen, 40 rows give 75 lines: 24 head lines, one more line, the 40 rows and 10 further
    // lines; the area is 1850 wide and reaches 75 * 43 units downward.
    EXPECT_EQ(auswertungBildschirmzeilen(auswertung), 75);
    EXPECT_EQ(auswertungBildschirmbereich(auswertung), (Rect{0, 0, 1850, -43 * 75}));
    RecordingCanvas canvas(Units::TenthMm);
    Druckumgebung umgebung(einstellungen, messenger);
    CDruck druck(canvas, umgebung, kopf);
    auswertungBildschirmZeichnen(druck, auswertung);
    // The screen page uses font size 9.
    EXPECT_EQ(druck.fontSize(), 9);
    EXPECT_FALSE(canvas.drew("Zwischensumme"));
    EXPECT_FALSE(canvas.drew("Blatt-Nr.: 1 von 2"));
    EXPECT_TRUE(canvas.drew("40"));
    const int a = 24 + 1 + 40;
    EXPECT_EQ(einmal(canvas, "Summe").at.y, druck.lines()[a + 1] - druck.g().lineHeight / 6);
    // Place and date stand wholly inside the frame, as on paper: the bottom line passes below them.
    const RecordingCanvas::Text& ortDatum = einmal(canvas, ", den 01.01.2000");
    EXPECT_GT(ortDatum.at.y - std::abs(ortDatum.style.font.height), druck.g().yBottom);
}

TEST_F(Auswertungsbericht, OnScreenAWindowOfLinesDrawsOnlyItsRowsAtTheirPlaces) {
    punkte(40);
    auswerten();
    // Draws either the whole screen page or only the given range of lines.
    const auto zeichnen = [&](std::optional<std::pair<int, int>> linien) {
        RecordingCanvas canvas(Units::TenthMm);
        Druckumgebung umgebung(einstellungen, messenger);
        CDruck druck(canvas, umgebung, kopf);
        if (linien)
            auswertungBildschirmZeichnen(druck, auswertung, linien->first, linien->second);
        else
            auswertungBildschirmZeichnen(druck, auswertung);
        return canvas;
    };
    const RecordingCanvas ganz = zeichnen(std::nullopt);
    // The window 0 to 74 covers every line, so it must give the same texts at the same heights and
    // the same number of lines as a full drawing.
    const RecordingCanvas alles = zeichnen(std::pair{0, 74});
    ASSERT_EQ(alles.texts.size(), ganz.texts.size());
    for (size_t i = 0; i < ganz.texts.size(); ++i)
        EXPECT_EQ(alles.texts[i].text + "@" + std::to_string(alles.texts[i].at.y),
                  ganz.texts[i].text + "@" + std::to_string(ganz.texts[i].at.y));
    EXPECT_EQ(alles.lines.size(), ganz.lines.size());

    // Rows 10 to 12 (running numbers 11 to 13) lie on the lines 35 to 37.
    const RecordingCanvas fenster = zeichnen(std::pair{35, 37});
    for (const char* nummer : {"11", "12", "13"})
        EXPECT_EQ(einmal(fenster, nummer).at, einmal(ganz, nummer).at) << nummer;
    // Running numbers 8, 16 and 30 lose exactly the occurrence in their own row; any other
    // occurrence of the same string stays.
    for (const char* nummer : {"8", "16", "30"})
        EXPECT_EQ(fenster.find(nummer).size() + 1, ganz.find(nummer).size()) << nummer;
    // A three-line window draws less than half of the full page's texts.
    EXPECT_LT(fenster.texts.size(), ganz.texts.size() / 2);
    // The header and the sums stay where they are.
    EXPECT_EQ(einmal(fenster, "Summe").at, einmal(ganz, "Summe").at);
}
