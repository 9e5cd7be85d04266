// The main window: closing, Save, views with their menus and titles, toolbar, names of commands.
#include "UiTestSupport.h"
#include "app/Beispielprojekt.h"
#include "reports/Berichtsauftrag.h"
#include "ui/CAboutDlg.h"
#include "ui/CDialogUpdate.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Vorschau.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

using MainFrame = FrameFixture;

// Menu bar titles in order, with their & marks, as the cases list them.
QStringList menuTitles(CMainFrame& frame) {
    QStringList titles;
    for (QAction* entry : frame.menuBar()->actions())
        titles << entry->text();
    return titles;
}

// Refreshes the command states before reading them, so the answer follows the current view and
// data.
bool enabled(CMainFrame& frame, int id) {
    frame.updateCommands();
    return frame.action(id)->isEnabled();
}

// Refreshes the states for the same reason before reading the check mark.
bool checked(CMainFrame& frame, int id) {
    frame.updateCommands();
    return frame.action(id)->isChecked();
}

} // namespace

TEST_F(MainFrame, ClosingTheSelectionViewWithChangesAsksAndCancelKeepsTheProgramOpen) {
    frame->show();
    run.db().setChanged(true);
    // Cancel makes close return false and keeps everything: the window visible, the database open
    // and the working copy on disk.
    messenger.answerNext(Question::SaveChanges, Answer::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Änderungen speichern?"});
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(run.isOpen());
    EXPECT_TRUE(fs::exists(run.workingCopyPath()));

    // No closes without saving, and closing the run removes the working copy.
    messenger.answerNext(Question::SaveChanges, Answer::No);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(run.isOpen());
    EXPECT_FALSE(fs::exists(run.workingCopyPath()));
}

TEST_F(MainFrame, ClosingTheEvaluationOrSheetViewReturnsToTheSelectionViewWithoutAsking) {
    frame->show();
    run.db().setChanged(true);
    // Despite unsaved changes, closing either view only switches back to the selection view, which
    // sets its own title. No question is asked and the run stays open.
    for (int view : {kViewAuswertung, kViewAufmassblatt}) {
        frame->switchView(view, QStringLiteral("Auswertung"));
        EXPECT_FALSE(frame->close()) << view;
        EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl) << view;
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Tessarin 2.6.23 - Auswahl"));
    }
    // "Hauptmenü" goes back the same way.
    frame->switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
    // The Hauptmenü command triggers the same return.
    frame->action(cmd::kHauptmenue)->trigger();
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_TRUE(run.isOpen());
}

TEST_F(MainFrame, ClosingWhileAPreviewIsShownClosesThePreviewFirst) {
    frame->show();
    run.db().setChanged(true);
    // A one-page job whose drawing always succeeds, used only to bring up a preview.
    Berichtsauftrag job{"Test", reports::Units::TenthMm, 1,
                        [](reports::Canvas&, const reports::Rect&, int) { return true; }};
    bool closed = true;
    // The hook runs while the preview is open. Closing the frame there returns false, and vorschau
    // reports that the preview was closed; no save question appears.
    frame->druckablauf().vorschauGezeigt = [&](Vorschau&) { closed = frame->close(); };
    EXPECT_EQ(frame->druckablauf().vorschau(job), Vorschauende::Geschlossen);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrame, TheSelectionViewPreviewsAllSheetsOfTheCurrentWorkItem) {
    // Without a work item there is nothing to print or evaluate.
    EXPECT_FALSE(enabled(*frame, cmd::kSeitenansicht));
    // Without a work item the evaluation command leaves the selection view as it is.
    frame->runCommand(cmd::kAuswertung);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);

    // Yes loads the sample project. Reloading the view lets its commands see the work item that is
    // now current.
    messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
    ASSERT_TRUE(
        beispielprojektAnbieten(run, messenger, beispielprojektDatei(dir.path().string()).value_or("")));
    static_cast<CViewAuswahl*>(frame->view(kViewAuswahl))->neuLaden();
    // The sheets job is built separately from the same database and print settings, so its page
    // count can be compared with the preview's.
    const std::optional<Berichtsauftrag> aufmassblaetter =
        aufmassblaetterAuftrag(run.db(), frame->druckeinstellungen(), run.auswahl().bauleistung());
    ASSERT_TRUE(aufmassblaetter);
    int shown = -1;
    QString title;
    // Rejecting the preview inside the hook lets runCommand return.
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& preview) {
        shown = preview.lage().seiten();
        title = preview.windowTitle();
        preview.reject();
    };
    EXPECT_TRUE(enabled(*frame, cmd::kSeitenansicht));
    frame->runCommand(cmd::kSeitenansicht);
    // More than one page, so the preview is shown to hold every sheet, not just the first.
    EXPECT_GT(aufmassblaetter->seiten, 1);
    EXPECT_EQ(shown, aufmassblaetter->seiten);
    EXPECT_EQ(title, QStringLiteral("Tessarin 2.6.23 - Seitenansicht"));
    EXPECT_EQ(frame->druckablauf().drucker().docName(), QStringLiteral("Aufmassblatt"));

    // The evaluation opens for a work item with sheets.
    frame->runCommand(cmd::kAuswertung);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswertung);
}

