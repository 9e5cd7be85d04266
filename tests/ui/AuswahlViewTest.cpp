// The selection view driven through its controls: lists, sorting, selection, deletion, the project
// dialog, the enabled commands and printing.
#include "UiTestSupport.h"
#include "app/Beispielprojekt.h"
#include "ui/AuswahlFormular.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Listenfeld.h"
#include "ui/Vorschau.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace tessarin;
using namespace tessarin::test;

namespace {

class AuswahlView : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // The cast relies on the view registered under kViewAuswahl being a CViewAuswahl; form
        // points into that view and lives as long as it does.
        view = static_cast<CViewAuswahl*>(frame->view(kViewAuswahl));
        form = &view->formular();
        // The frame is shown at a fixed size so the row rectangles and header sections that the
        // click helpers compute are laid out and on screen.
        frame->resize(1100, 760);
        frame->show();
    }

    // Adds a project through the database and returns the record after add, so the copy carries
    // the id the tests use to build work items and selections.
    CBaumassnahme projekt(const std::string& name) {
        CBaumassnahme bm;
        bm.Name = name;
        EXPECT_TRUE(run.db().add(bm));
        return bm;
    }
    // lza defaults to kNoId, a work item without a levelling schema; the record is returned after
    // add so its id is filled in.
    CBauleistung bauleistung(int32_t projektId, const std::string& name, int16_t lza = kNoId) {
        CBauleistung bl;
        bl.Baumassnahme_ID = projektId;
        bl.Name = name;
        bl.LZA_ID = lza;
        EXPECT_TRUE(run.db().add(bl));
        return bl;
    }
    // A sheet with one row and one measuring point per number.
    CAufmassblatt blatt(int32_t bauleistungId, int16_t nummer, std::initializer_list<int> punkte) {
        // Rows belong to the sheet and points to the work item, but both use the same number, so a
        // test can tell from the remaining points which sheet was deleted.
        CAufmassblatt ab;
        ab.Bauleistung_ID = bauleistungId;
        ab.LfdNr = nummer;
        // The sheet is stored before its rows because each row needs the Aufmassblatt_ID that add
        // assigns.
        EXPECT_TRUE(run.db().add(ab));
        for (int punkt : punkte) {
            CMessung zeile;
            zeile.Aufmassblatt_ID = ab.Aufmassblatt_ID;
            zeile.LfdNr = static_cast<float>(punkt);
            CMesspunkt mp;
            mp.Bauleistung_ID = bauleistungId;
            mp.LfdNr = static_cast<float>(punkt);
            EXPECT_TRUE(run.db().add(zeile) && run.db().add(mp));
        }
        return ab;
    }

    // Reads the ids in displayed row order, so the result follows the current sorting and not the
    // insertion order.
    std::vector<int32_t> ids(Listenfeld& liste) {
        std::vector<int32_t> result;
        for (int row = 0; row < liste.zeilen(); ++row)
            result.push_back(liste.idDerZeile(row));
        return result;
    }
    QStringList spalte(Listenfeld& liste, int column) {
        QStringList result;
        for (int row = 0; row < liste.zeilen(); ++row)
            result << liste.text(row, column);
        return result;
    }
    // Clicks the centre of the row's cell in column 1, in viewport coordinates; the row must be
    // visible for the click to land on it.
    void klickeZeile(Listenfeld& liste, int row) {
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {},
                          liste.visualRect(liste.model()->index(row, 1)).center());
    }
    void klickeKopf(Listenfeld& liste, int column) {
        QHeaderView* kopf = liste.horizontalHeader();
        // Middle of the section in header viewport coordinates, so a scrolled header still gets
        // the click on the right column.
        const int x = kopf->sectionViewportPosition(column) + kopf->sectionSize(column) / 2;
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(x, kopf->height() / 2));
    }
    bool enabled(int id) {
        // The command states are refreshed first, so the answer reflects the selection just made
        // and not an earlier state.
        frame->updateCommands();
        return frame->action(id)->isEnabled();
    }

    // Both pointers are set in SetUp and stay valid for the whole test.
    CViewAuswahl* view = nullptr;
    AuswahlFormular* form = nullptr;
};

