// PDF output through QPrinter: the file, its pages and texts, and failures that keep what was there.
#include "reports/qt/PdfAusgabe.h"

#include "QtTestumgebung.h"
#include "reports/Berichtsauftrag.h"
#include "reports/CFormatText.h"
#include "reports/qt/QtCanvas.h"
#include "support/FileBytes.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <QPainter>
#include <QPdfWriter>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::reports;
using namespace tessarin::test;

namespace fs = std::filesystem;

namespace {

// A job whose pages say which page they are; page `fehlerseite` cannot read its data.
Berichtsauftrag auftrag(int seiten, int fehlerseite = 0) {
    // Pages are in tenths of a millimetre. The failing page returns false before drawing anything;
    // the default 0 never matches a page number.
    Berichtsauftrag a{"Test", Units::TenthMm, seiten, {}};
    a.seite = [fehlerseite](Canvas& canvas, const Rect& bereich, int seite) {
        if (seite == fehlerseite)
            return false;
        CFormatText text(canvas, ',');
        text.setSize(12);
        // The text starts 100 units (10 mm) right of and below the rectangle's top-left corner,
        // since y falls downwards. The umlaut makes the text search depend on non-ASCII text
        // surviving into the PDF.
        text.draw(bereich.left + 100, bereich.top - 100, "Übertrag Seite " + std::to_string(seite));
        canvas.line({bereich.left, bereich.bottom}, {bereich.right, bereich.top}, Pen{3});
        return true;
    };
    return a;
}

void schreiben(const std::string& pfad, const std::string& inhalt) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when the next line runs.
    std::ofstream(pfad) << inhalt;
}

// Counts every entry in the directory. With `anzahl` 1 it shows the target is the only file, so no
// temporary or partial file was left next to it.
bool nurDiese(const TempDir& dir, size_t anzahl) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator())) ==
           anzahl;
}

} // namespace

TEST(PdfAusgabe, WritesEveryPageWithItsTexts) {
    TempDir dir;
    ScriptedMessenger messenger;
    const std::string pfad = dir.file("bericht.pdf");
    ASSERT_TRUE(pdfSchreiben(auftrag(3), pfad, messenger));
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_EQ(pdfSeiten(pfad), 3);
    const std::string text = pdfText(pfad);
    for (const char* seite : {"Übertrag Seite 1", "Übertrag Seite 2", "Übertrag Seite 3"})
        EXPECT_NE(text.find(seite), std::string::npos) << seite;
    EXPECT_TRUE(nurDiese(dir, 1));
}

// Three failures in turn. No pages gives a message. A data error gives no message and keeps the
// old bytes with nothing added. A missing directory gives a message naming the full path.
TEST(PdfAusgabe, FailuresKeepAnExistingFileAndLeaveNothingBehind) {
    TempDir dir;
    const std::string pfad = dir.file("bericht.pdf");
    schreiben(pfad, "alt");

    ScriptedMessenger keineSeite;
    EXPECT_FALSE(pdfSchreiben(auftrag(0), pfad, keineSeite));
    EXPECT_EQ(keineSeite.texts(), std::vector<std::string>{"Es gibt keine Seite zu drucken."});

    ScriptedMessenger datenfehler;
    EXPECT_FALSE(pdfSchreiben(auftrag(3, 2), pfad, datenfehler));
    EXPECT_TRUE(datenfehler.shown().empty());
    EXPECT_EQ(test::fileBytes(pfad), "alt");
    EXPECT_TRUE(nurDiese(dir, 1));

    ScriptedMessenger verzeichnis;
    const std::string fehlt = dir.file("fehlt/bericht.pdf");
    EXPECT_FALSE(pdfSchreiben(auftrag(1), fehlt, verzeichnis));
    EXPECT_EQ(verzeichnis.texts(),
              std::vector<std::string>{"Die Datei " + fehlt + " kann nicht geschrieben werden."});
}

TEST(PdfAusgabe, TellsEveryPageAndAStopLeavesTheOldFileAndNothingElse) {
    TempDir dir;
    const std::string pfad = dir.file("bericht.pdf");
    schreiben(pfad, "alt");
    ScriptedMessenger messenger;
    std::vector<std::pair<int, int>> gemeldet;
    // The progress function gets the current page and the total. Returning false at page 3 stops
    // the run, so pages 4 and 5 are never reported, and pdfSchreiben returns false.
    EXPECT_FALSE(pdfSchreiben(auftrag(5), pfad, messenger, [&](int seite, int seiten) {
        gemeldet.emplace_back(seite, seiten);
        return seite < 3;
    }));
    EXPECT_EQ(gemeldet, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}}));
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_EQ(test::fileBytes(pfad), "alt");
    EXPECT_TRUE(nurDiese(dir, 1));
}

TEST(PdfAusgabe, AFullDiskIsReportedAndTheOldFileStays) {
    TempDir dir;
    const std::string pfad = dir.file("bericht.pdf");
    schreiben(pfad, "alt");
    // A child process whose files may not grow beyond 4 KiB stands in for a full disk.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // With SIGXFSZ ignored, a write beyond the size limit fails with an error instead of
        // killing the child, so pdfSchreiben has to notice and report it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit grenze{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &grenze);
        ScriptedMessenger messenger;
        const bool ok = pdfSchreiben(auftrag(40), pfad, messenger);
        const bool gemeldet =
            messenger.texts() ==
            std::vector<std::string>{"Die Datei " + pfad + " konnte nicht vollständig geschrieben werden."};
        // _exit leaves the child without running the test framework's teardown or static
        // destructors. Status 0 means the write failed and exactly the expected message was shown.
        _exit(!ok && gemeldet ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Runs in the parent after the child has ended: the old contents must be intact and no other
    // file may remain.
    EXPECT_EQ(test::fileBytes(pfad), "alt");
    EXPECT_TRUE(nurDiese(dir, 1));
}

TEST(QtCanvas, MeasuresTextInLogicalUnitsWithTheCharacterSpacing) {
    TempDir dir;
    QPdfWriter pdf(QString::fromStdString(dir.file("mass.pdf")));
    pdf.setResolution(1200);
    QPainter painter(&pdf);
    // 1200 / 25.4 is device dots per millimetre at 1200 dpi; dividing by 100 gives dots per
    // hundredth of a millimetre.
    QtCanvas canvas(painter, Units::HundredthMm, QPointF(0, 0), 1200 / 25.4 / 100);
    const Font arial{"Arial", fontHeight(Units::HundredthMm, 8)};
    const Size abc = canvas.textExtent("Abc", arial, 0);
    // A cell is a little higher than the character height of 2.88 mm.
    EXPECT_GT(abc.cy, 288);
    EXPECT_LT(abc.cy, 400);
    EXPECT_GT(abc.cx, 288);
    // Spacing of 30 per character over the three characters of "Abc" adds 3 × 30 = 90 units.
    // Rounding may move this by up to 2.
    EXPECT_NEAR(canvas.textExtent("Abc", arial, 30).cx - abc.cx, 90, 2);
    Font courier = arial;
    courier.face = "Courier New";
    // The stand-in for Courier New is fixed-pitch: every character is equally wide.
    EXPECT_EQ(canvas.textExtent("iiii", courier, 0).cx, canvas.textExtent("WWWW", courier, 0).cx);
}