TEST_F(MainFrame, SaveWritesTheMasterAndTheLastSelection) {
    // The ids 3, 7 and 11 are expected as strings under BM_ID, BL_ID and AB_ID.
    run.auswahl().setAuswahl(Auswahl{3, 7, 11});
    run.db().setChanged(true);
    EXPECT_EQ(frame->action(cmd::kSpeichern)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    frame->action(cmd::kSpeichern)->trigger();

    // Saving clears the changed flag and writes the master file.
    EXPECT_FALSE(run.db().isChanged());
    EXPECT_TRUE(fs::exists(run.masterPath()));
    SettingsProfile written(QString::fromStdString(settingsFile()));
    EXPECT_EQ(written.value("Last Selection", "BM_ID", ""), "3");
    EXPECT_EQ(written.value("Last Selection", "BL_ID", ""), "7");
    EXPECT_EQ(written.value("Last Selection", "AB_ID", ""), "11");
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(MainFrame, EachViewBringsItsMenuAndTitle) {
    struct Case {
        int view;
        QString title;
        QStringList menus;
        // A command the view shows but keeps disabled.
        int disabledLaterCommand;
    };
    const Case cases[] = {
        {kViewAuswertung,
         QStringLiteral("Auswertung"),
         {"&Datei", "A&uswertung", "&Optionen", "&Ansicht", "&?"},
         cmd::kAusgleich},
        {kViewAufmassblatt,
         QStringLiteral("neues Aufmaßblatt"),
         {"&Datei", "&Optionen", "&Ansicht", "&?"},
         cmd::kNeigung},
        {kViewAuswahl,
         QStringLiteral("Auswahl"),
         {"&Datei", "&Wertelisten", "A&uswertung", "&Ansicht", "&?"},
         cmd::kNivellement},
    };
    // At start the selection view is active with its menus, and Hauptmenü has nothing to return
    // to.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Tessarin 2.6.23 - Auswahl"));
    EXPECT_EQ(menuTitles(*frame), cases[2].menus);
    EXPECT_FALSE(enabled(*frame, cmd::kHauptmenue));
    // The selection view comes last, so the loop also checks the switch back to it.
    for (const Case& c : cases) {
        frame->switchView(c.view, c.title);
        EXPECT_EQ(frame->windowTitle(), "Tessarin 2.6.23 - " + c.title);
        EXPECT_EQ(menuTitles(*frame), c.menus) << c.view;
        EXPECT_EQ(enabled(*frame, cmd::kHauptmenue), c.view != kViewAuswahl) << c.view;
        EXPECT_EQ(checked(*frame, cmd::kAuswertung), c.view == kViewAuswertung) << c.view;
        // What later work brings is shown but cannot be chosen yet.
        EXPECT_FALSE(enabled(*frame, c.disabledLaterCommand)) << c.view;
        // kNeigung is disabled in every view, not only in the case that lists it.
        EXPECT_FALSE(enabled(*frame, cmd::kNeigung));
        // The sheet view saves only a changed sheet.
        EXPECT_EQ(enabled(*frame, cmd::kSpeichern), c.view != kViewAufmassblatt) << c.view;
    }
}

TEST_F(MainFrame, TheEvaluationAndTheSheetViewAreMadeTogetherOnTheFirstRequest) {
    // Neither view exists at first; asking for the sheet view makes both, and a later switch
    // reuses the same evaluation view.
    EXPECT_EQ(frame->view(kViewAuswertung), nullptr);
    EXPECT_EQ(frame->view(kViewAufmassblatt), nullptr);
    frame->switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
    FrameView* evaluation = frame->view(kViewAuswertung);
    EXPECT_NE(evaluation, nullptr);
    EXPECT_NE(frame->view(kViewAufmassblatt), nullptr);
    frame->switchView(kViewAuswertung, QStringLiteral("Auswertung"));
    EXPECT_EQ(frame->view(kViewAuswertung), evaluation);
}

TEST_F(MainFrame, AHandlerMakesACommandOfTheFrameAvailable) {
    // Without a handler the command is disabled; setting one enables it, and each trigger calls it
    // once.
    EXPECT_FALSE(enabled(*frame, cmd::kKopieren));
    int opened = 0;
    frame->setCommandHandler(cmd::kKopieren, [&] { ++opened; });
    EXPECT_TRUE(enabled(*frame, cmd::kKopieren));
    frame->action(cmd::kKopieren)->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(MainFrame, TheToolbarHoldsItsCommandsInOrderWithPicturesAndTips) {
    auto* toolbar = frame->findChild<QToolBar*>(QStringLiteral("symbolleiste"));
    ASSERT_NE(toolbar, nullptr);
    QStringList order;
    // Separators are recorded as "|" and other actions by object name. Each real button needs an
    // icon, a tooltip and an accessible name on its widget.
    for (QAction* action : toolbar->actions()) {
        order << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
            EXPECT_FALSE(action->toolTip().isEmpty());
            EXPECT_FALSE(toolbar->widgetForAction(action)->accessibleName().isEmpty());
        }
    }
    // The string fixes both the order and the grouping of the command names.
    EXPECT_EQ(order.join(' '), QStringLiteral("cmd32773 cmd57609 cmd32823 | cmd32793 cmd32772 | cmd32814 | "
                                              "cmd32800 cmd32798 | cmd57664"));
}

TEST_F(MainFrame, EveryCommandAndControlCarriesItsNameForTestsAndScreenReaders) {
    const QRegularExpression commandName(QStringLiteral("^cmd\\d+$"));
    // Every action named cmd plus digits counts as a command, so the number found must equal the
    // number of all commands.
    const QList<QAction*> actions = frame->findChildren<QAction*>(commandName);
    EXPECT_EQ(static_cast<size_t>(actions.size()), allCommands().size());
    for (QAction* action : actions)
        EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
    for (int view : {kViewAuswahl, kViewAuswertung, kViewAufmassblatt}) {
        // The title "x" plays no part; only each view's menu bar is checked.
        frame->switchView(view, QStringLiteral("x"));
        // Every drop-down menu opens with Alt and a letter; its items are reached with the arrows.
        for (QAction* entry : frame->menuBar()->actions())
            EXPECT_TRUE(entry->text().contains('&')) << entry->text().toStdString();
    }

    // Both dialogs are made with the frame as parent but never shown; only their named controls
    // are checked.
    CAboutDlg about(frame.get());
    CDialogUpdate update(frame.get());
    const QRegularExpression controlName(QStringLiteral("^c\\d+$"));
    for (QWidget* window : std::initializer_list<QWidget*>{frame.get(), &about, &update}) {
        QList<QWidget*> controls = window->findChildren<QWidget*>(controlName);
        EXPECT_FALSE(controls.isEmpty());
        for (QWidget* control : controls)
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(MainFrame, ThePlacementOfTheWindowIsKeptForTheNextStart) {
    // The stored rectangle is left, top, right, bottom in four digits each: 120 plus 900 gives
    // 1020, and 80 plus 640 gives 720.
    frame->setGeometry(120, 80, 900, 640);
    frame->show();
    run.db().setChanged(false);
    EXPECT_TRUE(frame->close());
    SettingsProfile written(QString::fromStdString(settingsFile()));
    EXPECT_EQ(written.value("Window size", "Rect", ""), "0120 0080 1020 0720");
    EXPECT_EQ(written.value("Window size", "max", ""), "0");

    // A second start and frame read the placement back; abandon then ends the run.
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CMainFrame next(run, messenger, profile);
    next.showWithSavedPlacement();
    EXPECT_EQ(next.geometry(), QRect(120, 80, 900, 640));
    EXPECT_FALSE(next.isMaximized());
    run.abandon();
}
