// The measurement sheet printout, drawn from a sheet stored through CDb.
#include "core/model/LayerCodes.h"
#include "reports/A4Seite.h"
#include "reports/AufmassblattDaten.h"
#include "reports/AufmassblattSeite.h"
#include "reports/BerichtFixture.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CDruck.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Fixture for the measurement sheet: SetUp creates one sheet, each test adds rows through
// baustelle, then seite() renders a page and the asserts compare drawn texts and lines with
// positions taken from a grid laid out the same way.
class Aufmassblatt : public BerichtFixture {
protected:
    void SetUp() override {
        BerichtFixture::SetUp();
        // The sheet gets five column codes: DS alone, DS with BS, DS with BS and TS2, and two
        // zeros. The column-head test shows these land in columns 4 to 8, with the combined codes
        // split over two head lines and the zero codes left blank.
        blatt = baustelle->blattAnlegen(1, 0.0f, 1.0f, {kDS, kDS | kBS, kDS | kBS | kTS2, 0, 0});
    }

    // Page n of the sheet through its print job; the grid of that page is kept for the asserts.
    RecordingCanvas seite(int n, Druckoptionen optionen = {}) {
        // The options are stored in the shared einstellungen before the job is built, so each call
        // replaces whatever the previous call set.
        einstellungen.optionen = optionen;
        std::optional<Berichtsauftrag> auftrag = aufmassblattAuftrag(cdb, einstellungen, blatt);
        EXPECT_TRUE(auftrag);
        // Without a job the page count reads 0 and the canvas stays empty; the EXPECT_TRUE above
        // has already recorded the failure.
        seiten = auftrag ? auftrag->seiten : 0;
        RecordingCanvas canvas(Units::HundredthMm);
        if (auftrag) {
            EXPECT_TRUE(auftrag->seite(canvas, kA4Hundertstel, n));
        }

        // A second CDruck is set up on the same canvas with the same page size and row count as
        // the sheet. Its columns, lines and geometry are copied into the fixture, so expected
        // positions follow the layout code rather than fixed coordinates.
        Druckumgebung umgebung(einstellungen, messenger);
        Kopfdaten kopf;
        CDruck raster(canvas, umgebung, kopf);
        raster.seiteEinrichten(kA4Hundertstel, kAufmassblattZeilen, false);
        // Without the header the job moves its frame by two line heights, so the reference grid is
        // moved the same way; otherwise every expected y would be off by 2 * lineHeight.
        if (optionen.ohneKopf)
            raster.rahmenVerschieben(2 * raster.g().lineHeight);
        raster.aufmassSpalten();
        c = raster.columns();
        l = raster.lines();
        g = raster.g();
        cw = raster.columnWidth();
        // ty centres size-8 texts in their line.
        ty = (g.lineHeight -
              canvas.textExtent("Abc", Font{"Arial", fontHeight(Units::HundredthMm, 8)}, 0).cy) /
             2;
        return canvas;
    }
    // The tests count columns from 1, but midpoint takes a zero-based index, hence k - 1; mitte(4)
    // is the centre of the first code column.
    int mitte(int k) const { return c.midpoint(k - 1, 1); }
    int slotY(int s) const { return l[21 + s] - ty; }
    // The texts drawn in a row slot, left to right as drawn.
    std::vector<std::string> slotTexte(const RecordingCanvas& canvas, int s) const {
        std::vector<std::string> texte;
        // Only exact y matches count, so a text raised within the slot or standing in another slot
        // never mixes in; an empty string still counts, which is how blank cells show up in the
        // expected vectors.
        for (const auto& t : canvas.texts)
            if (t.at.y == slotY(s))
                texte.push_back(t.text);
        return texte;
    }
    // Counts the vertical rules that run exactly from slot s's upper line to its lower line; a
    // value row has 13 of them, a remark or object row 2.
    int senkrechteIm(const RecordingCanvas& canvas, int s) const {
        int anzahl = 0;
        for (const auto& linie : canvas.lines)
            anzahl += linie.from.x == linie.to.x && linie.from.y == l[21 + s] && linie.to.y == l[22 + s];
        return anzahl;
    }

