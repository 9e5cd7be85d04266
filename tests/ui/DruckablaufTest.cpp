// Printing from the windows: preview, print dialog and PDF all draw the job's pages.
#include "ui/Druckablauf.h"

#include "UiTestSupport.h"
#include "reports/Berichtsauftrag.h"
#include "ui/Vorschau.h"
#include "ui/Vorschauflaeche.h"

#include <QAction>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// A job of `seiten` pages that notes every page it is asked to draw.
Berichtsauftrag notierenderAuftrag(int seiten, std::vector<int>& gezeichnet) {
    // Named "Aufmassblatt", measured in hundredths of a millimetre, with `seiten` pages; the last
    // field stays empty.
    Berichtsauftrag auftrag{"Aufmassblatt", Units::HundredthMm, seiten, {}};
    // The drawer holds `gezeichnet` by reference, so the vector must outlive the job. Each call
    // records its page number, draws a diagonal across the given area and returns true so the job
    // goes on.
    auftrag.seite = [&gezeichnet](Canvas& canvas, const Rect& bereich, int seite) {
        gezeichnet.push_back(seite);
        canvas.line({bereich.left, bereich.top}, {bereich.right, bereich.bottom}, Pen{30});
        return true;
    };
    return auftrag;
}

// `druck` is built from `fenster` and `messenger`, which are declared before it and so exist
// first. `fenster` is also the parent in which the progress dialog is looked for.
class DruckablaufTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedMessenger messenger;
    QWidget fenster;
    Druckablauf druck{&fenster, messenger};
    std::vector<int> gezeichnet;
};

} // namespace

TEST_F(DruckablaufTest, ThePreviewShowsPageOneOfALongJobAtOnceAndStepsAndZooms) {
    bool gezeigt = false;
    // Called while the preview is open. All checks run inside this callback, which ends by closing
    // the preview, so vorschau() then returns Geschlossen.
    druck.vorschauGezeigt = [&](Vorschau& vorschau) {
        gezeigt = true;
        EXPECT_TRUE(druck.vorschauOffen());
        // Page 1 is painted; the other pages, the last included, are not even laid out.
        EXPECT_EQ(gezeichnet, std::vector<int>{1});
        EXPECT_GE(vorschau.flaeche().gemalteSeiten(), 1);
        EXPECT_EQ(vorschau.lage().seiten(), 5000);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&vorschau));

        // Each key press is followed by an immediate repaint, so the pages shown after a step are
        // drawn before the next assertion looks at `gezeichnet`.
        const auto taste = [&](QKeyCombination kombination) {
            QTest::keyClick(&vorschau, kombination.key(), kombination.keyboardModifiers());
            vorschau.flaeche().repaint();
        };
        // Two PageDown from page 1 reach page 3. PageUp and then End reach 5000, and Home returns
        // to 1, so only pages 2, 3 and 5000 get laid out.
        taste(Qt::Key_PageDown);
        taste(Qt::Key_PageDown);
        EXPECT_EQ(vorschau.lage().seite(), 3);
        taste(Qt::Key_PageUp);
        taste(Qt::Key_End);
        EXPECT_EQ(vorschau.lage().seite(), 5000);
        taste(Qt::Key_Home);
        EXPECT_EQ(vorschau.lage().seite(), 1);
        // Each page was laid out once, however often it was painted.
        EXPECT_EQ(gezeichnet, (std::vector<int>{1, 2, 3, 5000}));

        // A typed page number goes there; one the job does not have says so and changes nothing.
        auto* feld = vorschau.findChild<QLineEdit*>(QStringLiteral("c2110"));
        ASSERT_NE(feld, nullptr);
        // "1234" is a valid page and moves there. "5001" lies past the 5000 pages and "zwei" is no
        // number, so both keep page 1234, put "1234" back in the field and show one message each.
        for (const char* eingabe : {"1234", "5001", "zwei"}) {
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromUtf8(eingabe));
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_EQ(vorschau.lage().seite(), 1234) << eingabe;
            EXPECT_EQ(feld->text(), QStringLiteral("1234")) << eingabe;
        }
        EXPECT_EQ(messenger.texts(),
                  (std::vector<std::string>{
                      "Die Seite 5001 gibt es nicht. Bitte eine Seitenzahl von 1 bis 5000 eingeben.",
                      "Bitte eine Seitenzahl von 1 bis 5000 eingeben."}));

        // The preview opens with the whole page; the keys and Ctrl with the wheel zoom in steps.
        const QSize sicht = vorschau.findChild<QScrollArea*>(QStringLiteral("c2112"))->viewport()->size();
        EXPECT_EQ(vorschau.lage().zoomart(), Zoomart::GanzeSeite);
        EXPECT_LE(vorschau.flaeche().height(), sicht.height());
        // The whole-page factor is the reference for both zoom directions below.
        const double ganz = vorschau.lage().faktor();
        taste(Qt::CTRL | Qt::Key_Plus);
        EXPECT_EQ(vorschau.lage().zoomart(), Zoomart::Faktor);
        EXPECT_GT(vorschau.lage().faktor(), ganz);
        // A wheel delta of -120 with Ctrl pressed, sent twice, zooms out below the whole-page
        // factor.
        QWheelEvent rad(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&vorschau.flaeche(), &rad);
        QApplication::sendEvent(&vorschau.flaeche(), &rad);
        EXPECT_LT(vorschau.lage().faktor(), ganz);
        // After this action the page is exactly as wide as the viewport less kAbstand on each
        // side, and the drawing area fills the viewport's width.
        vorschau.findChild<QAction*>(QStringLiteral("cmd32924"))->trigger();
        EXPECT_EQ(vorschau.lage().seitenbreite(), sicht.width() - 2 * Vorschaulage::kAbstand);
        EXPECT_EQ(vorschau.flaeche().width(), sicht.width());

        // Two pages side by side, from the odd page of the pair.
        vorschau.findChild<QAction*>(QStringLiteral("cmd32929"))->trigger();
        vorschau.flaeche().repaint();
        // With 1234 current, the pair starts at the odd page 1233. Page 1234 was already laid out
        // by the jump, so only 1233 is added to `gezeichnet`.
        EXPECT_EQ(vorschau.lage().seite(), 1233);
        ASSERT_EQ(vorschau.lage().plaetze().size(), 2u);
        EXPECT_EQ(vorschau.lage().plaetze()[1].seite, 1234);
        EXPECT_EQ(gezeichnet, (std::vector<int>{1, 2, 3, 5000, 1234, 1233}));
        druck.vorschauSchliessen();
    };
    // vorschau() runs until the callback closes the preview and only then returns.
    EXPECT_EQ(druck.vorschau(notierenderAuftrag(5000, gezeichnet)), Vorschauende::Geschlossen);
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(druck.vorschauOffen());
}

