// Page geometry, column grids, tab arrays and text output of the report framework.
#include "core/messenger/Messenger.h"
#include "reports/A4Seite.h"
#include "reports/CDruck.h"
#include "reports/RecordingCanvas.h"
#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Holds everything a CDruck needs. The members are built in the order they are declared, so
// messenger exists before umgebung and canvas, umgebung and kopf exist before druck. Reordering
// them would hand druck unbuilt references.
struct Seite {
    explicit Seite(Units units) : canvas(units) {}
    RecordingCanvas canvas;
    test::ScriptedMessenger messenger;
    Druckumgebung umgebung{Druckeinstellungen{}, messenger};
    Kopfdaten kopf;
    CDruck druck{canvas, umgebung, kopf};
};

} // namespace

// The frame runs from x 50 to 1990. y grows negative down the page. 63 lines of 43 units make 2709
// units (2710 / 63 leaves 43), so the bottom is -2789. xMid is (50 + 1990) / 2.
TEST(Seitengeometrie, A4In01mmGivesTheFrameAndLineHeight43) {
    const Seitengeometrie g = seitengeometrie(Units::TenthMm, kA4Zehntel, 63, false);
    EXPECT_EQ(g.f, 1);
    EXPECT_EQ(g.xLeft, 50);
    EXPECT_EQ(g.xRight, 1990);
    EXPECT_EQ(g.yTop, -80);
    EXPECT_EQ(g.lineHeight, 43);
    EXPECT_EQ(g.yBottom, -80 - 63 * 43);
    EXPECT_EQ(g.x113, 50 + 1134);
    EXPECT_EQ(g.xMid, 1020);
    EXPECT_EQ(g.penThick, 7);
    EXPECT_EQ(g.penThin, 3);
    EXPECT_EQ(g.penHair, 0);
}

// The fourth argument keeps the 63-line grid. The 56-line page therefore ends 7 * 43 = 301 units
// higher instead of stretching each line to 2710 / 56 = 48.
TEST(Seitengeometrie, AnEvaluationPageOf56LinesKeepsThe63LineHeightAndEnds7LinesHigher) {
    const Seitengeometrie letzte = seitengeometrie(Units::TenthMm, kA4Zehntel, 63, true);
    const Seitengeometrie sonst = seitengeometrie(Units::TenthMm, kA4Zehntel, 56, true);
    EXPECT_EQ(sonst.lineHeight, 43);
    EXPECT_EQ(sonst.gridLineCount, 63);
    EXPECT_EQ(sonst.yBottom - letzte.yBottom, 7 * 43);
    // Without the fixed grid the 56 lines would fill the page.
    EXPECT_EQ(seitengeometrie(Units::TenthMm, kA4Zehntel, 56, false).lineHeight, 2710 / 56);
}

// With a factor of 10, 47 lines give a line height of 27100 / 47 = 576. Zero lines are expected to
// give line height 0, not a fault.
TEST(Seitengeometrie, HundredthsOfAMillimetreMultiplyEveryConstantByTen) {
    const Seitengeometrie g = seitengeometrie(Units::HundredthMm, kA4Hundertstel, 47, false);
    EXPECT_EQ(g.f, 10);
    EXPECT_EQ(g.xLeft, 500);
    EXPECT_EQ(g.xRight, 19900);
    EXPECT_EQ(g.yTop, -800);
    EXPECT_EQ(g.lineHeight, 27100 / 47);
    EXPECT_EQ(g.penThick, 70);
    EXPECT_EQ(seitengeometrie(Units::HundredthMm, kA4Hundertstel, 0, false).lineHeight, 0);
}

