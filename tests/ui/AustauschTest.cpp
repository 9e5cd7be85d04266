// Export and import of projects from the selection view: file choice, the name-conflict and
// rename dialogs, and a refused file.
#include "ui/Austausch.h"

#include "UiTestSupport.h"
#include "app/Beispielprojekt.h"
#include "support/FileBytes.h"
#include "ui/AuswahlFormular.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Listenfeld.h"

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <regex>
#include <sstream>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// The lines of a file without the whole numbers they begin with: the identifiers of work items
// and sheets (and, alike on both sides, a running number that follows them).
std::vector<std::string> ohneIdentifikatoren(const std::string& bytes) {
    std::vector<std::string> zeilen;
    std::istringstream text(bytes);
    // Strips only the leading run of semicolon-ended integers: "17;-2;Name;5" becomes "Name;5".
    static const std::regex ganzeZahlen("^(-?[0-9]+;)+");
    for (std::string zeile; std::getline(text, zeile);)
        zeilen.push_back(std::regex_replace(zeile, ganzeZahlen, ""));
    return zeilen;
}

// Each test starts from a frame that holds the example project alone.
class AustauschView : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        austausch = frame->findChild<Austausch*>(QStringLiteral("austausch"));
        ASSERT_NE(austausch, nullptr);
        view = static_cast<CViewAuswahl*>(frame->view(kViewAuswahl));
        // Accepts the offer of the example project, which is then loaded from the examples
        // directory.
        messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
        ASSERT_TRUE(
            beispielprojektAnbieten(run, messenger, TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx"));
        // Reloads the selection view so the loaded project appears in the list.
        view->neuLaden();
        // Drops the texts shown during setup, so each test sees only its own.
        messenger.clear();
    }
    int projekte() { return view->formular().projekte->zeilen(); }
    void exportieren(const std::string& datei) {
        // Replaces the file dialog: it checks the proposed file name and returns the given path.
        austausch->exportDateiWaehlen = [&](const std::string& vorschlag) {
            EXPECT_EQ(vorschlag, "B_27_Ortsdurchfahrt_Sued.edx");
            return datei;
        };
        frame->action(cmd::kExportieren)->trigger();
    }
    void importieren(const std::string& datei) {
        // Replaces the open dialog with a one-file choice; the path is captured by value.
        austausch->importDateiWaehlen = [datei] { return std::vector<std::string>{datei}; };
        frame->action(cmd::kImportieren)->trigger();
    }
    // Buttons are found by the object name "c" followed by their id.
    static void klick(QWidget& dialog, int id) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("c%1").arg(id)), Qt::LeftButton);
    }

    Austausch* austausch = nullptr;
    CViewAuswahl* view = nullptr;
};