TEST_F(DruckablaufTest, PrintingDrawsThePagesTheDialogChose) {
    // Stands in for the print dialog: it checks the page count, sends the output to a PDF and
    // chooses pages 2 to 3. Returning true lets printing go ahead.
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
    // Only the chosen pages reach the file, and the printer's document name is the job's name.
    EXPECT_EQ(pdfPageCount(dir.file("papier.pdf")), 2);
    EXPECT_EQ(druck.drucker().docName(), QStringLiteral("Aufmassblatt"));

    // A cancelled print dialog prints nothing.
    gezeichnet.clear();
    // A dialog returning false makes drucken() return false before any page is drawn.
    druck.druckdialog = [](QPrinter&, int) { return false; };
    EXPECT_FALSE(druck.drucken(notierenderAuftrag(4, gezeichnet)));
    EXPECT_TRUE(gezeichnet.empty());
}

TEST_F(DruckablaufTest, SavingAsPdfWritesTheChosenFileWithItsSuffix) {
    std::string vorschlag;
    // Receives the suggested file name, which is the job name with ".pdf". It returns a path
    // without a suffix, and alsPdf writes to that path with ".pdf" added.
    druck.pdfDateiWaehlen = [&](const std::string& name) {
        vorschlag = name;
        return dir.file("Blaetter");
    };
    EXPECT_TRUE(druck.alsPdf(notierenderAuftrag(2, gezeichnet)));
    EXPECT_EQ(fs::path(vorschlag).filename(), "Aufmassblatt.pdf");
    EXPECT_EQ(pdfPageCount(dir.file("Blaetter.pdf")), 2);

    // An empty path counts as a cancelled choice: alsPdf returns false and shows no message.
    druck.pdfDateiWaehlen = [](const std::string&) { return std::string(); };
    EXPECT_FALSE(druck.alsPdf(notierenderAuftrag(2, gezeichnet)));
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(DruckablaufTest, AJobWithoutPagesIsNotPrinted) {
    // With zero pages, both printing and the preview show the same message; the preview ends with
    // Fehler.
    EXPECT_FALSE(druck.drucken(notierenderAuftrag(0, gezeichnet)));
    EXPECT_EQ(druck.vorschau(notierenderAuftrag(0, gezeichnet)), Vorschauende::Fehler);
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{"Es gibt keine Seite zu drucken.",
                                                           "Es gibt keine Seite zu drucken."}));
}

