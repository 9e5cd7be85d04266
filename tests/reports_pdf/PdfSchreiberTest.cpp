// The PDF writer against Qt's printer path: the same measurements, the same picture, text that
// stays text in embedded font subsets, and no larger files.
#include "QtTestumgebung.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CDib.h"
#include "reports/CFormatText.h"
#include "reports/Testbaustelle.h"
#include "reports/pdf/PdfCanvas.h"
#include "reports/pdf/PdfDatei.h"
#include "reports/pdf/PdfRessourcen.h"
#include "reports/qt/Druckschleife.h"
#include "reports/qt/PdfAusgabe.h"
#include "reports/qt/QtCanvas.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// A page that uses everything a report may draw.
Berichtsauftrag allesAuftrag(const CDib& logo) {
    // Two pages in tenths of a millimetre, with a non-ASCII title.
    Berichtsauftrag a{"Prüfbericht Ä", Units::TenthMm, 2, {}};
    a.seite = [&logo](Canvas& c, const Rect& b, int seite) {
        // The fill and the lines use widths 7, 0 and 3, one of them dotted, followed by a vertical
        // line, so the page carries every kind of stroke.
        c.fill({b.left + 100, b.top - 100, b.left + 900, b.top - 400}, Rgb{255, 200, 120});
        c.line({b.left, b.top - 500}, {b.right, b.top - 500}, Pen{7});
        c.line({b.left, b.top - 520}, {b.right, b.top - 520}, Pen{0});
        c.line({b.left, b.top - 540}, {b.right, b.top - 540}, Pen{3, PenStyle::Dot});
        c.line({b.left + 50, b.top - 600}, {b.left + 50, b.bottom + 100}, Pen{3});
        const int x = (b.left + b.right) / 2;
        int y = b.top - 700;
        // Three alignments times four face/weight pairs give twelve lines around the page's
        // horizontal centre, each 60 units lower than the one before.
        for (const Align align : {Align::Left, Align::Centre, Align::Right}) {
            for (const auto& [face, gewicht] : std::vector<std::pair<std::string, int>>{
                     {"Arial", 400}, {"Arial", 700}, {"Courier New", 700}, {"Times New Roman", 400}}) {
                TextStyle s;
                // The height varies with y: for y = −760, −760 % 7 is −4 in C++, so the height is
                // −31, while y = −700 gives −35.
                s.font = Font{face, -35 - y % 7, gewicht};
                s.align = align;
                c.text({x, y}, "AVATAR Tw Übertrag 12,34 ß Seite " + std::to_string(seite), s);
                y -= 60;
            }
        }
        TextStyle gesperrt;
        gesperrt.font = Font{"Arial", -30};
        gesperrt.charExtra = 12;
        c.text({b.left + 100, y}, "Gesperrt geschrieben", gesperrt);
        TextStyle weiss;
        weiss.font = Font{"Courier New", -25, 700};
        // This opaque text lies over the three lines drawn at top − 500 to top − 540, so the
        // background fill has something to cover.
        weiss.opaque = true;
        c.text({b.left + 100, b.top - 490}, "über der Linie", weiss);
        TextStyle geschnitten;
        geschnitten.font = Font{"Arial", -40};
        // The clip ends 400 units to the right of the text's start, so the long text is cut off.
        geschnitten.clip = Rect{b.left + 100, y - 100, b.left + 500, y - 200};
        c.text({b.left + 100, y - 110}, "Ein langer Text, der an der Zelle endet", geschnitten);
        TextStyle unterstrichen;
        unterstrichen.font = Font{"Arial", -35};
        unterstrichen.font.underline = true;
        c.text({b.left + 100, y - 300}, "Unterstrichen", unterstrichen);
        // The logo is scaled into a 500 × 300 unit rectangle near the top-right corner.
        c.bitmap(logo, {b.right - 600, b.top - 100, b.right - 100, b.top - 400});
        return true;
    };
    return a;
}