// For tabs at 100, 300 and 700, inset(1) is the gap to the next tab (400) and outset(1) the gap to
// the previous one (200). midpoint takes a relative second index: (2, -1) averages 700 and 300.
// interpolate moves back from the second tab by the given percentage of the gap, so 75 gives 300 -
// 150 = 150 and 100 lands on the first tab.
TEST(CTabulatorArray, InsetOutsetMidpointAndInterpolation) {
    CTabulatorArray tabs;
    for (int p : {100, 300, 700})
        tabs.add(p);
    EXPECT_EQ(tabs.inset(1), 400);
    EXPECT_EQ(tabs.outset(1), 200);
    EXPECT_EQ(tabs.midpoint(0, 1), 200);
    EXPECT_EQ(tabs.midpoint(2, -1), 500);
    EXPECT_EQ(tabs.interpolate(0, 1, 75), 150);
    EXPECT_EQ(tabs.interpolate(0, 1, 25), 250);
    EXPECT_EQ(tabs.interpolate(0, 1, 100), 100);
    // Three tabs make index 3 out of range, either directly or as midpoint(2, 1).
    EXPECT_THROW(tabs[3], std::out_of_range);
    EXPECT_THROW(tabs.midpoint(2, 1), std::out_of_range);
}

TEST(Spaltenraster, ElevenColumnsWithTheGapBeforeLineFive) {
    Seite s(Units::TenthMm);
    s.druck.seiteEinrichten(kA4Zehntel, 63, false);
    s.druck.elfSpalten();
    const int cw = (1990 - 50) / 11;
    EXPECT_EQ(s.druck.columnWidth(), cw);
    EXPECT_EQ(s.druck.columns().size(), 12);
    EXPECT_EQ(s.druck.columns()[11], 50 + 11 * cw);
    EXPECT_EQ(s.druck.columns().xInset(), cw / 10);
    EXPECT_EQ(s.druck.columns().yInset(), cw / 10);
    EXPECT_EQ(s.druck.lines().size(), 64);
    EXPECT_EQ(s.druck.lines()[4], -80 - 4 * 43);
    EXPECT_EQ(s.druck.lines()[5], -80 - 5 * 43 - 2);
}

// Ten columns of 194 fill the frame exactly (50 + 1940 = 1990). c[3] moves left by 194 / 8 = 24,
// to 608. c[9] moves left by 7 * 194 / 8 = 169, to 1627. The insets from elfSpalten stay. 56 lines
// give 57 edges.
TEST(Spaltenraster, EvaluationColumnsAreSevenEighthsWideAndKeepTheInsets) {
    Seite s(Units::TenthMm);
    s.druck.seiteEinrichten(kA4Zehntel, 56, true);
    s.druck.elfSpalten();
    const int inset = s.druck.columns().xInset();
    s.druck.auswertungsSpalten();
    const CTabulatorArray& c = s.druck.columns();
    const int cw = (1990 - 50) / 10;
    EXPECT_EQ(s.druck.g().xRight, 50 + 10 * cw);
    EXPECT_EQ(c[2] - c[1], cw);
    EXPECT_EQ(c[3], 50 + 3 * cw - cw / 8);
    EXPECT_EQ(c[9], 50 + 9 * cw - 7 * cw / 8);
    EXPECT_EQ(c[10], 50 + 10 * cw);
    EXPECT_EQ(c.xInset(), inset);
    EXPECT_EQ(s.druck.lines().size(), 57);
}

// w = 19400 / 30 = 646, so the frame shrinks to 19880. Each fractional width is truncated before
// it is added: 2.5 * 646 = 1615, 1.7 * 646 = 1098.2 becomes 1098, and 1.5 * 646 = 969. Column 14
// splits what is left to xRight in half. 47 lines have 47 edges here, the last at index 46.
TEST(Spaltenraster, MeasurementSheetColumnsTruncateEachStep) {
    Seite s(Units::HundredthMm);
    s.druck.seiteEinrichten(kA4Hundertstel, 47, false);
    s.druck.aufmassSpalten();
    const CTabulatorArray& c = s.druck.columns();
    const int w = (19900 - 500) / 30;
    EXPECT_EQ(s.druck.g().xRight, 500 + 30 * w);
    EXPECT_EQ(c[1], 500 + w);
    EXPECT_EQ(c[2], c[1] + static_cast<int>(2.5 * w));
    EXPECT_EQ(c[4] - c[3], static_cast<int>(1.7 * w));
    EXPECT_EQ(c[13] - c[12], static_cast<int>(1.5 * w));
    EXPECT_EQ(c[14], c[13] + (s.druck.g().xRight - c[13]) / 2);
    EXPECT_EQ(s.druck.lines().size(), 47);
    EXPECT_EQ(s.druck.lines()[46], -800 - 46 * s.druck.g().lineHeight);
    EXPECT_EQ(c.yInset(), 100);
}

