// Printing from the windows: preview, print dialog and PDF all draw the job's pages.
#include "ui/Druckablauf.h"

#include "UiTestSupport.h"
#include "reports/Berichtsauftrag.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// A job of `seiten` pages that notes every page it is asked to draw.
Berichtsauftrag notierenderAuftrag(int seiten, std::vector<int>& gezeichnet) {
    Berichtsauftrag auftrag{"Aufmassblatt", Units::HundredthMm, seiten, {}};
    auftrag.seite = [&gezeichnet](Canvas& canvas, const Rect& bereich, int seite) {
        gezeichnet.push_back(seite);
        canvas.line({bereich.left, bereich.top}, {bereich.right, bereich.bottom}, Pen{30});
        return true;
    };
    return auftrag;
}

class DruckablaufTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedMessenger messenger;
    QWidget fenster;
    Druckablauf druck{&fenster, messenger};
    std::vector<int> gezeichnet;
};

} // namespace

TEST_F(DruckablaufTest, ThePreviewShowsEveryPageOfTheJob) {
    int vorschauSeiten = -1;
    druck.vorschauGezeigt = [&](QPrintPreviewDialog& dialog) {
        EXPECT_TRUE(druck.vorschauOffen());
        if (auto* seiten = dialog.findChild<QPrintPreviewWidget*>())
            vorschauSeiten = seiten->pageCount();
        druck.vorschauSchliessen();
    };
    EXPECT_EQ(druck.vorschau(notierenderAuftrag(3, gezeichnet)), Vorschauende::Geschlossen);
    EXPECT_EQ(vorschauSeiten, 3);
    EXPECT_EQ(std::count(gezeichnet.begin(), gezeichnet.end(), 3),
              std::count(gezeichnet.begin(), gezeichnet.end(), 1));
    EXPECT_FALSE(druck.vorschauOffen());
}

TEST_F(DruckablaufTest, PrintingDrawsThePagesTheDialogChose) {
    druck.druckdialog = [&](QPrinter& drucker, int seiten) {
        EXPECT_EQ(seiten, 4);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(dir.file("papier.pdf")));
        drucker.setPrintRange(QPrinter::PageRange);
        drucker.setFromTo(2, 3);
        return true;
    };
    EXPECT_TRUE(druck.drucken(notierenderAuftrag(4, gezeichnet)));
    EXPECT_EQ(gezeichnet, (std::vector<int>{2, 3}));
    EXPECT_EQ(pdfPageCount(dir.file("papier.pdf")), 2);
    EXPECT_EQ(druck.drucker().docName(), QStringLiteral("Aufmassblatt"));

    // A cancelled print dialog prints nothing.
    gezeichnet.clear();
    druck.druckdialog = [](QPrinter&, int) { return false; };
    EXPECT_FALSE(druck.drucken(notierenderAuftrag(4, gezeichnet)));
    EXPECT_TRUE(gezeichnet.empty());
}

TEST_F(DruckablaufTest, SavingAsPdfWritesTheChosenFileWithItsSuffix) {
    std::string vorschlag;
    druck.pdfDateiWaehlen = [&](const std::string& name) {
        vorschlag = name;
        return dir.file("Blaetter");
    };
    EXPECT_TRUE(druck.alsPdf(notierenderAuftrag(2, gezeichnet)));
    EXPECT_EQ(fs::path(vorschlag).filename(), "Aufmassblatt.pdf");
    EXPECT_EQ(pdfPageCount(dir.file("Blaetter.pdf")), 2);

    druck.pdfDateiWaehlen = [](const std::string&) { return std::string(); };
    EXPECT_FALSE(druck.alsPdf(notierenderAuftrag(2, gezeichnet)));
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(DruckablaufTest, AJobWithoutPagesIsNotPrinted) {
    EXPECT_FALSE(druck.drucken(notierenderAuftrag(0, gezeichnet)));
    EXPECT_EQ(druck.vorschau(notierenderAuftrag(0, gezeichnet)), Vorschauende::Fehler);
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{"Es gibt keine Seite zu drucken.",
                                                           "Es gibt keine Seite zu drucken."}));
}

TEST_F(DruckablaufTest, ThePreviewsPrintButtonClosesItAndAsksWithThePrintDialog) {
    struct Fall {
        bool gewaehlt;
        Vorschauende ende;
    };
    for (const Fall& fall : {Fall{false, Vorschauende::Geschlossen}, Fall{true, Vorschauende::Gedruckt}}) {
        int gefragt = 0;
        druck.druckdialog = [&](QPrinter& drucker, int seiten) {
            ++gefragt;
            EXPECT_FALSE(druck.vorschauOffen());
            EXPECT_EQ(seiten, 2);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(QString::fromStdString(dir.file("vorschau.pdf")));
            return fall.gewaehlt;
        };
        druck.vorschauGezeigt = [](QPrintPreviewDialog& dialog) {
            QAction* drucken = dialog.findChild<QAction*>(QStringLiteral("vorschauDrucken"));
            ASSERT_NE(drucken, nullptr);
            drucken->trigger();
        };
        EXPECT_EQ(druck.vorschau(notierenderAuftrag(2, gezeichnet)), fall.ende) << fall.gewaehlt;
        EXPECT_EQ(gefragt, 1);
    }
    EXPECT_EQ(pdfPageCount(dir.file("vorschau.pdf")), 2);
}