TEST_F(AuswahlView, AnEmptyDatabaseShowsEmptyListsAndItsButtonsDoNothing) {
    EXPECT_EQ(form->projekte->zeilen(), 0);
    EXPECT_EQ(form->bauleistungen->count(), 0);
    EXPECT_EQ(form->blaetter->zeilen(), 0);
    bool printed = false;
    // Both printing paths are hooked: the print dialog and the preview each set printed, so any
    // button that started printing would show up.
    frame->druckablauf().druckdialog = [&](QPrinter&, int) { return printed = true; };
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& preview) {
        printed = true;
        // Rejecting closes the preview without printing, so the test does not block in a modal
        // loop.
        preview.reject();
    };
    // None of these buttons has a selection to work on; clicking them must neither open a dialog
    // nor switch away from the selection view.
    for (QPushButton* button : {form->auswertung, form->alleAusdrucken, form->blattNeu, form->blattBearbeiten,
                                form->projektBearbeiten, form->bauleistungBearbeiten})
        QTest::mouseClick(button, Qt::LeftButton);
    // The delete buttons would ask a question first; the empty messenger log shows none was asked.
    for (QPushButton* button : {form->projektLoeschen, form->bauleistungLoeschen, form->blattLoeschen})
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_FALSE(enabled(cmd::kAuswertung));
    EXPECT_FALSE(enabled(cmd::kDrucken));
}

TEST_F(AuswahlView, ChoosingAnotherProjectMakesItsFirstWorkItemCurrentAndMarksTheChange) {
    const CBaumassnahme erste = projekt("Erste"), zweite = projekt("Zweite");
    const CBauleistung a = bauleistung(erste.Baumassnahme_ID, "A");
    // A work item with an empty name; the combo box shows it as "unbenannt", checked below.
    const CBauleistung c = bauleistung(zweite.Baumassnahme_ID, "");
    const CBauleistung d = bauleistung(zweite.Baumassnahme_ID, "D");
    blatt(c.Bauleistung_ID, 1, {1, 2});
    run.auswahl().setAuswahl(Auswahl{erste.Baumassnahme_ID, a.Bauleistung_ID, kNoId});
    view->neuLaden();
    // The changed flag is cleared after loading, so the later check sees only the effect of the
    // click.
    run.db().setChanged(false);
    // Descending at first: the second project stands on top.
    ASSERT_EQ(ids(*form->projekte), (std::vector<int32_t>{zweite.Baumassnahme_ID, erste.Baumassnahme_ID}));
    EXPECT_EQ(form->projekte->gewaehlteId(), erste.Baumassnahme_ID);
    EXPECT_EQ(form->bauleistungen->currentText(), QStringLiteral("A"));

    // Row 0 holds the second project because the list starts descending.
    klickeZeile(*form->projekte, 0);
    EXPECT_EQ(run.auswahl().baumassnahme(), zweite.Baumassnahme_ID);
    // The first work item of the new project, c, becomes current, not the one selected before.
    EXPECT_EQ(run.auswahl().bauleistung(), c.Bauleistung_ID);
    EXPECT_TRUE(run.db().isChanged());
    EXPECT_EQ(form->bauleistungen->count(), 2);
    EXPECT_EQ(form->bauleistungen->currentText(), QStringLiteral("unbenannt"));
    EXPECT_EQ(form->blaetter->zeilen(), 1);
    // The project has no client or contractor, so both summary lines are empty.
    EXPECT_TRUE(form->projektZusammenfassung->toPlainText().startsWith(QStringLiteral("AG: \nAN: \n")));

    // Choosing the other work item by keyboard shows its (empty) sheet list.
    form->bauleistungen->setFocus();
    // Down moves the combo box from c to d; the selection follows the keyboard without a click.
    QTest::keyClick(form->bauleistungen, Qt::Key_Down);
    EXPECT_EQ(run.auswahl().bauleistung(), d.Bauleistung_ID);
    EXPECT_EQ(form->blaetter->zeilen(), 0);
}