TEST(CFormatText, FontHeightsAndTheLocaleSeparator) {
    // Heights are negative. The 0.1 mm value is not the 0.01 mm value divided by ten: -24, not
    // -28.
    EXPECT_EQ(fontHeight(Units::HundredthMm, 8), -288);
    EXPECT_EQ(fontHeight(Units::TenthMm, 8), -24);

    RecordingCanvas canvas(Units::TenthMm);
    CFormatText deutsch(canvas, ',');
    deutsch.drawNumber(10, 20, 3.75, 2);
    CFormatText englisch(canvas, '.');
    englisch.drawNumber(10, 20, 3.75, 2);
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text, "3,75");
    EXPECT_EQ(canvas.texts[1].text, "3.75");

    // leadingNumberText converts only the number at the start, so the 5.5 after the tab keeps its
    // point. localeText converts every decimal point and leaves the existing ", " untouched.
    EXPECT_EQ(deutsch.leadingNumberText("0.75 x SD"), "0,75 x SD");
    EXPECT_EQ(deutsch.leadingNumberText("4.0\t5.5"), "4,0\t5.5");
    EXPECT_EQ(deutsch.localeText("Rautiefe: 0.4 mm, 12.5"), "Rautiefe: 0,4 mm, 12,5");
}

// As the cases show, a part is cut at a plus once it holds at least four characters. "DS" (2) and
// "TS1" (3) carry on, while "DS+BS" (5) is cut. An empty text still yields one empty part.
TEST(CFormatText, SplitsLayerCombinationsAfterFourCharacters) {
    struct Fall {
        const char* text;
        std::vector<std::string> teile;
    };
    const Fall faelle[] = {
        {"DS+BS+TS2", {"DS+BS", "TS2"}},
        {"DS+BS+TS2+1+FS", {"DS+BS", "TS2+1", "FS"}},
        {"BS+TS2+TS1+FS", {"BS+TS2", "TS1+FS"}},
        {"TS1+FS", {"TS1+FS"}},
        {"DS", {"DS"}},
        {"", {""}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(splitAtPlus(fall.text), fall.teile) << fall.text;

    RecordingCanvas canvas(Units::HundredthMm);
    CFormatText text(canvas, ',');
    // The first part is drawn at y 30 and the second at y 20, both at 7 pt. Afterwards size() is
    // back at 8.
    text.drawSplit(500, 30, 20, 10, "DS+BS+TS2");
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].at, (Point{500, 30}));
    EXPECT_EQ(canvas.texts[1].text, "TS2");
    EXPECT_EQ(canvas.texts[1].at, (Point{500, 20}));
    EXPECT_EQ(canvas.texts[1].style.font.height, fontHeight(Units::HundredthMm, 7));
    EXPECT_EQ(text.size(), 8);
}

