// The measurement sheet view: typing into the grid, OK, Abbrechen, Ctrl+S, pasting and undo.
#include "../ui/UiTestSupport.h"
#include "app/Aufmassblattmodell.h"
#include "app/Beispielprojekt.h"
#include "reports/Berichtsauftrag.h"
#include "reports/RecordingCanvas.h"
#include "sheet_ui/AufmassTabelle.h"
#include "sheet_ui/CVAGridCtrl.h"
#include "sheet_ui/CViewAufmassblatt.h"
#include "sheet_ui/Spaltenkopf.h"
#include "support/FileSizeLimit.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Vorschau.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// The exact text the messenger records when the LeaveAufmassblatt question is asked; the tests
// compare whole texts, so any change to the view's wording must be made here too.
constexpr const char* kVerlassen =
    "Das Aufmaßblatt wird verlassen ohne zu speichern.\nEvtl. vorgenommene Änderungen gehen verloren!\n";

// Each test starts with a frame that has the sample project loaded and a freshly added work item
// with no sheets selected, so opening the sheet view begins a new sheet.
class AufmassblattView : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        // Offering the sample project asks a question first; the scripted Yes makes it load, and
        // the clear after it lets later text checks see only what the test itself causes.
        messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
        ASSERT_TRUE(
            beispielprojektAnbieten(run, messenger, TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx"));
        messenger.clear();
        // A new work item like the sample's first one, without sheets.
        std::vector<CBauleistung> vorhanden;
        // The new work item copies the sample's first one, so it has the same stations and layer
        // settings without any of its sheets.
        ASSERT_TRUE(run.db().list(store::ListQuery{}, vorhanden));
        ASSERT_FALSE(vorhanden.empty());
        bauleistung = vorhanden.front();
        // With kNoId, add inserts a new record; the rest of the fixture reads Bauleistung_ID from
        // this copy, so it relies on add having filled in the new id.
        bauleistung.Bauleistung_ID = kNoId;
        bauleistung.Name = "Neue Bauleistung";
        // Without a texture depth the evaluation takes the surface course as measured.
        bauleistung.Rautiefe = 0;
        bauleistung.RautiefeOK = false;
        ASSERT_TRUE(run.db().add(bauleistung));
        run.auswahl().setBaumassnahme(bauleistung.Baumassnahme_ID);
        run.auswahl().setBauleistung(bauleistung.Bauleistung_ID);
        // No sheet is selected, so switching to the sheet view creates a new one rather than
        // editing an existing one.
        run.auswahl().setAufmassblatt(kNoId);
        // Key, focus and header-geometry checks below need real widgets, and those exist only once
        // the frame is shown.
        frame->show();
    }

    // Switches to the sheet view and keeps the view and its grid for the test. An ASSERT here
    // leaves only this helper, and the calling test then goes on.
    void oeffnen() {
        frame->switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
        view = static_cast<CViewAufmassblatt*>(frame->view(kViewAufmassblatt));
        ASSERT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
        // The view's controls carry object names made of "c" and their id; klick below finds
        // buttons the same way.
        raster = frame->findChild<CVAGridCtrl*>(QStringLiteral("c1235"));
        ASSERT_NE(raster, nullptr);
    }

    // Types into a cell as a user does: open the editor, type, Enter.
    void tippen(int zeile, int spalte, const QString& text) {
        // Makes the cell current before editing it, so the grid's key handling after Enter starts
        // from this cell.
        const QModelIndex index = raster->model()->index(zeile, spalte);
        raster->setCurrentIndex(index);
        raster->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(raster->indexWidget(index));
        ASSERT_NE(editor, nullptr) << zeile << "/" << spalte;
        // Selecting all first makes the typed text replace whatever the cell held instead of being
        // added to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once the key has been handled.
        QApplication::processEvents();
    }

    // Reads the display text the grid shows, for example "4,5", and not the value the model keeps
    // internally.
    QString zelle(int zeile, int spalte) { return raster->model()->index(zeile, spalte).data().toString(); }

    void klick(int id) {
        // The button is looked up by name on each call, so clicks also work after the view has
        // been switched and shown again.
        QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("c%1").arg(id)), Qt::LeftButton);
    }

    // Takes the database as a parameter so the same query can read the working copy through
    // run.db() or a master opened on its own. EXPECT is used because a helper that returns a value
    // cannot use ASSERT.
    std::vector<CAufmassblatt> blaetter(CDb& db) {
        std::vector<CAufmassblatt> liste;
        EXPECT_TRUE(db.list(store::ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID), liste));
        return liste;
    }

    // The first value column that measures a layer and its layers.
    int messspalte() {
        // Returns spalte::kWert1 plus the index of the first slot whose MessType is not 0; for
        // MessType {0, 3, …} that is kWert1 + 1. It returns -1 when no slot measures anything, and
        // most tests use the result without checking it.
        for (int i = 0; i < kValueColumns; ++i)
            if (view->modell().blatt().MessType[i] != 0)
                return spalte::kWert1 + i;
        return -1;
    }

    CBauleistung bauleistung;
    CViewAufmassblatt* view = nullptr;
    CVAGridCtrl* raster = nullptr;
};