    // -1 until SetUp stores the id of the created sheet.
    int32_t blatt = -1;
    // Page count of the last job built by seite(), or 0 when no job was built.
    int seiten = 0;
    CTabulatorArray c, l;
    Seitengeometrie g;
    int cw = 0, ty = 0;
};

} // namespace

TEST_F(Aufmassblatt, TwentyRowsMakeOnePageAndTheTwentyFirstStartsPageTwo) {
    // Stations are 0.05 * ((i + 1) / 2) with integer division, so rows pair up: rows 1 and 2 stand
    // at 0.05 and rows 19 and 20 at 0.5. Row 21 is then added at 0.5 as well.
    for (int i = 1; i <= 20; ++i)
        baustelle->zeileAnlegen(blatt, static_cast<float>(i), 0.05f * ((i + 1) / 2),
                                {4.0f, 12.0f, 26.0f, 0, 0}, "li");
    seite(1);
    EXPECT_EQ(seiten, 1);

    baustelle->zeileAnlegen(blatt, 21, 0.5f, {4.0f, 12.0f, 26.0f, 0, 0}, "li");
    RecordingCanvas erste = seite(1);
    EXPECT_EQ(seiten, 2);
    // Page 1 ends at row 20, so running number 21 must not appear on it.
    EXPECT_FALSE(erste.drew("21"));
    EXPECT_EQ(einmal(erste, "1.1").at, (Point{c[9] + cw / 2, l[7] + g.lineHeight / 4}));

    RecordingCanvas zweite = seite(2);
    EXPECT_TRUE(zweite.drew("1.2"));
    // Running numbers are right-aligned 100 units left of c[1].
    EXPECT_EQ(einmal(zweite, "21").at, (Point{c[1] - 100, slotY(0)}));
    EXPECT_EQ(einmal(zweite, "21").style.align, Align::Right);
    // Row 20 stands at the same station on the page before; a new page shows it in full.
    EXPECT_EQ(slotTexte(zweite, 0)[1], "0,500");
    // Only one row lands on page 2, so slot 1 draws no text at all.
    EXPECT_EQ(slotTexte(zweite, 1), std::vector<std::string>{});
}

TEST_F(Aufmassblatt, ARepeatedStationPrintsADittoMarkAndValuesFollowTheirRule) {
    baustelle->zeileAnlegen(blatt, 1, 0.1f, {4.0f, 12.0f, 26.0f, 0, 0}, "li", "Riss");
    baustelle->zeileAnlegen(blatt, 2, 0.1f, {-1.0f, 12.0f, 0.0f, 0, 0}, "re");
    RecordingCanvas canvas = seite(1);
    // Row 1 has cumulative readings 4, 12 and 26 under DS, DS+BS and DS+BS+TS2. The derived
    // columns show the differences 26 - 12 = 14,0 and 12 - 4 = 8,0, followed by 4,0, drawn in that
    // order.
    EXPECT_EQ(slotTexte(canvas, 0), (std::vector<std::string>{"1", "0,100", "li", "4,0", "12,0", "26,0", "",
                                                              "", "", "", "14,0", "8,0", "4,0", "Riss"}));
    // Row 2 repeats station 0.1 and so prints a ditto mark. Its reading of -1 prints as '#', its
    // zero as an empty cell, and each derived column shows '#'.
    EXPECT_EQ(slotTexte(canvas, 1), (std::vector<std::string>{"2", "\"", "re", "#", "12,0", "", "", "", "",
                                                              "", "#", "#", "#", ""}));
    // The first "4,0" is the target thickness of the surface course.
    ASSERT_EQ(canvas.find("4,0").size(), 3u);
    // The reading is right-aligned in column 4 and the derived DS value right-aligned at c[13],
    // both 100 units in from the rule on their right.
    EXPECT_EQ(canvas.find("4,0")[1]->at, (Point{c[4] - 100, slotY(0)}));
    EXPECT_EQ(canvas.find("4,0")[2]->at, (Point{c[13] - 100, slotY(0)}));
    const auto& riss = einmal(canvas, "Riss");
    // The remark is clipped to one line height, between a quarter line after c[13] and 100 units
    // short of the right frame, so a long remark cannot run past the page.
    EXPECT_EQ(riss.style.clip,
              (Rect{c[13] + g.lineHeight / 4, slotY(0), g.xRight - 100, slotY(0) - g.lineHeight}));
}