TEST_F(AuswahlView, DeletingTheSecondOfFourSheetsRenumbersTheRestAndTakesOnlyItsPoints) {
    const CBaumassnahme bm = projekt("Baustelle");
    const CBauleistung bl = bauleistung(bm.Baumassnahme_ID, "Los");
    std::vector<CAufmassblatt> aufmassblaetter;
    for (int16_t n = 1; n <= 4; ++n)
        aufmassblaetter.push_back(blatt(bl.Bauleistung_ID, n, {n * 10 + 1, n * 10 + 2}));
    run.auswahl().setAuswahl(Auswahl{bm.Baumassnahme_ID, bl.Bauleistung_ID, kNoId});
    view->neuLaden();

    // Row 1 is the second sheet, number 2.
    klickeZeile(*form->blaetter, 1);
    // The first attempt is answered No, and all four sheets stay.
    messenger.answerNext(Question::DeleteAufmassblatt, Answer::No);
    QTest::mouseClick(form->blattLoeschen, Qt::LeftButton);
    EXPECT_EQ(form->blaetter->zeilen(), 4);
    // The row is selected again before the second attempt, which is answered Yes.
    klickeZeile(*form->blaetter, 1);
    messenger.answerNext(Question::DeleteAufmassblatt, Answer::Yes);
    QTest::mouseClick(form->blattLoeschen, Qt::LeftButton);
    // Both attempts asked the same question, once each.
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>(2, "Soll das Aufmaßblatt wirklich gelöscht werden?"));

    // The numbers are renumbered without a gap and shown right-aligned to three characters: 1, 3,
    // 4 become 1, 2, 3.
    EXPECT_EQ(spalte(*form->blaetter, 0),
              (QStringList{QStringLiteral("  1"), QStringLiteral("  2"), QStringLiteral("  3")}));
    // Renumbering changes only the shown numbers; the remaining sheets keep their ids.
    EXPECT_EQ(ids(*form->blaetter),
              (std::vector<int32_t>{aufmassblaetter[0].Aufmassblatt_ID, aufmassblaetter[2].Aufmassblatt_ID,
                                    aufmassblaetter[3].Aufmassblatt_ID}));
    std::vector<CMesspunkt> points;
    ASSERT_TRUE(run.db().list(store::ListQuery::where("Bauleistung_ID", bl.Bauleistung_ID), points));
    std::vector<int> numbers;
    for (const CMesspunkt& p : points)
        numbers.push_back(static_cast<int>(p.LfdNr));
    std::sort(numbers.begin(), numbers.end());
    // Of the eight points only 21 and 22 are gone, so deleting a sheet removes only the points
    // with its row numbers.
    EXPECT_EQ(numbers, (std::vector<int>{11, 12, 31, 32, 41, 42}));
    std::vector<CMessung> rows;
    ASSERT_TRUE(
        run.db().list(store::ListQuery::where("Aufmassblatt_ID", aufmassblaetter[1].Aufmassblatt_ID), rows));
    // The deleted sheet's rows are gone too.
    EXPECT_TRUE(rows.empty());
    // After the deletion no sheet is current.
    EXPECT_EQ(run.auswahl().aufmassblatt(), kNoId);
}