// The printer path as it was: QtCanvas on Qt's own PDF engine.
void alsQtPdf(const Berichtsauftrag& auftrag, const std::string& pfad) {
    // This is the reference output: QtCanvas through Qt's own PDF engine, on A4 with 5 mm margins.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pfad));
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                      QPageLayout::Millimeter));
    QPainter painter(&drucker);
    ASSERT_EQ(seitenDrucken(auftrag, drucker, painter), Seitenlauf::Gezeichnet);
}

// A grey image with one byte per pixel, stored row by row; `breite` × `hoehe` bytes in `punkte`.
struct Graubild {
    int breite = 0;
    int hoehe = 0;
    std::string punkte;
};

// A page rendered by poppler in grey at 100 dpi.
Graubild gerendert(const std::string& pdf, int seite, const TempDir& dir) {
    const std::string ziel = dir.file("seite");
    // -singlefile writes `ziel`.pgm without a page suffix. If the command fails, the image stays
    // empty, and the later tests on size and ink then fail.
    const std::string befehl = "pdftoppm -gray -r 100 -f " + std::to_string(seite) + " -l " +
                               std::to_string(seite) + " -singlefile '" + pdf + "' '" + ziel + "'";
    if (std::system(befehl.c_str()) != 0)
        return {};
    std::ifstream datei(ziel + ".pgm", std::ios::binary);
    std::string magie;
    Graubild bild;
    int tiefe = 0;
    // Reads the PGM header (magic, width, height, maximum grey value). The single get() skips the
    // one whitespace byte before the binary pixels, which are read as one byte each.
    datei >> magie >> bild.breite >> bild.hoehe >> tiefe;
    datei.get();
    bild.punkte.resize(static_cast<size_t>(bild.breite) * bild.hoehe);
    datei.read(bild.punkte.data(), static_cast<std::streamsize>(bild.punkte.size()));
    return bild;
}

// Reads a generated bitmap into the logo; any message goes to a local messenger that is not
// checked.
CDib logo() {
    CDib dib;
    ScriptedMessenger messenger;
    dib.lesen(bmpDatei(40, 24, 24), messenger);
    return dib;
}

} // namespace

// Compares PdfCanvas measurements with QtCanvas: 3 faces × 2 weights × 8 sizes × 2 spacings × 5
// texts × 2 unit sizes gives 960 cases, including an empty text and a single wide character.
TEST(PdfCanvas, MeasuresTextExactlyAsThePrinterPathDoes) {
    TempDir dir;
    QPdfWriter pdf(QString::fromStdString(dir.file("mass.pdf")));
    pdf.setResolution(1200);
    QPainter painter(&pdf);
    pdf::PdfDatei datei(dir.file("leer.pdf"));
    pdf::PdfRessourcen ressourcen(datei, {});
    for (const Units units : {Units::TenthMm, Units::HundredthMm}) {
        // The scale is device dots per unit at 1200 dpi, using the same formula for both unit
        // sizes.
        QtCanvas qt(painter, units, QPointF(0, 0), 1200 / 25.4 / (10.0 * unitFactor(units)));
        // PdfCanvas measures through the resources of a PDF file that is never filled with pages.
        pdf::PdfCanvas eigen(ressourcen, units, 0, 0);
        for (const char* face : {"Arial", "Courier New", "Times New Roman"})
            for (const int gewicht : {400, 700})
                for (const int punkte : {6, 7, 8, 9, 10, 12, 14, 18})
                    for (const int extra : {0, 9})
                        for (const char* text :
                             {"Baulstung 12,34 ß", "AVATAR Tw", "W", "", "Übertrag: 1.234,5 m²"}) {
                            const Font font{face, fontHeight(units, punkte), gewicht};
                            const Size erwartet = qt.textExtent(text, font, extra);
                            const Size gemessen = eigen.textExtent(text, font, extra);
                            EXPECT_EQ(gemessen.cx, erwartet.cx)
                                << face << " " << gewicht << " " << punkte << " " << extra << " " << text;
                            EXPECT_EQ(gemessen.cy, erwartet.cy) << face << " " << punkte;
                        }
    }
}