TEST_F(DruckablaufTest, ThePreviewsPrintButtonClosesItAndAsksWithThePrintDialog) {
    // Whether the print dialog is confirmed, and the end the preview must then report.
    struct Fall {
        bool gewaehlt;
        Vorschauende ende;
    };
    for (const Fall& fall : {Fall{false, Vorschauende::Geschlossen}, Fall{true, Vorschauende::Gedruckt}}) {
        int gefragt = 0;
        // The dialog is asked exactly once, and only after the preview has closed. vorschau.pdf is
        // written only when it is confirmed, as the page count after the loop shows.
        druck.druckdialog = [&](QPrinter& drucker, int seiten) {
            ++gefragt;
            EXPECT_FALSE(druck.vorschauOffen());
            EXPECT_EQ(seiten, 2);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(QString::fromStdString(dir.file("vorschau.pdf")));
            return fall.gewaehlt;
        };
        // Triggering the preview's print action stands in for the user pressing its button.
        druck.vorschauGezeigt = [](Vorschau& dialog) {
            QAction* drucken = dialog.findChild<QAction*>(QStringLiteral("vorschauDrucken"));
            ASSERT_NE(drucken, nullptr);
            drucken->trigger();
        };
        EXPECT_EQ(druck.vorschau(notierenderAuftrag(2, gezeichnet)), fall.ende) << fall.gewaehlt;
        EXPECT_EQ(gefragt, 1);
    }
    EXPECT_EQ(pdfPageCount(dir.file("vorschau.pdf")), 2);
}

TEST_F(DruckablaufTest, TheProgressCountsThePagesAndAbbrechenStopsTheJobLeavingNoFile) {
    const std::string pdf = dir.file("Bericht.pdf"), papier = dir.file("papier.pdf");
    // Both kinds of output go to fixed paths in `dir`, so the directory listing after a cancel
    // would show any file left behind.
    druck.pdfDateiWaehlen = [&](const std::string&) { return pdf; };
    druck.druckdialog = [&](QPrinter& drucker, int) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QString::fromStdString(papier));
        return true;
    };
    // A PDF file of the same name from before stays as it was.
    std::ofstream(pdf) << "alter Bericht";
    struct Fall {
        const char* was;
        std::function<bool(const Berichtsauftrag&)> ausgeben;
        std::string datei;
    };
    for (const Fall& fall :
         {Fall{"PDF", [&](const Berichtsauftrag& a) { return druck.alsPdf(a); }, pdf},
          Fall{"Druck", [&](const Berichtsauftrag& a) { return druck.drucken(a); }, papier}}) {
        SCOPED_TRACE(fall.was);
        gezeichnet.clear();
        QStringList texte;
        Berichtsauftrag auftrag = notierenderAuftrag(50, gezeichnet);
        // Wraps the noting drawer rather than replacing it, so pages are still recorded.
        const auto zeichnen = auftrag.seite;
        auftrag.seite = [&](Canvas& canvas, const Rect& bereich, int seite) {
            // Reads the progress label before each page while the dialog is visible. The expected
            // texts show that it is not yet visible while page 1 is drawn.
            auto* fortschritt = fenster.findChild<QProgressDialog*>(QStringLiteral("druckfortschritt"));
            if (fortschritt && fortschritt->isVisible())
                texte << fortschritt->labelText();
            // The user presses "Abbrechen" while page 3 is drawn.
            if (seite == 3)
                QTimer::singleShot(0, fortschritt, [fortschritt] {
                    // The click is queued with singleShot(0), so it takes effect only when events
                    // are processed again after page 3 has been handed over. Page 4 is never
                    // drawn. Using `fortschritt` as the context drops the click if the dialog is
                    // already gone.
                    QTest::mouseClick(fortschritt->findChild<QPushButton*>(), Qt::LeftButton);
                });
            return zeichnen(canvas, bereich, seite);
        };
        // After the cancel the output returns false, stops after page 3, shows no message and
        // leaves no modal window open.
        EXPECT_FALSE(fall.ausgeben(auftrag));
        EXPECT_EQ(gezeichnet, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(texte, (QStringList{QStringLiteral("Seite 2 von 50"), QStringLiteral("Seite 3 von 50")}));
        EXPECT_TRUE(messenger.shown().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        std::vector<std::string> dateien;
        // Only the old Bericht.pdf remains, with its old contents: no partial PDF and no
        // papier.pdf.
        for (const auto& eintrag : fs::directory_iterator(dir.path()))
            dateien.push_back(eintrag.path().filename().string());
        EXPECT_EQ(dateien, std::vector<std::string>{"Bericht.pdf"});
        std::ifstream alt(pdf);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(alt), {}), "alter Bericht");

        // The program goes on: the same job again runs to its end.
        EXPECT_TRUE(fall.ausgeben(notierenderAuftrag(50, gezeichnet)));
        EXPECT_EQ(pdfPageCount(fall.datei), 50);
        // Restores the old report and removes papier.pdf, so the next case starts from the same
        // files.
        std::ofstream(pdf) << "alter Bericht";
        fs::remove(papier);
    }
}