TEST(CFormatText, LabelSuffixClippedRightAlignedAndFooter) {
    RecordingCanvas canvas(Units::TenthMm);
    CFormatText text(canvas, ',');
    text.setSize(12);
    text.setAlign(Align::Centre);
    // The suffix starts where the centred main text ends, at x + width / 2. It is drawn
    // left-aligned at 8 pt, while the stored size 12 and the Centre alignment stay in place.
    text.drawLabel(1000, 50, "Abcd", "2");
    ASSERT_EQ(canvas.texts.size(), 2u);
    const int breite = canvas.textExtent("Abcd", canvas.texts[0].style.font, 0).cx;
    EXPECT_EQ(canvas.texts[1].at, (Point{1000 + breite / 2, 50}));
    EXPECT_EQ(canvas.texts[1].style.align, Align::Left);
    EXPECT_EQ(canvas.texts[1].style.font.height, fontHeight(Units::TenthMm, 8));
    EXPECT_EQ(text.size(), 12);
    EXPECT_EQ(text.align(), Align::Centre);

    // A clipped text is placed at the middle of the rectangle's width (100 to 300 gives 200) on
    // its top edge, and the rectangle goes with it as the clip.
    text.drawClipped({100, 40, 300, 0}, "geschnitten");
    EXPECT_EQ(canvas.texts.back().at, (Point{200, 40}));
    EXPECT_EQ(canvas.texts.back().style.clip, (Rect{100, 40, 300, 0}));

    // drawRight aligns only this one text and leaves the stored alignment unchanged.
    text.drawRight(700, 30, "rechts");
    EXPECT_EQ(canvas.texts.back().style.align, Align::Right);
    EXPECT_EQ(text.align(), Align::Centre);

    // 176 is the eleven-column width and -2789 the 63-line bottom from the geometry above, so the
    // footer sits 10 units above the frame's bottom.
    text.drawFooter(176, -2789 + 10);
    const RecordingCanvas::Text& fuss = canvas.texts.back();
    EXPECT_EQ(fuss.text, "   Tessarin 2.6.23");
    EXPECT_EQ(fuss.at, (Point{176, -2779}));
    EXPECT_EQ(fuss.style.font.face, "Courier New");
    EXPECT_EQ(fuss.style.font.weight, 700);
    EXPECT_EQ(fuss.style.font.height, fontHeight(Units::TenthMm, 6));
    EXPECT_EQ(fuss.style.font.escapement, 3600);
    EXPECT_TRUE(fuss.style.font.fixedPitch);
    EXPECT_TRUE(fuss.style.opaque);
    EXPECT_EQ(fuss.style.align, Align::Left);
}

// On the recording canvas a character is half the font height wide: 13 units at 9 pt, 9 units at
// 6 pt on a 0.1 mm page; the cell below leaves 200 units whichever way the text is aligned.
TEST(CFormatText, AFittedTextShrinksToSixPointsThenEndsInAnEllipsis) {
    const std::string vierzig = "Konrad-Adenauer-Straße 2, 72072 Tübingen";
    struct Fall {
        Align align;
        int x;
        std::string text;
        std::string gezeichnet;
        int groesse;
    };
    const Fall faelle[] = {
        {Align::Centre, 500, "kurz", "kurz", 9},
        // 20 characters need 260 units at 9 pt and fit at 7 pt.
        {Align::Centre, 500, "Regierungsbezirk Süd", "Regierungsbezirk Süd", 7},
        {Align::Left, 400, "Regierungsbezirk Süd", "Regierungsbezirk Süd", 7},
        {Align::Right, 600, "Regierungsbezirk Süd", "Regierungsbezirk Süd", 7},
        // 40 characters do not fit at 6 pt either: 21 characters and the mark make 198 units.
        {Align::Centre, 500, vierzig, "Konrad-Adenauer-Straß…", 6},
        {Align::Left, 400, vierzig, "Konrad-Adenauer-Straß…", 6},
        // A blank before the cut goes, the mark follows the word.
        {Align::Right, 600, "Landratsamt Biberach an der Riß", "Landratsamt Biberach…", 6},
        // Centred off the middle of the cell, the nearer edge limits both sides: 2 × 50 units.
        {Align::Centre, 450, "Regierungsbezirk Süd", "Regierungs…", 6},
    };
    // A fresh canvas for each case keeps texts[0] the only text drawn.
    for (const Fall& fall : faelle) {
        RecordingCanvas canvas(Units::TenthMm);
        CFormatText text(canvas, ',');
        text.setSize(9);
        text.setAlign(fall.align);
        // The last two arguments are the cell's left and right edges, 400 and 600.
        text.drawFitted(fall.x, 70, fall.text, 400, 600);
        ASSERT_EQ(canvas.texts.size(), 1u) << fall.text;
        const RecordingCanvas::Text& t = canvas.texts[0];
        EXPECT_EQ(t.text, fall.gezeichnet);
        EXPECT_EQ(t.at, (Point{fall.x, 70})) << fall.text;
        EXPECT_EQ(t.style.font.height, fontHeight(Units::TenthMm, fall.groesse)) << fall.text;
        EXPECT_EQ(t.style.align, fall.align) << fall.text;
        EXPECT_EQ(text.size(), 9) << "the size set before stays for the next text";
    }

    // A cell narrower than the mark itself stays empty.
    RecordingCanvas canvas(Units::TenthMm);
    CFormatText text(canvas, ',');
    text.setSize(9);
    // The cell is 8 units wide, while the mark alone needs 9 at 6 pt.
    text.drawFitted(400, 70, "Tübingen", 400, 408);
    EXPECT_TRUE(canvas.texts.empty());
}