TEST_F(AustauschView, AnExportedProjectComesBackUnderANewName) {
    const std::string exportiert = dir.file("export.edx");
    exportieren(exportiert);
    ASSERT_FALSE(fileBytes(exportiert).empty());

    QStringList titel;
    // The rename dialog opens while the conflict dialog is showing, so its handler is installed
    // inside the conflict handler, before button 1092 is clicked.
    whenModalShows([&](QWidget& konflikt) {
        titel << konflikt.windowTitle();
        whenModalShows([&](QWidget& umbenennen) {
            titel << umbenennen.windowTitle();
            // The same name is refused, then another one taken.
            klick(umbenennen, 1);
            auto* neu = umbenennen.findChild<QLineEdit*>(QStringLiteral("c1211"));
            neu->selectAll();
            QTest::keyClicks(neu, QStringLiteral("B 27 Kopie"));
            klick(umbenennen, 1);
        });
        klick(konflikt, 1092);
    });
    importieren(exportiert);
    EXPECT_EQ(titel, (QStringList{QStringLiteral("Namenskonflikt bei Import"),
                                  QStringLiteral("Baumaßnahme umbenennen")}));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Der Name der zu importierenden Baumaßnahme muss sich\n"
                                       "vom Namen der vorhandenen Baumaßnahme unterscheiden!"});
    // The original plus the renamed copy.
    ASSERT_EQ(projekte(), 2);

    // The copy, exported again, is the same file but for its name and the identifiers the import
    // gave its work items and sheets.
    int32_t kopie = kNoId;
    // Finds the copy's id by the name in column 1.
    for (int zeile = 0; zeile < projekte(); ++zeile)
        if (view->formular().projekte->text(zeile, 1) == QStringLiteral("B 27 Kopie"))
            kopie = view->formular().projekte->idDerZeile(zeile);
    ASSERT_NE(kopie, kNoId);
    const std::string wieder = dir.file("wieder.edx");
    austausch->exportDateiWaehlen = [&](const std::string&) { return wieder; };
    // Exports the copy by id, without going through the action.
    austausch->exportieren(kopie);
    std::string bytes = fileBytes(wieder);
    const std::string neuerName = "B 27 Kopie", alterName = "B 27 Ortsdurchfahrt S\xFC"
                                                            "d";
    ASSERT_NE(bytes.find(neuerName), std::string::npos);
    // The original name is put back, so only the identifiers can still differ.
    bytes.replace(bytes.find(neuerName), neuerName.size(), alterName);
    // Both files compared line by line, each without its leading identifiers.
    EXPECT_EQ(ohneIdentifikatoren(bytes), ohneIdentifikatoren(fileBytes(exportiert)));
}

TEST_F(AustauschView, AWrongFileOrACancelledConflictImportsNothing) {
    const std::string falsch = dir.file("falsch.edx");
    // A file without the exchange header is refused with a message and imports nothing.
    std::ofstream(falsch, std::ios::binary) << "keine Exportdatei\r\n";
    importieren(falsch);
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die ausgewählte Datei ist keine Tessarin-Exportdatei\n"
                                       "und kann daher nicht importiert werden!"});
    const std::string exportiert = dir.file("export.edx");
    exportieren(exportiert);
    // Closing the conflict with button 1094 leaves the single project.
    whenModalShows([&](QWidget& konflikt) { klick(konflikt, 1094); });
    importieren(exportiert);
    EXPECT_EQ(projekte(), 1);
    // Closing the conflict with Escape ends the import just as well.
    whenModalShows([&](QWidget& konflikt) { QTest::keyClick(&konflikt, Qt::Key_Escape); });
    importieren(exportiert);
    EXPECT_EQ(projekte(), 1);
}

TEST_F(AustauschView, AnExchangeFileDroppedOnTheWindowIsImported) {
    const std::string exportiert = dir.file("export.edx");
    exportieren(exportiert);
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(QString::fromStdString(exportiert))});
    // The drag is accepted for an exchange file.
    QDragEnterEvent ziehen(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &ziehen);
    EXPECT_TRUE(ziehen.isAccepted());
    // Button 1093 leads to the replace question, which is answered Yes.
    whenModalShows([&](QWidget& konflikt) { klick(konflikt, 1093); });
    messenger.answerNext(Question::ReplaceBaumassnahme, Answer::Yes);
    // Reset so that the change flag shows when the import, which runs after the drop, has
    // finished.
    run.db().setChanged(false);
    QDropEvent ablegen(QPointF(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &ablegen);
    // Replaced: the import ran after the drop, and there is still one project.
    ASSERT_TRUE(processEventsUntil([&] { return run.db().isChanged(); }));
    EXPECT_EQ(projekte(), 1);
    EXPECT_EQ(messenger.shown().size(), 1u); // the warning before replacing

    // Other files are not taken.
    QMimeData anderes;
    // A path that is not an exchange file is refused as early as the drag enter.
    anderes.setUrls({QUrl::fromLocalFile(QString::fromStdString(dir.file("messung.mit")))});
    QDragEnterEvent fremd(QPoint(10, 10), Qt::CopyAction, &anderes, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &fremd);
    EXPECT_FALSE(fremd.isAccepted());
}

} // namespace