TEST_F(Aufmassblatt, ColumnHeadsSplitCombinationsAndLeaveUnusedColumnsEmpty) {
    RecordingCanvas canvas = seite(1);
    const int y = l[18];
    // Column 5 prints its combination on the head line. Column 6 splits DS+BS+TS2 into DS+BS on
    // that line and TS2 half a line higher in size 7.
    ASSERT_EQ(canvas.find("DS+BS").size(), 2u);
    EXPECT_EQ(canvas.find("DS+BS")[0]->at, (Point{mitte(5), y}));
    EXPECT_EQ(canvas.find("DS+BS")[1]->at, (Point{mitte(6), y}));
    // The second "TS2" is the head of the computed column.
    EXPECT_EQ(canvas.find("TS2")[0]->at, (Point{mitte(6), y - g.lineHeight / 2}));
    EXPECT_EQ(canvas.find("TS2")[0]->style.font.height, fontHeight(Units::HundredthMm, 7));
    EXPECT_EQ(canvas.find("DS")[0]->at, (Point{mitte(4), y}));
    // Columns 7 and 8 carry code 0, so no non-empty text may lie in their head band, between y and
    // one line above it; the streamed text names any offender.
    for (const auto& t : canvas.texts)
        EXPECT_FALSE((t.at.x == mitte(7) || t.at.x == mitte(8)) && t.at.y <= y &&
                     t.at.y >= y - g.lineHeight && !t.text.empty())
            << t.text;
    EXPECT_EQ(einmal(canvas, "Dickenmessung mit elektromagnetischen Messverfahren").at,
              (Point{g.xMid, l[4] - g.lineHeight / 3}));
    EXPECT_TRUE(canvas.drew("Aufmaßblatt"));
    EXPECT_TRUE(canvas.drew("Summe: 26,0"));
    EXPECT_EQ(einmal(canvas, "Prüfergebnis der Funktonskontrolle bestanden:  Ja").at,
              (Point{g.xLeft + g.lineHeight / 3, l[43] + g.lineHeight / 2}));
}

TEST_F(Aufmassblatt, WithoutHeaderEverythingMovesTwoLinesUp) {
    baustelle->zeileAnlegen(blatt, 1, 0.1f, {4.0f, 0, 0, 0, 0}, "", "Prüfstelle");
    RecordingCanvas mit = seite(1);
    const int linie = g.lineHeight;
    RecordingCanvas ohne = seite(1, {.ohneKopf = true});
    const std::string titel = "Dickenmessung mit elektromagnetischen Messverfahren";
    // The title in the header area and the remark in the table must both move up by the same two
    // lines.
    EXPECT_EQ(einmal(ohne, titel).at.y - einmal(mit, titel).at.y, 2 * linie);
    EXPECT_EQ(einmal(ohne, "Prüfstelle").at.y - einmal(mit, "Prüfstelle").at.y, 2 * linie);
    // The header text is drawn only when the header is shown.
    EXPECT_TRUE(mit.drew("QS-2024-17"));
    EXPECT_FALSE(ohne.drew("QS-2024-17"));
    // The first line drawn is the frame's top, at l[4] of the moved grid.
    EXPECT_EQ(ohne.lines[0].from, (Point{g.xLeft, l[4]}));
    // The text at the page foot keeps its place relative to yBottom even without the header.
    EXPECT_EQ(einmal(ohne, "   Tessarin 2.6.23").at, (Point{c[1], g.yBottom + 100}));
}

TEST_F(Aufmassblatt, WithoutClientContractorTheSignaturesGoAndTheAddressesStay) {
    RecordingCanvas mit = seite(1);
    RecordingCanvas ohne = seite(1, {.ohneAGAN = true});
    // The signature labels depend on the option; the address texts stay either way.
    for (const char* text : {"für den Auftragnehmer:", "für den Auftraggeber:"}) {
        EXPECT_TRUE(mit.drew(text));
        EXPECT_FALSE(ohne.drew(text));
    }
    EXPECT_TRUE(ohne.drew("Asphaltbau GmbH"));
    EXPECT_TRUE(ohne.drew("Landesbetrieb"));
    auto haarlinien = [](const RecordingCanvas& canvas) {
        int anzahl = 0;
        for (const auto& linie : canvas.lines)
            anzahl += linie.pen.width == 0;
        return anzahl;
    };
    // Only the signatures use hairlines (pen width 0): two with the option off, none with it on.
    EXPECT_EQ(haarlinien(mit), 2);
    EXPECT_EQ(haarlinien(ohne), 0);
}