TEST_F(AufmassblattView, ATypedSheetSavedWithOkIsWhatTheCommandLineEvaluates) {
    oeffnen();
    const int wert = messspalte();
    ASSERT_GE(wert, 0);
    // The three inputs cover a decimal comma, a decimal point and a whole number.
    const QStringList getippt{QStringLiteral("4,56"), QStringLiteral("3.9"), QStringLiteral("12")};
    for (int zeile = 0; zeile < getippt.size(); ++zeile)
        tippen(zeile, wert, getippt[zeile]);
    // The grid keeps one decimal place: "4,56" shows as "4,5", not rounded up to 4,6, and "12"
    // gains ",0".
    EXPECT_EQ(zelle(0, wert), QStringLiteral("4,5"));
    EXPECT_EQ(zelle(1, wert), QStringLiteral("3,9"));
    EXPECT_EQ(zelle(2, wert), QStringLiteral("12,0"));
    // The station texts and computed values are read from the grid before saving, so they can
    // later be compared with what the command line derives from the stored sheet.
    QStringList stationen, berechnet;
    for (int zeile = 0; zeile < 3; ++zeile) {
        stationen << zelle(zeile, spalte::kStation);
        berechnet << zelle(zeile, spalte::kBerechnetFS + 4);
    }
    // An enabled save command shows that typing alone marked the sheet as changed.
    EXPECT_TRUE(frame->action(cmd::kSpeichern)->isEnabled());

    klick(1163);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    // Storing the sheet writes only the working copy; run.save is what carries it into the master
    // that is copied next.
    ASSERT_EQ(blaetter(run.db()).size(), 1u);
    ASSERT_TRUE(run.save());

    const QString cliDir = QString::fromStdString(dir.file("cli"));
    fs::create_directories(cliDir.toStdString());
    // The command line gets its own data directory holding a copy of the saved master named
    // Tessarin.mdb, so it evaluates exactly what was saved, independent of the running
    // application's files.
    fs::copy_file(run.masterPath(), cliDir.toStdString() + "/Tessarin.mdb");
    QProcess process;
    process.start(QStringLiteral(TESSARIN_CLI),
                  {QStringLiteral("--data-dir"), cliDir, QStringLiteral("--json"), QStringLiteral("evaluate"),
                   QString::number(bauleistung.Bauleistung_ID)});
    // If the process has not finished within 60 s the test fails here instead of reading partial
    // output.
    ASSERT_TRUE(process.waitForFinished(60000));
    const QJsonArray zeilen = QJsonDocument::fromJson(process.readAllStandardOutput())
                                  .object()
                                  .value(QStringLiteral("rows"))
                                  .toArray();
    ASSERT_GE(zeilen.size(), 3);
    for (int zeile = 0; zeile < 3; ++zeile) {
        const QJsonObject z = zeilen[zeile].toObject();
        SCOPED_TRACE(zeile);
        // The evaluation numbers its rows from 1 as text, so row 0 must carry "1".
        EXPECT_EQ(z.value(QStringLiteral("lfdnr")).toString(), QString::number(zeile + 1));
        // The evaluation marks a repeated station with a single ditto mark.
        EXPECT_EQ(z.value(QStringLiteral("station_text")).toString(),
                  stationen[zeile] == QStringLiteral("\"\"") ? QStringLiteral("\"") : stationen[zeile]);
        // Slot 3 of the evaluation is the surface course, the grid's last computed column.
        // The grid shows the decimal comma; the evaluation's texts keep the point.
        EXPECT_EQ(z.value(QStringLiteral("values")).toArray()[3].toString(),
                  QString(berechnet[zeile]).replace(QLatin1Char(','), QLatin1Char('.')));
    }
}

TEST_F(AufmassblattView, WrongTextInACellIsRefusedKeptAndNeverStored) {
    oeffnen();
    const int wert = messspalte();
    // Letters, a unit suffix, exponent notation and a negative number each have to be refused.
    const QStringList falsch{QStringLiteral("abc"), QStringLiteral("4,0cm"), QStringLiteral("1e3"),
                             QStringLiteral("-4")};
    for (int zeile = 0; zeile < falsch.size(); ++zeile) {
        messenger.clear();
        tippen(zeile, wert, falsch[zeile]);
        // The refusal is told once the editor has closed.
        QApplication::processEvents();
        SCOPED_TRACE(falsch[zeile].toStdString());
        // Exactly one message per refused entry: the refusal is reported once, not again when the
        // cell is left.
        ASSERT_EQ(messenger.texts().size(), 1u);
        // Comparing rfind(prefix, 0) with 0 is a starts-with check: the message must begin with
        // the quoted input and the field name.
        EXPECT_EQ(messenger.texts()[0].rfind(
                      "Die Eingabe „" + falsch[zeile].toStdString() + "“ im Feld „Messwert ", 0),
                  0u);
        EXPECT_NE(messenger.texts()[0].find("Erlaubt sind Zahlen von 0,0 bis 199,9 cm"), std::string::npos);
        // The text stays in the cell, and the cell is where the user goes on.
        EXPECT_EQ(zelle(zeile, wert), falsch[zeile]);
        EXPECT_EQ(raster->currentIndex(), raster->model()->index(zeile, wert));
    }
    // OK stores nothing while a cell holds a refused text, and says why.
    messenger.clear();
    // OK reports only the first refused cell (row 0, "abc") and moves the cursor back to it.
    klick(1163);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    ASSERT_EQ(messenger.texts().size(), 1u);
    EXPECT_EQ(messenger.texts()[0].rfind("Die Eingabe „abc“", 0), 0u);
    EXPECT_EQ(raster->currentIndex(), raster->model()->index(0, wert));
    EXPECT_TRUE(blaetter(run.db()).empty());
}