TEST_F(AuswahlView, TheProjectListStartsNewestFirstAndAHeadingSortsUpThenDown) {
    for (const char* name : {"beta", "Gamma", "alpha"})
        projekt(name);
    view->neuLaden();
    // Newest first: the projects appear in the reverse of the order they were added.
    EXPECT_EQ(spalte(*form->projekte, 1),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Gamma"), QStringLiteral("beta")}));
    klickeKopf(*form->projekte, 1);
    // The first click on a heading sorts ascending, ignoring case: beta comes before Gamma.
    EXPECT_EQ(spalte(*form->projekte, 1),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
    // A second click on the same heading reverses to descending.
    klickeKopf(*form->projekte, 1);
    EXPECT_EQ(spalte(*form->projekte, 1),
              (QStringList{QStringLiteral("Gamma"), QStringLiteral("beta"), QStringLiteral("alpha")}));
    // Another column starts ascending again.
    klickeKopf(*form->projekte, 0);
    // Column 0 ascending lists the ids 0, 1, 2, so the store numbered these three projects from 0.
    EXPECT_EQ(ids(*form->projekte), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(AuswahlView, TheLevellingImportNeedsAWorkItemWithALevellingSchema) {
    CLZA vier, zwei;
    // A schema with five positions and one with two; only the second lets the levelling import
    // run.
    vier.LZA = "li ; mi1 ; mi2 ; mi3 ; re";
    zwei.LZA = "LI ; RE";
    // findOrAdd returns the stored id, which the record keeps in its 16-bit field.
    vier.LZA_ID = static_cast<int16_t>(run.db().findOrAdd(vier));
    zwei.LZA_ID = static_cast<int16_t>(run.db().findOrAdd(zwei));
    const CBaumassnahme bm = projekt("Baustelle");
    const CBauleistung mitVier = bauleistung(bm.Baumassnahme_ID, "vier", vier.LZA_ID);
    bauleistung(bm.Baumassnahme_ID, "zwei", zwei.LZA_ID);
    run.auswahl().setAuswahl(Auswahl{bm.Baumassnahme_ID, mitVier.Bauleistung_ID, kNoId});
    view->neuLaden();
    int imports = 0;
    // The import is replaced by a counter; the comma expression counts the call and reports
    // success.
    view->setAktion(cmd::kNivellement, [&] { return ++imports, true; });

    // With the five-position work item current, the command is off.
    EXPECT_FALSE(enabled(cmd::kNivellement));
    form->bauleistungen->setFocus();
    QTest::keyClick(form->bauleistungen, Qt::Key_Down);
    ASSERT_EQ(form->bauleistungen->currentText(), QStringLiteral("zwei"));
    EXPECT_TRUE(enabled(cmd::kNivellement));
    // Triggering the action runs the replaced import exactly once.
    frame->action(cmd::kNivellement)->trigger();
    EXPECT_EQ(imports, 1);
}

TEST_F(AuswahlView, TheProjectDialogRefusesInTheOrderOfItsChecks) {
    projekt("Vorhanden");
    CAuftragnehmer an;
    an.AN1 = "Donau Asphaltbau GmbH";
    an.AN2 = "Industriestraße 4";
    CAuftraggeber ag;
    ag.AG1 = "Regierungspräsidium";
    // findOrAdd returns a non-negative id on success; these are the only contractor and client, at
    // index 0 of their lists.
    ASSERT_GE(run.db().findOrAdd(an), 0);
    ASSERT_GE(run.db().findOrAdd(ag), 0);
    view->neuLaden();

    QStringList title;
    bool stillOpen = true;
    // The callback runs while the dialog is modal, before the click below returns, and presses OK
    // after each step to trigger one check at a time.
    whenModalShows([&](QWidget& dialog) {
        title << dialog.windowTitle();
        // The dialog's controls are found by object names made of "c" and a number.
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("c1"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("c1155"));
        auto* contractor = dialog.findChild<QComboBox*>(QStringLiteral("c1157"));
        auto* client = dialog.findChild<QComboBox*>(QStringLiteral("c1206"));
        // Both lists start with no entry, so the contractor and client checks can fail.
        contractor->setCurrentIndex(-1);
        client->setCurrentIndex(-1);
        // OK with an empty name fails the first check.
        QTest::mouseClick(ok, Qt::LeftButton);
        // A name already used by another project fails the second check.
        QTest::keyClicks(name, QStringLiteral("Vorhanden"));
        QTest::mouseClick(ok, Qt::LeftButton);
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Neue Straße"));
        // A new name but no contractor fails the third check.
        QTest::mouseClick(ok, Qt::LeftButton);
        // Choosing the contractor fills field c1176 with its second address line.
        contractor->setCurrentIndex(0);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("c1176"))->text(),
                  QStringLiteral("Industriestraße 4"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // OK was just refused for the missing client; the dialog must still be open at this point.
        stillOpen = dialog.isVisible();
        client->setCurrentIndex(0);
        // All checks pass, and this OK closes the dialog and stores the project.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(form->projektNeu, Qt::LeftButton);

    // Only one dialog was opened: each refusal kept the same dialog open instead of closing and
    // reopening it.
    EXPECT_EQ(title, QStringList{QStringLiteral("Tessarin 2.6.23 - Neue Baumaßnahme")});
    EXPECT_TRUE(stillOpen);
    // The messages come in the order the dialog runs its checks, one per refused OK.
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{
                  "Sie müssen der Baumaßnahme einen Namen geben!",
                  "Der Name der Baumaßnahme ist bereits\nfür eine andere Baumaßnahme vergeben!\n\n"
                  "Wählen Sie bitte einen anderen Namen aus.",
                  "Sie müssen einen Auftragnehmer wählen!",
                  "Sie müssen einen Auftraggeber wählen!",
              }));
    // The new project is current and selected in the list, without work item.
    EXPECT_EQ(form->projekte->zeilen(), 2);
    // The list's selection and the current project agree, and the new project has no current work
    // item.
    EXPECT_EQ(form->projekte->gewaehlteId(), run.auswahl().baumassnahme());
    EXPECT_EQ(form->projekte->text(form->projekte->aktuelleZeile(), 1), QStringLiteral("Neue Straße"));
    EXPECT_EQ(run.auswahl().bauleistung(), kNoId);
    // The summary lists the first lines of the chosen client and contractor.
    EXPECT_EQ(form->projektZusammenfassung->toPlainText(),
              QStringLiteral("AG: Regierungspräsidium\nAN: Donau Asphaltbau GmbH\n"));
}

// What tessarin-cli says about the pages of a report of the sample project.
int cliPages(const QString& dataDir, const QString& kind, int bauleistung) {
    // TESSARIN_CLI holds the path to the command line program.
    const QString cli = QStringLiteral(TESSARIN_CLI);
    // Each call gets the data directory and --json and waits up to 60 seconds; stdout that is not
    // a JSON object gives an empty object, so value lookups then find nothing.
    auto runCli = [&](const QStringList& args) {
        QProcess process;
        process.start(cli,
                      QStringList{QStringLiteral("--data-dir"), dataDir, QStringLiteral("--json")} + args);
        process.waitForFinished(60000);
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    };
    // The sample is imported only when the directory has no projects yet, so later calls for the
    // same directory reuse the data already there.
    runCli({QStringLiteral("init")});
    if (runCli({QStringLiteral("list")}).value(QStringLiteral("projects")).toArray().isEmpty())
        runCli({QStringLiteral("import-edx"),
                QStringLiteral(TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx")});
    // The report writes a PDF into the data directory; a missing "pages" value becomes -1, which
    // fails the comparison.
    return runCli({QStringLiteral("report"), kind, QString::number(bauleistung), QStringLiteral("--pdf"),
                   dataDir + QStringLiteral("/report.pdf")})
        .value(QStringLiteral("pages"))
        .toInt(-1);
}

TEST_F(AuswahlView, ThePreviewsHaveThePagesOfTheCommandLineReports) {
    // The offer to load the sample is answered Yes ahead of time, so beispielprojektAnbieten
    // imports it.
    messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
    ASSERT_TRUE(
        beispielprojektAnbieten(run, messenger, TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx"));
    view->neuLaden();
    int pages = -1;
    QString docName;
    // The preview hook records the page count and the printer's document name, then closes the
    // preview without printing.
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& preview) {
        pages = preview.lage().seiten();
        docName = frame->druckablauf().drucker().docName();
        preview.reject();
    };
    // The command line tool works in its own directory, apart from the database the window uses.
    const QString cliDir = QString::fromStdString(dir.file("cli"));
    for (int index = 0; index < form->bauleistungen->count(); ++index) {
        form->bauleistungen->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to make
        // the view follow the choice.
        emit form->bauleistungen->activated(index);
        const int bauleistung = run.auswahl().bauleistung();
        SCOPED_TRACE(bauleistung);

        frame->runCommand(cmd::kSeitenansicht);
        EXPECT_EQ(docName, QStringLiteral("Aufmassblatt"));
        EXPECT_EQ(pages, cliPages(cliDir, QStringLiteral("sheets"), bauleistung));
        // More than one page, so the comparison with the command line covers page breaks.
        EXPECT_GT(pages, 1);

        // The summary preview sets the document name "Bauleistung" and is compared with the
        // command line summary.
        view->bauleistungsblattVorschau();
        EXPECT_EQ(docName, QStringLiteral("Bauleistung"));
        EXPECT_EQ(pages, cliPages(cliDir, QStringLiteral("summary"), bauleistung));
        // The preview closed without printing goes back to the work item dialog.
        QString wieder;
        // When the summary preview closes without printing, a dialog follows; its object name is
        // recorded and it is rejected.
        whenModalShows([&](QWidget& dialog) {
            wieder = dialog.objectName();
            static_cast<QDialog&>(dialog).reject();
        });
        // The dialog appears only later through the event loop, so events are processed until the
        // callback has run.
        processEventsUntil([&] { return !wieder.isEmpty(); });
        EXPECT_EQ(wieder, QStringLiteral("CDialogBauleistung"));
        // After the summary page the print mode is back to the sheets.
        frame->runCommand(cmd::kSeitenansicht);
        EXPECT_EQ(docName, QStringLiteral("Aufmassblatt"));
    }
}

} // namespace

TEST_F(AuswahlView, TheKeyboardStartsInTheProjectsAndReturnOnTheSheetsOpensTheFirst) {
    // Right after SetUp the keyboard focus is in the project list.
    EXPECT_EQ(frame->focusWidget(), form->projekte);
    const CBaumassnahme bm = projekt("Baustelle");
    const CBauleistung bl = bauleistung(bm.Baumassnahme_ID, "Los");
    const CAufmassblatt erstes = blatt(bl.Bauleistung_ID, 1, {1});
    blatt(bl.Bauleistung_ID, 2, {2});
    run.auswahl().setAuswahl(Auswahl{bm.Baumassnahme_ID, bl.Bauleistung_ID, kNoId});
    view->neuLaden();
    // After reloading, no sheet is selected.
    ASSERT_EQ(form->blaetter->gewaehlteId(), kNoId);

    // Reached with Tab, the list marks its first row at once; Return opens it.
    QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(form->blaetter, &hinein);
    EXPECT_EQ(form->blaetter->gewaehlteId(), erstes.Aufmassblatt_ID);
    // Return on the marked row opens that sheet in the sheet view and makes it current.
    QTest::keyClick(form->blaetter, Qt::Key_Return);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    EXPECT_EQ(run.auswahl().aufmassblatt(), erstes.Aufmassblatt_ID);
}