TEST_F(Aufmassblatt, ObjectAndRemarkRowsTakeASlotWithoutTheValueRules) {
    // The first object lies between the row stations 0.1 and 0.2, so it gets its own slot before
    // the row at 0.2. The second lies beyond every row's station here and is not drawn.
    baustelle->objektAnlegen("Brücke Mühlbach", 0.15f, 0.2f);
    baustelle->objektAnlegen("ausserhalb", 1.5f, 1.6f);
    baustelle->zeileAnlegen(blatt, 1, 0.1f, {4.0f, 0, 0, 0, 0});
    // With all readings zero and a remark, this row becomes a remark row in slot 1, right after
    // row 1.
    baustelle->zeileAnlegen(blatt, 1.5f, 0.1f, {0, 0, 0, 0, 0}, "", "Fahrbahn nass");
    baustelle->zeileAnlegen(blatt, 2, 0.2f, {4.0f, 0, 0, 0, 0});
    RecordingCanvas canvas = seite(1);
    EXPECT_EQ(seiten, 1);
    const auto& bemerkung = einmal(canvas, "Fahrbahn nass");
    // Remark and object rows are centred across the frame, the remark with 30 units of extra
    // character spacing; the object row also prints its start station.
    EXPECT_EQ(bemerkung.at, (Point{(g.xLeft + g.xRight) / 2, slotY(1)}));
    EXPECT_EQ(bemerkung.style.charExtra, 30);
    const auto& objekt = einmal(canvas, "Brücke Mühlbach");
    EXPECT_EQ(objekt.at, (Point{(g.xLeft + g.xRight) / 2, slotY(2)}));
    EXPECT_EQ(slotTexte(canvas, 2), (std::vector<std::string>{"Brücke Mühlbach", "0,150"}));
    EXPECT_EQ(slotTexte(canvas, 3)[0], "2");
    EXPECT_FALSE(canvas.drew("ausserhalb"));
    // Value rows have 13 vertical rules and remark and object rows only 2; the empty last slot,
    // 19, keeps the 13 of a value row.
    EXPECT_EQ(senkrechteIm(canvas, 0), 13);
    EXPECT_EQ(senkrechteIm(canvas, 1), 2);
    EXPECT_EQ(senkrechteIm(canvas, 2), 2);
    EXPECT_EQ(senkrechteIm(canvas, 19), 13);
}

TEST_F(Aufmassblatt, TheSurfaceCourseCapShowsWithItsNote) {
    // In the Schleswig-Holstein evaluation, the DS reading of 5,2 stays in its column while the
    // derived DS value is capped to 4,8 and starred. The note explaining the star sits 100 units
    // below l[41], a third of a line in from the left frame.
    bauleistung().SpAuswertung = kSpSchleswigHolstein;
    baustelle->bauleistungSpeichern();
    baustelle->zeileAnlegen(blatt, 1, 0.1f, {5.2f, 0, 0, 0, 0});
    RecordingCanvas canvas = seite(1);
    EXPECT_EQ(einmal(canvas, "* 4,8").at, (Point{c[13] - 100, slotY(0)}));
    EXPECT_EQ(einmal(canvas, "5,2").at, (Point{c[4] - 100, slotY(0)}));
    EXPECT_EQ(einmal(canvas, "* = Deckschicht auf 4,8 cm reduziert (SH)").at,
              (Point{g.xLeft + g.lineHeight / 3, l[41] - 100}));
}

TEST_F(Aufmassblatt, AMissingSheetGivesNoJob) {
    // Sheet 42 was never created, so there is no job and the messenger receives exactly one
    // message.
    EXPECT_FALSE(aufmassblattAuftrag(cdb, einstellungen, 42));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Das Aufmaßblatt 42 gibt es nicht."});
}