TEST_F(AufmassblattView, ARefusedStationRangeKeepsItsTextAndHoldsTheSheetBack) {
    oeffnen();
    // The start-station field of the sheet header, found by its control name.
    auto* von = frame->findChild<QLineEdit*>(QStringLiteral("c1243"));
    ASSERT_NE(von, nullptr);
    const float anfang = view->modell().blatt().Station_Anfang;
    von->setText(QStringLiteral("abc"));
    // The focus-out event is sent directly, so the field's check runs when it is left, whichever
    // widget would otherwise receive the focus.
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(von, &hinaus);
    QApplication::processEvents();
    ASSERT_EQ(messenger.texts().size(), 1u);
    EXPECT_EQ(messenger.texts()[0].rfind("Die Eingabe „abc“ im Feld „Station von“ ist keine Station.", 0),
              0u);
    EXPECT_EQ(von->text(), QStringLiteral("abc"));
    // The refused text stays in the field, but the model keeps the previous start station.
    EXPECT_FLOAT_EQ(view->modell().blatt().Station_Anfang, anfang);
    // OK says it again and stores nothing.
    tippen(0, messspalte(), QStringLiteral("4,2"));
    messenger.clear();
    klick(1163);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    EXPECT_EQ(messenger.texts().size(), 1u);
    EXPECT_TRUE(blaetter(run.db()).empty());

    // Return in the field says it too, the focus staying there.
    messenger.clear();
    // Exponent notation must be refused as a station too, here through Return rather than leaving
    // the field.
    von->setText(QStringLiteral("1e3"));
    QTest::keyClick(von, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(messenger.texts().size(), 1u);
    EXPECT_EQ(messenger.texts()[0].rfind("Die Eingabe „1e3“ im Feld „Station von“", 0), 0u);
}

TEST_F(AufmassblattView, AValueInARowWithoutPositionIsKeptAndNamedUntilItHasOne) {
    oeffnen();
    const int wert = messspalte();
    // Searches for the first measuring row whose position column is empty; the search has no upper
    // limit, so the test expects such a row to exist in a new sheet.
    int frei = 0;
    while (!zelle(frei, spalte::kLage).isEmpty() ||
           view->modell().raster().zeile(frei).art != Zeilenart::Messung)
        ++frei;
    tippen(frei, wert, QStringLiteral("4,2"));
    messenger.clear();
    klick(1163);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    // The message numbers rows from 1, so grid row frei is named as frei + 1.
    EXPECT_EQ(
        messenger.texts(),
        std::vector<std::string>{"In Zeile " + std::to_string(frei + 1) +
                                 " fehlt die „Lage zur Achse“; ohne sie kann die Zeile nicht gespeichert "
                                 "werden.\n\nBitte wählen Sie die Lage in der Spalte „Lage zur Achse“ aus "
                                 "oder löschen Sie die Zeile."});
    EXPECT_EQ(zelle(frei, wert), QStringLiteral("4,2"));
    // After the refusal the cursor sits on the missing position cell, where the user has to choose
    // one.
    EXPECT_EQ(raster->currentIndex(), raster->model()->index(frei, spalte::kLage));
    EXPECT_TRUE(blaetter(run.db()).empty());

    // With a position chosen it is stored with the rest.
    raster->model()->setData(raster->model()->index(frei, spalte::kLage), QStringLiteral("mi"), Qt::EditRole);
    klick(1163);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    ASSERT_EQ(blaetter(run.db()).size(), 1u);
}

TEST_F(AufmassblattView, StationColumnShowsTheLongestStationWhole) {
    oeffnen();
    // The widest station text "9999 + 999" plus a 6 px margin must fit in the station column.
    const int noetig = raster->fontMetrics().horizontalAdvance(QStringLiteral("9999 + 999"));
    EXPECT_GT(raster->columnWidth(spalte::kStation), noetig + 6);
    tippen(0, spalte::kStation, QStringLiteral("9999,999"));
    // The typed 9999,999 must come back formatted in the sheet's own station form, the same as
    // formatStation produces.
    EXPECT_EQ(zelle(0, spalte::kStation),
              QString::fromStdString(formatStation(9999.999, view->modell().kontext().form())));
}

TEST_F(AufmassblattView, AbbrechenAfterTypingAsksAndOnOkStoresNothing) {
    oeffnen();
    tippen(0, messspalte(), QStringLiteral("4,2"));
    // The first answer, Cancel, keeps the view open; the second, Ok, leaves it. The same text is
    // recorded both times.
    messenger.answerNext(Question::LeaveAufmassblatt, Answer::Cancel);
    klick(1164);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    messenger.answerNext(Question::LeaveAufmassblatt, Answer::Ok);
    klick(1164);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{kVerlassen, kVerlassen}));
    EXPECT_TRUE(blaetter(run.db()).empty());

    // Without changes it leaves at once.
    messenger.clear();
    // A sheet without changes is left without any question being shown.
    oeffnen();
    klick(1164);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(AufmassblattView, CtrlSLeavesTheMasterOnDiskWithTheNewSheet) {
    oeffnen();
    tippen(0, messspalte(), QStringLiteral("5,5"));
    // Saving with Ctrl+S keeps the view open and disables the save command until something changes
    // again.
    QTest::keyClick(raster, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    EXPECT_FALSE(frame->action(cmd::kSpeichern)->isEnabled());

    // A separate messenger and CDb open the master on their own, so nothing they report mixes with
    // the fixture's messages.
    ScriptedMessenger andere;
    CDb master(andere);
    ASSERT_TRUE(master.open(run.masterPath(), "quappe", false).ok());
    const std::vector<CAufmassblatt> gespeichert = blaetter(master);
    ASSERT_EQ(gespeichert.size(), 1u);
    std::vector<CMessung> messungen;
    ASSERT_TRUE(master.list(
        store::ListQuery::where("Aufmassblatt_ID", gespeichert[0].Aufmassblatt_ID).orderBy("LfdNr"),
        messungen));
    ASSERT_FALSE(messungen.empty());
    // A measurement's Schicht slot is the grid column minus spalte::kWert1, so the value typed in
    // messspalte() has to appear there as 5.5.
    EXPECT_FLOAT_EQ(messungen[0].Schicht[messspalte() - spalte::kWert1], 5.5f);
}

TEST_F(AufmassblattView, APastedSpreadsheetBlockLandsInTheCellsAndCtrlZRestoresThem) {
    oeffnen();
    const int wert = messspalte();
    const QString vorher1 = zelle(1, wert), vorher2 = zelle(1, wert + 1);
    // Spreadsheet clipboard layout: tab between columns, CRLF between rows, with comma and point
    // mixed.
    QApplication::clipboard()->setText(QStringLiteral("4,1\t12.3\r\n4.2\t12,4\r\n"));
    raster->setCurrentIndex(raster->model()->index(1, wert));
    QTest::keyClick(raster, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(zelle(1, wert), QStringLiteral("4,1"));
    EXPECT_EQ(zelle(2, wert), QStringLiteral("4,2"));
    // The second column is checked only when the model allows editing it there, since the layer
    // setup may keep it from taking pasted text.
    if (view->modell().editierbar(1, wert + 1)) {
        EXPECT_EQ(zelle(1, wert + 1), QStringLiteral("12,3"));
        EXPECT_EQ(zelle(2, wert + 1), QStringLiteral("12,4"));
    }
    // A single undo reverts the whole paste; row 2 was empty in the new sheet and must be empty
    // again.
    QTest::keyClick(raster, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(zelle(1, wert), vorher1);
    EXPECT_EQ(zelle(1, wert + 1), vorher2);
    EXPECT_EQ(zelle(2, wert), QString());
    // Redo brings the paste back, shown here by row 2.
    QTest::keyClick(raster, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(zelle(2, wert), QStringLiteral("4,2"));
}

TEST_F(AufmassblattView, RowsCopiedAndPastedThroughTheContextMenu) {
    oeffnen();
    const int wert = messspalte();
    tippen(0, wert, QStringLiteral("7"));
    raster->setCurrentIndex(raster->model()->index(0, spalte::kStation));
    // The grid's context menu is found by name; its item texts, including "Ctrg+U", must stay
    // exactly as listed.
    auto* menu = frame->findChild<QMenu*>(QStringLiteral("menu177"));
    ASSERT_NE(menu, nullptr);
    QStringList texte;
    for (QAction* a : menu->actions())
        texte << a->text();
    EXPECT_EQ(texte, (QStringList{"Ausfüllen nach &unten Ctrg+U", "Zeile(n) &kopieren", "Zeile(n) ein&fügen",
                                  "Zeile(n) &löschen", "Leer&zeile einfügen", "Zeile &duplizieren"}));
    // The actions are triggered by object name; the checks after them expect row 0's value and
    // station to appear in row 4.
    menu->findChild<QAction*>(QStringLiteral("cmd3002"))->trigger();
    raster->setCurrentIndex(raster->model()->index(4, spalte::kStation));
    menu->findChild<QAction*>(QStringLiteral("cmd3003"))->trigger();
    EXPECT_EQ(zelle(4, wert), QStringLiteral("7,0"));
    EXPECT_EQ(zelle(4, spalte::kStation), zelle(0, spalte::kStation));
}

TEST_F(AufmassblattView, NoFreeStationLeavesTheView) {
    // A sheet spanning the work item's whole station range leaves no station free for a new sheet.
    CAufmassblatt ganz;
    ganz.Bauleistung_ID = bauleistung.Bauleistung_ID;
    ganz.LfdNr = 1;
    ganz.Station_Anfang = bauleistung.Station_Anfang;
    ganz.Station_Ende = bauleistung.Station_Ende;
    ASSERT_TRUE(run.db().add(ganz));
    frame->switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
    // The view goes back to the selection view through the event loop, so the test waits for the
    // switch instead of checking straight away.
    EXPECT_TRUE(processEventsUntil([&] { return frame->activeViewNumber() == kViewAuswahl; }));
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{"Keine Stationsnummern mehr frei"}));
}

TEST_F(AufmassblattView, UpAndDownWhileEditingKeepTheValueAndMove) {
    oeffnen();
    const int wert = messspalte();
    struct Fall {
        Qt::Key taste;
        const char* getippt;
        const char* gezeigt;
        int ziel;
    };
    // Down commits "4,56" as "4,5" and moves to row 3; Up commits "#", the missing-value mark,
    // unchanged and moves to row 1.
    const Fall faelle[] = {{Qt::Key_Down, "4,56", "4,5", 3}, {Qt::Key_Up, "#", "#", 1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        const QModelIndex index = raster->model()->index(2, wert);
        raster->setCurrentIndex(index);
        QTest::keyClick(raster, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(raster->indexWidget(index));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(fall.getippt));
        QTest::keyClick(editor, fall.taste);
        QApplication::processEvents();
        // The editor is closed, so the value has been committed and not merely moved along with
        // the cursor.
        EXPECT_EQ(raster->indexWidget(index), nullptr);
        EXPECT_EQ(zelle(2, wert), QString::fromUtf8(fall.gezeigt));
        EXPECT_EQ(raster->currentIndex(), raster->model()->index(fall.ziel, wert));
    }
    EXPECT_TRUE(frame->action(cmd::kSpeichern)->isEnabled());
}

TEST_F(AufmassblattView, CtrlUFillsTheSelectedCellsFromTheTopOne) {
    oeffnen();
    const int wert = messspalte();
    tippen(0, wert, QStringLiteral("6"));
    raster->setCurrentIndex(raster->model()->index(0, wert));
    // Three Shift+Down presses select rows 0 to 3, with row 0 at the top.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(raster, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(raster, Qt::Key_U, Qt::ControlModifier);
    for (int zeile = 1; zeile <= 3; ++zeile)
        EXPECT_EQ(zelle(zeile, wert), QStringLiteral("6,0")) << zeile;
    EXPECT_EQ(zelle(4, wert), QString());
    // The filled rows are recalculated too: the last computed column of row 3 matches that of row
    // 0.
    EXPECT_EQ(zelle(3, spalte::kBerechnetFS + 4), zelle(0, spalte::kBerechnetFS + 4));
    // One undo reverts the whole fill while keeping the value typed before it.
    QTest::keyClick(raster, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(zelle(3, wert), QString());
    EXPECT_EQ(zelle(0, wert), QStringLiteral("6,0"));
}

TEST_F(AufmassblattView, PrintTogglesChangeWhatTheSheetPrintoutGets) {
    oeffnen();
    tippen(0, messspalte(), QStringLiteral("4"));
    // The printout is built from the stored sheet, so the sheet is saved first and its id is used.
    ASSERT_TRUE(view->speichern());
    const int32_t blatt = view->modell().blatt().Aufmassblatt_ID;
    // The texts of the printout's first page with the switches as the view left them.
    auto texte = [&] {
        // Builds the first page from the stored sheet and the frame's current print settings, and
        // counts the texts drawn on a 2100 × 2970 page; leaving something out shows up as fewer
        // texts.
        const std::optional<Berichtsauftrag> auftrag =
            aufmassblattAuftrag(run.db(), frame->druckeinstellungen(), blatt);
        EXPECT_TRUE(auftrag.has_value());
        reports::RecordingCanvas canvas(auftrag->einheit);
        EXPECT_TRUE(auftrag->seite(canvas, reports::Rect{0, 0, 2100, 2970}, 1));
        return canvas.texts.size();
    };
    const size_t ganz = texte();
    for (int id : {cmd::kOhneKopf, cmd::kOhneAGAN}) {
        SCOPED_TRACE(id);
        QAction* aktion = frame->action(id);
        EXPECT_FALSE(aktion->isChecked());
        aktion->trigger();
        // updateCommands refreshes the check marks from the view's state, so the checks read what
        // the view holds, not only the action's own toggle.
        frame->updateCommands();
        EXPECT_TRUE(aktion->isChecked());
        // Each switch removes texts while it is checked, and unchecking it gives back exactly the
        // full count.
        EXPECT_LT(texte(), ganz);
        aktion->trigger();
        frame->updateCommands();
        EXPECT_FALSE(aktion->isChecked());
        EXPECT_EQ(texte(), ganz);
    }
    // The two defaults only carry their check marks.
    for (int id : {cmd::kVorgabeStation, cmd::kVorgabeLage}) {
        SCOPED_TRACE(id);
        QAction* aktion = frame->action(id);
        EXPECT_TRUE(aktion->isEnabled());
        EXPECT_TRUE(aktion->isChecked());
        aktion->trigger();
        frame->updateCommands();
        EXPECT_FALSE(aktion->isChecked());
    }
    // After both defaults are turned off the printout has the full count again.
    EXPECT_EQ(texte(), ganz);
}

TEST_F(AufmassblattView, PreviewSavesFirstAndDoesNotStartWhenTheSaveFails) {
    oeffnen();
    tippen(0, messspalte(), QStringLiteral("4,4"));
    int vorschauen = 0;
    // The hook counts the previews shown and closes each one at once, so the test goes on without
    // a preview window left open.
    frame->druckablauf().vorschauGezeigt = [&](Vorschau& vorschau) {
        ++vorschauen;
        vorschau.close();
    };
    // A trigger that aborts every insert into Aufmassblatt makes storing the sheet fail while the
    // rest of the database keeps working.
    ASSERT_TRUE(run.db()
                    .database()
                    .execute("CREATE TRIGGER gesperrt BEFORE INSERT ON \"Aufmassblatt\" "
                             "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                    .ok());
    frame->action(cmd::kSeitenansicht)->trigger();
    EXPECT_EQ(vorschauen, 0);
    EXPECT_TRUE(messenger.sawText("Das Aufmaßblatt konnte nicht bearbeitet werden!"));
    EXPECT_TRUE(blaetter(run.db()).empty());
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);

    ASSERT_TRUE(run.db().database().execute("DROP TRIGGER gesperrt").ok());
    // Once the trigger is gone the same command stores the sheet, clears the changed mark and
    // shows the preview exactly once.
    frame->action(cmd::kSeitenansicht)->trigger();
    EXPECT_EQ(vorschauen, 1);
    ASSERT_EQ(blaetter(run.db()).size(), 1u);
    EXPECT_FALSE(view->modell().geaendert());
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
}

// The disk fills up while OK stores the sheet: the store's error is shown, the view stays with
// every value in the grid as it was typed, and OK stores them once there is room again.
TEST_F(AufmassblattView, AFullDiskShowsTheStoreErrorAndKeepsTheTypedValuesInTheGrid) {
    oeffnen();
    const int wert = messspalte();
    // The rows the sheet's points take, each with its station and position.
    int zeilen = 0;
    // Counts rows from the top until the first one without a position, at most 300 and at most the
    // grid's row count.
    while (zeilen < std::min(raster->model()->rowCount(), 300) && !zelle(zeilen, spalte::kLage).isEmpty())
        ++zeilen;
    ASSERT_GE(zeilen, 100);
    QStringList block;
    for (int r = 0; r < zeilen; ++r)
        block << QStringLiteral("4,%1").arg(r % 10);
    QApplication::clipboard()->setText(block.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    raster->setCurrentIndex(raster->model()->index(0, wert));
    QTest::keyClick(raster, Qt::Key_V, Qt::ControlModifier);
    // Typing into row 0 after the paste checks that a typed value, as well as a pasted one,
    // survives the failed save.
    tippen(0, wert, QStringLiteral("5,5"));
    auto spaltentexte = [&] {
        QStringList texte;
        for (int r = 0; r < raster->model()->rowCount(); ++r)
            texte << zelle(r, wert);
        return texte;
    };
    const QStringList getippt = spaltentexte();
    ASSERT_EQ(getippt[0], QStringLiteral("5,5"));
    ASSERT_EQ(getippt[zeilen - 1], QStringLiteral("4,%1").arg((zeilen - 1) % 10));

    messenger.clear();
    {
        // The limit is the working copy's current size, so the write that stores the sheet fails.
        // It applies only inside this block, and the second click runs without it.
        FileSizeLimit voll(fs::file_size(run.workingCopyPath()));
        klick(1163);
    }
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    ASSERT_GE(messenger.shown().size(), 2u);
    // The store's error comes first, marked with the error icon, and the view's general message
    // comes last.
    EXPECT_EQ(messenger.shown().front().icon, Icon::Error);
    EXPECT_EQ(messenger.texts().back(), "Das Aufmaßblatt konnte nicht bearbeitet werden!");
    EXPECT_EQ(spaltentexte(), getippt);
    EXPECT_TRUE(view->modell().geaendert());
    EXPECT_TRUE(blaetter(run.db()).empty());

    // With room again, the same click stores the sheet and leaves for the selection view.
    klick(1163);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    const std::vector<CAufmassblatt> gespeichert = blaetter(run.db());
    ASSERT_EQ(gespeichert.size(), 1u);
    std::vector<CMessung> messungen;
    ASSERT_TRUE(run.db().list(
        store::ListQuery::where("Aufmassblatt_ID", gespeichert[0].Aufmassblatt_ID).orderBy("LfdNr"),
        messungen));
    std::vector<float> erwartet, gelesen;
    // Measurements listed by LfdNr must equal the non-empty grid cells in order, each converted
    // from comma to point.
    for (const QString& text : getippt)
        if (!text.isEmpty())
            erwartet.push_back(QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toFloat());
    for (const CMessung& messung : messungen)
        gelesen.push_back(messung.Schicht[wert - spalte::kWert1]);
    EXPECT_EQ(gelesen, erwartet);
}

TEST_F(AufmassblattView, HeaderCaptionsSpanTheirColumnsThroughResizingAndScrolling) {
    oeffnen();
    auto* kopf = qobject_cast<Spaltenkopf*>(raster->horizontalHeader());
    ASSERT_NE(kopf, nullptr);
    struct Ueberschrift {
        const char* text;
        int erste;
        int letzte;
    };
    const Ueberschrift erwartet[] = {
        {"Messwert Eingabe [cm] ('#' für fehlende Messw.)", spalte::kWert1, spalte::kWert1 + 4},
        {"Berechnete Werte [cm]", spalte::kBerechnetFS, spalte::kBerechnetFS + 4}};
    ASSERT_EQ(kopf->ueberschriften().size(), std::size(erwartet));
    const QFontMetrics metrik = kopf->fontMetrics();
    auto pruefen = [&] {
        for (size_t i = 0; i < std::size(erwartet); ++i) {
            const Ueberschrift& e = erwartet[i];
            SCOPED_TRACE(e.text);
            EXPECT_EQ(kopf->ueberschriften()[i].text, QString::fromUtf8(e.text));
            // Each caption band must start at its first column and end at the right edge of its
            // last one, and be at least as wide as its text.
            const QRect band = kopf->ueberschriftRechteck(static_cast<int>(i));
            EXPECT_EQ(band.left(), raster->columnViewportPosition(e.erste));
            EXPECT_EQ(band.left() + band.width(),
                      raster->columnViewportPosition(e.letzte) + raster->columnWidth(e.letzte));
            EXPECT_GE(band.width(), metrik.horizontalAdvance(QString::fromUtf8(e.text)));
            // Two lines of heading fit under the band.
            EXPECT_GE(kopf->height(), band.height() + 2 * metrik.lineSpacing());
        }
    };
    pruefen();
    const int vorher = kopf->ueberschriftRechteck(1).left();
    // Widening a value column by 40 px has to push the later band, the computed values, exactly 40
    // px to the right.
    raster->setColumnWidth(spalte::kWert1 + 1, raster->columnWidth(spalte::kWert1 + 1) + 40);
    EXPECT_EQ(kopf->ueberschriftRechteck(1).left(), vorher + 40);
    pruefen();
    // A narrow grid scrolled fully to the right has to move the band left with its columns.
    raster->resize(400, raster->height());
    raster->horizontalScrollBar()->setValue(raster->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LT(kopf->ueberschriftRechteck(1).left(), vorher + 40);
    pruefen();

    // The headings of the value columns are shown whole, also after choosing the longest layer
    // combination a column offers.
    const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    auto ganzLesbar = [&] {
        for (int c = spalte::kWert1; c < spalte::kBerechnetFS; ++c) {
            const QString text = raster->model()->headerData(c, Qt::Horizontal).toString();
            for (const QString& zeile : text.split(QLatin1Char('\n')))
                EXPECT_LE(metrik.horizontalAdvance(zeile) + rand, raster->columnWidth(c))
                    << zeile.toStdString();
        }
    };
    ganzLesbar();
    auto* liste = frame->findChild<QComboBox*>(QStringLiteral("c1236"));
    ASSERT_NE(liste, nullptr);
    int laengste = 0;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->itemText(i).size() > liste->itemText(laengste).size())
            laengste = i;
    liste->setCurrentIndex(laengste);
    // setCurrentIndex alone does not emit activated, the signal the view reacts to, so it is
    // emitted here as the user's choice would.
    emit liste->activated(laengste);
    EXPECT_TRUE(raster->model()
                    ->headerData(spalte::kWert1, Qt::Horizontal)
                    .toString()
                    .endsWith(QLatin1Char('\n') + liste->itemText(laengste)));
    ganzLesbar();
}

} // namespace

TEST_F(AufmassblattView, TabAtTheLastCellAndCtrlTabAnywhereLeaveTheGrid) {
    oeffnen();
    const int zeilen = raster->model()->rowCount(), spalten = raster->model()->columnCount();
    struct Fall {
        int zeile, spalte;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        const char* fokus; // the control that has the focus afterwards
    };
    // Tab inside the grid keeps the focus on it; Tab at the last cell, or Ctrl+Tab from any cell,
    // moves it to the next control; Shift+Backtab at the first cell moves it back.
    const Fall faelle[] = {
        {0, spalte::kWert1, Qt::Key_Tab, Qt::NoModifier, "c1235"}, // within the grid: the next cell
        {zeilen - 1, spalten - 1, Qt::Key_Tab, Qt::NoModifier, "c1228"},
        {5, spalte::kWert1, Qt::Key_Tab, Qt::ControlModifier, "c1228"},
        {0, 0, Qt::Key_Backtab, Qt::ShiftModifier, "c1004"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fokus);
        raster->setFocus();
        raster->setCurrentIndex(raster->model()->index(fall.zeile, fall.spalte));
        QTest::keyClick(raster, fall.taste, fall.mit);
        ASSERT_NE(frame->focusWidget(), nullptr);
        EXPECT_EQ(frame->focusWidget()->objectName(), QString::fromLatin1(fall.fokus));
    }
    // The last case began at cell (0, 0), and leaving the grid does not move its current cell.
    EXPECT_EQ(raster->currentIndex(), raster->model()->index(0, 0));
    raster->setCurrentIndex(raster->model()->index(0, spalte::kWert1));
    raster->setFocus();
    QTest::keyClick(raster, Qt::Key_Tab);
    EXPECT_EQ(raster->currentIndex(), raster->model()->index(0, spalte::kWert1 + 1));

    // Ctrl+Tab while typing keeps the value and leaves as well.
    const int wert = messspalte();
    const QModelIndex index = raster->model()->index(1, wert);
    raster->setCurrentIndex(index);
    QTest::keyClick(raster, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(raster->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4,2"));
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(frame->focusWidget()->objectName(), QStringLiteral("c1228"));
    // The model keeps the typed value with a decimal point, while the cell shows a comma.
    EXPECT_EQ(view->modell().raster().text(1, wert), "4.2");
}

TEST_F(AufmassblattView, EscapeLeavesAnUnchangedSheetAtOnceAndAsksForAChangedOne) {
    oeffnen();
    // Escape on an unchanged sheet leaves at once without a question, just as Abbrechen does.
    QTest::keyClick(raster, Qt::Key_Escape);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_TRUE(messenger.shown().empty());

    oeffnen();
    tippen(0, messspalte(), QStringLiteral("4,2"));
    // After a change, Escape asks the same question as Abbrechen; Cancel stays and Ok leaves
    // without storing.
    messenger.answerNext(Question::LeaveAufmassblatt, Answer::Cancel);
    QTest::keyClick(raster, Qt::Key_Escape);
    EXPECT_EQ(frame->activeViewNumber(), kViewAufmassblatt);
    messenger.answerNext(Question::LeaveAufmassblatt, Answer::Ok);
    QTest::keyClick(raster, Qt::Key_Escape);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{kVerlassen, kVerlassen}));
    EXPECT_TRUE(blaetter(run.db()).empty());
}

TEST_F(AufmassblattView, AStoredSheetOnlyLookedAtIsLeftWithoutAQuestion) {
    // A sheet stored with the neutral date 0 and no calibration date, as older sheets are.
    oeffnen();
    tippen(0, messspalte(), QStringLiteral("4,2"));
    klick(1163);
    std::vector<CAufmassblatt> gespeichert = blaetter(run.db());
    ASSERT_EQ(gespeichert.size(), 1u);
    // A saved sheet has a real date; setting it to 0 afterwards makes it look like an older sheet.
    EXPECT_NE(gespeichert[0].aufgestellt_am, 0);
    gespeichert[0].aufgestellt_am = 0;
    gespeichert[0].LastKalDate = 0;
    ASSERT_TRUE(run.db().update(gespeichert[0]));
    run.auswahl().setAufmassblatt(gespeichert[0].Aufmassblatt_ID);
    messenger.clear();

    frame->switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt bearbeiten"));
    // The date 0 is shown as 1 January 2000.
    EXPECT_EQ(frame->findChild<QDateEdit*>(QStringLiteral("c1139"))->date(), QDate(2000, 1, 1));
    // Every field visited as Tab visits them, and left again.
    for (QWidget* feld : view->findChildren<QWidget*>()) {
        // Only visible fields that Tab can reach are visited, each one entered and left again
        // without any typing.
        if (!(feld->focusPolicy() & Qt::TabFocus) || !feld->isVisibleTo(view))
            continue;
        QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &hinein);
        QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &hinaus);
    }
    // Entering and leaving the fields, including the date shown for date 0, must not mark the
    // sheet as changed, so it can be left without a question.
    EXPECT_FALSE(view->modell().geaendert());
    klick(1164);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
    EXPECT_TRUE(messenger.shown().empty());
}
