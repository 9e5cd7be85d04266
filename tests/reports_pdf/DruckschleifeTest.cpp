// The page loop that paper, preview and PDF share: which pages it draws, into which rectangle.
#include "reports/qt/Druckschleife.h"

#include "QtTestumgebung.h"
#include "reports/Berichtsauftrag.h"
#include "support/TempDir.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>
#include <vector>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace {

// Records one call of the page function: the page number, the rectangle the loop passed in, and
// the units the canvas had at that moment, so a test can check both where and in which units each
// page was drawn.
struct Gezeichnet {
    int seite;
    Rect bereich;
    Units einheit;
};

// A job of `seiten` pages that notes every page it is asked to draw; page `fehlerseite` cannot
// read its data.
Berichtsauftrag notierenderAuftrag(Units einheit, int seiten, std::vector<Gezeichnet>& notiz,
                                   int fehlerseite = 0) {
    Berichtsauftrag a{"Test", einheit, seiten, {}};
    // The lambda holds `notiz` by reference, so the vector must outlive the job. Each call is
    // noted before drawing, so a failing page still shows up in the record. Only page
    // `fehlerseite` returns false; with the default 0 and pages counted from 1, as the tests
    // expect, no page fails.
    a.seite = [&notiz, fehlerseite](Canvas& canvas, const Rect& bereich, int seite) {
        notiz.push_back({seite, bereich, canvas.units()});
        // A diagonal across the given rectangle puts a mark on every page the loop draws.
        canvas.line({bereich.left, bereich.top}, {bereich.right, bereich.bottom}, Pen{3});
        return seite != fehlerseite;
    };
    return a;
}

// A PDF printer on A4 with margins of 10 mm left and right and 15 mm at top and bottom.
void einrichten(QPrinter& drucker, const std::string& pfad) {
    // PDF format plus a file name sends the printer's output to that file. The layout below leaves
    // 210 − 10 − 10 = 190 mm by 297 − 15 − 15 = 267 mm to print on, which is the 1900 × 2670
    // tenths of a millimetre the tests expect.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pfad));
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter));
}

// Keeps the call order, so comparing against a vector checks both which pages were drawn and in
// what sequence.
std::vector<int> seitenVon(const std::vector<Gezeichnet>& notiz) {
    std::vector<int> seiten;
    for (const Gezeichnet& g : notiz)
        seiten.push_back(g.seite);
    return seiten;
}

} // namespace

TEST(Druckschleife, DrawsEveryPageIntoThePrintableRectangleInTheJobsUnits) {
    struct Fall {
        Units einheit;
        Rect erwartet;
    };
    // Both cases expect the same 190 × 267 mm area, and hundredths are ten times the tenths. The
    // top is 0 and the bottom is negative, so y grows upwards in the job's units.
    for (const Fall& fall :
         {Fall{Units::TenthMm, {0, 0, 1900, -2670}}, Fall{Units::HundredthMm, {0, 0, 19000, -26700}}}) {
        TempDir dir;
        QPrinter drucker(QPrinter::HighResolution);
        einrichten(drucker, dir.file("a.pdf"));
        std::vector<Gezeichnet> notiz;
        const Berichtsauftrag auftrag = notierenderAuftrag(fall.einheit, 3, notiz);
        QPainter painter(&drucker);
        EXPECT_EQ(seitenDrucken(auftrag, drucker, painter), Seitenlauf::Gezeichnet);
        // Ending the painter finishes the PDF file before pdfinfo reads it.
        painter.end();

        ASSERT_EQ(seitenVon(notiz), (std::vector<int>{1, 2, 3}));
        for (const Gezeichnet& g : notiz) {
            EXPECT_EQ(g.bereich, fall.erwartet);
            EXPECT_EQ(g.einheit, fall.einheit);
        }
        EXPECT_EQ(pdfSeiten(dir.file("a.pdf")), 3);
    }
}

TEST(Druckschleife, APageRangeChosenInThePrintDialogDrawsOnlyThosePages) {
    struct Fall {
        int von, bis;
        std::vector<int> seiten;
    };
    // 2–3 draws exactly those pages. 3–9 is cut to the job's four pages, giving 3 and 4. 0–0 is
    // QPrinter's value for no chosen range, so every page is drawn.
    for (const Fall& fall : {Fall{2, 3, {2, 3}}, Fall{3, 9, {3, 4}}, Fall{0, 0, {1, 2, 3, 4}}}) {
        TempDir dir;
        QPrinter drucker(QPrinter::HighResolution);
        einrichten(drucker, dir.file("a.pdf"));
        drucker.setFromTo(fall.von, fall.bis);
        std::vector<Gezeichnet> notiz;
        QPainter painter(&drucker);
        EXPECT_EQ(seitenDrucken(notierenderAuftrag(Units::TenthMm, 4, notiz), drucker, painter),
                  Seitenlauf::Gezeichnet);
        painter.end();
        EXPECT_EQ(seitenVon(notiz), fall.seiten) << fall.von << "-" << fall.bis;
        EXPECT_EQ(pdfSeiten(dir.file("a.pdf")), static_cast<int>(fall.seiten.size()));
    }
}

TEST(Druckschleife, APageWhoseDataCannotBeReadEndsTheLoop) {
    TempDir dir;
    QPrinter drucker(QPrinter::HighResolution);
    einrichten(drucker, dir.file("a.pdf"));
    std::vector<Gezeichnet> notiz;
    QPainter painter(&drucker);
    // With page 2 failing, page 1 is drawn and page 2 is asked and fails. The loop stops there, so
    // pages 3 and 4 are never asked, and the result is Datenfehler rather than Gezeichnet.
    EXPECT_EQ(seitenDrucken(notierenderAuftrag(Units::TenthMm, 4, notiz, 2), drucker, painter),
              Seitenlauf::Datenfehler);
    painter.end();
    EXPECT_EQ(seitenVon(notiz), (std::vector<int>{1, 2}));
}