// At a column width of 176 and a line height of 43, the shaded rectangle moves in 176 / 30 = 5 on
// the left, down 43 / 8 = 5 at the top and in 176 / 70 = 2 on the right, and keeps its bottom.
// gelbSchattierung(200) keeps full red and green.
TEST(CDruck, ShadeCellInsetsTheRectangleAndLinesSpanTheFrame) {
    Seite s(Units::TenthMm);
    s.druck.seiteEinrichten(kA4Zehntel, 63, false);
    s.druck.elfSpalten();
    const int cw = s.druck.columnWidth();
    s.druck.schattieren(100, -500, 300, -543, gelbSchattierung(200));
    ASSERT_EQ(s.canvas.fills.size(), 1u);
    EXPECT_EQ(s.canvas.fills[0].rect, (Rect{100 + cw / 30, -500 - 43 / 8, 300 - cw / 70, -543}));
    EXPECT_EQ(s.canvas.fills[0].colour, (Rgb{255, 255, 200}));

    // dick and duenn choose the 7- and 3-unit pens. waagerecht spans xLeft to xRight, and
    // senkrecht spans yTop to yBottom.
    s.druck.dick();
    s.druck.waagerecht(-600);
    s.druck.duenn();
    s.druck.senkrecht(400);
    ASSERT_EQ(s.canvas.lines.size(), 2u);
    EXPECT_EQ(s.canvas.lines[0].from, (Point{50, -600}));
    EXPECT_EQ(s.canvas.lines[0].to, (Point{1990, -600}));
    EXPECT_EQ(s.canvas.lines[0].pen.width, 7);
    EXPECT_EQ(s.canvas.lines[1].from, (Point{400, -80}));
    EXPECT_EQ(s.canvas.lines[1].to, (Point{400, s.druck.g().yBottom}));
    EXPECT_EQ(s.canvas.lines[1].pen.width, 3);
}

// Each name line sits one line height (43) below the previous one, starting at the given point.
TEST(CDruck, AddressBlockRunsDownOneLineHeightALine) {
    Seite s(Units::TenthMm);
    s.druck.seiteEinrichten(kA4Zehntel, 63, false);
    s.druck.adressblock(300, -700, "Landesbetrieb", "Straßenbau", "Nord");
    ASSERT_EQ(s.canvas.texts.size(), 3u);
    EXPECT_EQ(s.canvas.texts[0].at, (Point{300, -700}));
    EXPECT_EQ(s.canvas.texts[1].at, (Point{300, -743}));
    EXPECT_EQ(s.canvas.texts[2].text, "Nord");
    EXPECT_EQ(s.canvas.texts[2].at, (Point{300, -786}));
}