TEST(PdfAusgabe, PagesLookAsOnThePrinterPathWithTextInEmbeddedSubsets) {
    TempDir dir;
    const CDib bild = logo();
    const Berichtsauftrag auftrag = allesAuftrag(bild);
    const std::string eigen = dir.file("eigen.pdf");
    const std::string qt = dir.file("qt.pdf");
    ScriptedMessenger messenger;
    ASSERT_TRUE(pdfSchreiben(auftrag, eigen, messenger));
    alsQtPdf(auftrag, qt);

    for (int seite = 1; seite <= 2; ++seite) {
        const Graubild a = gerendert(eigen, seite, dir);
        const Graubild b = gerendert(qt, seite, dir);
        ASSERT_EQ(a.breite, b.breite);
        ASSERT_EQ(a.hoehe, b.hoehe);
        // Qt rounds the margin to whole points (0.07 mm less); edges may fall on the
        // neighbouring pixel, nothing may move further or go missing.
        size_t tinteA = 0, tinteB = 0, anders = 0;
        for (int y = 0; y < a.hoehe; ++y)
            for (int x = 0; x < a.breite; ++x) {
                const auto pa = static_cast<unsigned char>(a.punkte[static_cast<size_t>(y) * a.breite + x]);
                const auto pb = static_cast<unsigned char>(b.punkte[static_cast<size_t>(y) * b.breite + x]);
                // A pixel darker than 128 counts as ink.
                tinteA += pa < 128;
                tinteB += pb < 128;
                bool nahe = false;
                // A pixel of `a` matches if some pixel of `b` within one step in either direction
                // differs by less than 96. Clamping repeats the edge pixels at the border.
                for (int dy = -1; dy <= 1 && !nahe; ++dy)
                    for (int dx = -1; dx <= 1 && !nahe; ++dx) {
                        const int yy = std::clamp(y + dy, 0, a.hoehe - 1),
                                  xx = std::clamp(x + dx, 0, a.breite - 1);
                        nahe = std::abs(pa - static_cast<unsigned char>(
                                                 b.punkte[static_cast<size_t>(yy) * b.breite + xx])) < 96;
                    }
                anders += !nahe;
            }
        EXPECT_GT(tinteA, 5000u);
        // The amount of ink may differ by at most 3 %, and fewer than 60 pixels may lack a match.
        EXPECT_NEAR(static_cast<double>(tinteA), static_cast<double>(tinteB), tinteB * 0.03)
            << "Seite " << seite;
        EXPECT_LT(anders, 60u) << "Seite " << seite;
    }
    const std::string text = pdfText(eigen);
    for (const char* gesucht : {"AVATAR Tw Übertrag 12,34 ß Seite 2", "über der Linie", "Unterstrichen"})
        EXPECT_NE(text.find(gesucht), std::string::npos) << gesucht;
    // The own writer's file may not be larger than Qt's file of the same job.
    EXPECT_LE(std::filesystem::file_size(eigen), std::filesystem::file_size(qt));

    // Every font embedded as a subset, with the characters behind its glyphs.
    std::string schriften;
    // pdffonts prints one row per font, with columns for type, encoding, and whether it is
    // embedded, subset and has a Unicode map.
    if (FILE* rohr = popen(("pdffonts '" + eigen + "'").c_str(), "r")) {
        char puffer[4096];
        for (size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;)
            schriften.append(puffer, n);
        pclose(rohr);
    }
    int zeilen = 0;
    for (size_t stelle = schriften.find("CID TrueType"); stelle != std::string::npos;
         stelle = schriften.find("CID TrueType", stelle + 1)) {
        // When no newline follows, npos − stelle runs substr to the end of the text.
        const std::string zeile = schriften.substr(stelle, schriften.find('\n', stelle) - stelle);
        EXPECT_NE(zeile.find("Identity-H       yes yes yes"), std::string::npos) << zeile;
        ++zeilen;
    }
    // The four face/weight pairs drawn on the pages (Arial regular and bold, Courier New bold,
    // Times New Roman regular) give four font rows.
    EXPECT_EQ(zeilen, 4) << schriften;
}
