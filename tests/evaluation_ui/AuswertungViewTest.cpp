// The evaluation view driven through its controls on the sample project, and compared with what
// tessarin-cli computes and writes for the same database.
#include "AuswertungViewFixture.h"
#include "cli/AuswertungJson.h"
#include "evaluation_ui/Auswertungsbild.h"
#include "evaluation_ui/Diagrammbild.h"
#include "exchange/Windows1252.h"
#include "support/FileBytes.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Vorschau.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTreeWidget>
#include <sstream>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Fixture helpers for the evaluation view tests. The two JSON helpers turn the view's state and
// the CLI's output into text of the same form, so they can be compared with string equality.
class AuswertungView : public AuswertungViewFixture {
protected:
    // The view's current state is written through the CLI's own JSON writer, then parsed and
    // written again by QJsonDocument. This gives it the same layout as cliJson's output.
    std::string viewJson(const CViewAuswertung& view, int32_t bauleistungId) {
        std::ostringstream out;
        cli::auswertungJson(out, bauleistungId, view.ansicht().stand());
        return QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).toJson().toStdString();
    }
    // Runs the CLI as "--json evaluate" followed by `args`, and normalises its output the same way
    // viewJson does.
    std::string cliJson(const QStringList& args) {
        return QJsonDocument::fromJson(
                   cli(QStringList{QStringLiteral("--json"), QStringLiteral("evaluate")} + args))
            .toJson()
            .toStdString();
    }
    // Controls are found by the object name "c" followed by the numeric id. A missing control
    // yields nullptr, so the callers below dereference it only where the dialog is known to
    // contain it.
    template <class W> W* control(QWidget& in, int id) {
        return in.findChild<W*>(QStringLiteral("c%1").arg(id));
    }
    // Returns the id of the first billing area the database lists, or kNoId when there is none. A
    // failed list is recorded as a test failure, not thrown.
    int16_t bereichsId() {
        std::vector<CAbrBereich> bereiche;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, bereiche));
        return bereiche.empty() ? kNoId : bereiche.front().AbrBer_ID;
    }
    // Opens the billing-area choice and hands it to `work`.
    void bereichswahl(CViewAuswertung&, std::function<void(QWidget&)> work) {
        // The handler is registered before the command, so that it runs once the modal choice
        // dialog opens inside runCommand. Without it the command would wait for a dialog nobody
        // closes.
        whenModalShows(std::move(work));
        frame->runCommand(cmd::kAbrechnungsbereich);
    }
};

// Compares the view with the CLI for each work item, then with a billing area chosen and after
// returning to the whole range. This checks that choosing the area changes the deduction and that
// the whole range restores it.
TEST_F(AuswertungView, EvaluatesAsTheCliDoesForBothWorkItemsAndABillingArea) {
    // The work item of the billing area gets a deduction record, so the deduction is compared
    // with prices, areas and amounts.
    const int16_t bereich = bereichsId();
    ASSERT_NE(bereich, kNoId);
    CAbrBereich area;
    area.AbrBer_ID = bereich;
    ASSERT_TRUE(run.db().read(area));
    CAbzugsberechnung abzug;
    abzug.Bauleistung_ID = area.Bauleistung_ID;
    // The comma operator sets the four prices in one statement.
    abzug.AEP_TS = 30, abzug.AEP_TS2 = 25, abzug.AEP_BS = 20, abzug.AEP_DS = 15;
    abzug.Einzel_TS = abzug.Einzel_TS2 = abzug.Einzel_DS = abzug.Einzel_Decke = abzug.Einzel_Gesamt = true;
    abzug.Mittel_TS = abzug.Mittel_TS2 = abzug.Mittel_DS = abzug.Mittel_Decke = true;
    abzug.Flaeche_GesamtesLos = 5000;
    abzug.Teilflaeche_berechnen = true;
    // The read goes into a copy, so `abzug` keeps the values set above. An existing deduction
    // record of the work item is updated; otherwise a new one is added.
    CAbzugsberechnung vorhanden = abzug;
    ASSERT_TRUE(run.db().read(vorhanden) ? run.db().update(abzug) : run.db().add(abzug));

    for (const CBauleistung& bl : bauleistungen) {
        CViewAuswertung& view = zeigen(bl.Bauleistung_ID);
        ASSERT_TRUE(view.ansicht().aktiv());
        const std::string json = viewJson(view, bl.Bauleistung_ID);
        // The JSON must carry the key "Abrechnungsdicke" before it is compared with the CLI's
        // output.
        EXPECT_NE(json.find("\"Abrechnungsdicke\""), std::string::npos);
        EXPECT_EQ(json, cliJson({QString::number(bl.Bauleistung_ID)}));
    }
    // The billing area, chosen in its dialog: evaluation, compensation and deduction on its rows.
    CViewAuswertung& view = zeigen(area.Bauleistung_ID);
    const std::string ganz = viewJson(view, area.Bauleistung_ID);
    // The choice list must hold exactly one area. It is selected, and the button with id 1 is
    // pressed to take it.
    bereichswahl(view, [&](QWidget& dialog) {
        auto* liste = control<QTreeWidget>(dialog, 1167);
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        liste->setCurrentItem(liste->topLevelItem(0));
        QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
    });
    EXPECT_TRUE(frame->action(cmd::kAbrechnungsbereich)->isChecked());
    EXPECT_FALSE(frame->action(cmd::kGesamterBereich)->isChecked());
    // With the area chosen, the header's row range (ersteZeile to letzteZeile, inclusive, hence
    // the +1) covers fewer rows than the evaluation holds.
    EXPECT_LT(view.ansicht().auswertung().kopf().letzteZeile - view.ansicht().auswertung().kopf().ersteZeile +
                  1,
              view.ansicht().auswertung().zeilen().size());
    const std::string imBereich = viewJson(view, area.Bauleistung_ID);
    EXPECT_EQ(imBereich, cliJson({QString::number(area.Bauleistung_ID), QStringLiteral("--billing-area"),
                                  QString::number(bereich)}));
    const auto abzugVon = [](const std::string& json) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(json))
            .object()
            .value(QStringLiteral("deduction"));
    };
    // Only the "deduction" member is compared here, because the area evaluates a part of the work
    // item.
    EXPECT_NE(abzugVon(imBereich), abzugVon(ganz));
    // Back to the whole range, the deduction is that of the whole work item again.
    frame->runCommand(cmd::kGesamterBereich);
    // The JSON after kGesamterBereich must equal `ganz`, which was taken before the area was
    // chosen.
    EXPECT_EQ(viewJson(view, area.Bauleistung_ID), ganz);
}

// aufbauten() counts layouts. Running kGesamterBereich while it is already checked must leave the
// count unchanged.
TEST_F(AuswertungView, WholeRangeWhenCheckedAlreadyDoesNotLayOutAgain) {
    CViewAuswertung& view = zeigen(bauleistungen[0].Bauleistung_ID);
    const int vorher = view.aufbauten();
    frame->runCommand(cmd::kGesamterBereich);
    EXPECT_EQ(view.aufbauten(), vorher);
    EXPECT_TRUE(frame->action(cmd::kGesamterBereich)->isChecked());
}

TEST_F(AuswertungView, PrintSwitchesChangeTheRunsDefaultsWithoutStoringThem) {
    zeigen(bauleistungen[0].Bauleistung_ID);
    // The save comes first so that the database starts unchanged, and isChanged() below can show
    // the switches did not touch it.
    ASSERT_TRUE(run.save());
    frame->runCommand(cmd::kOhneAufgestelltAN);
    frame->runCommand(cmd::kOhneGeprueftAG);
    EXPECT_TRUE(run.standard().Ausw_AN);
    EXPECT_TRUE(run.standard().Ausw_AG);
    EXPECT_TRUE(frame->action(cmd::kOhneAufgestelltAN)->isChecked());
    CStandard gespeichert;
    ASSERT_TRUE(run.db().readStandard(gespeichert));
    EXPECT_FALSE(gespeichert.Ausw_AN); // stored only when the defaults dialog is confirmed
    EXPECT_FALSE(run.db().isChanged());
    // The same command a second time turns the flag and the action's check mark back off.
    frame->runCommand(cmd::kOhneAufgestelltAN);
    EXPECT_FALSE(run.standard().Ausw_AN);
    EXPECT_FALSE(frame->action(cmd::kOhneAufgestelltAN)->isChecked());
}

// The button with id 1 is pressed with no row selected. The dialog must still be visible
// afterwards; it is then rejected so that the command returns.
TEST_F(AuswertungView, BillingAreaChoiceWithoutARowSaysSoAndStaysOpen) {
    CViewAuswertung& view = zeigen(bauleistungen[0].Bauleistung_ID);
    bool nochOffen = false;
    bereichswahl(view, [&](QWidget& dialog) {
        QTest::mouseClick(control<QPushButton>(dialog, 1), Qt::LeftButton);
        nochOffen = dialog.isVisible();
        static_cast<QDialog&>(dialog).reject();
    });
    EXPECT_TRUE(nochOffen);
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Sie haben keinen Abrechnungsbereich selektiert!"});
    EXPECT_TRUE(frame->action(cmd::kGesamterBereich)->isChecked());
}

// Button 1168 in the choice dialog opens a second modal dialog, so a nested handler is registered
// first. That handler presses button 1, reads three fields and rejects both dialogs.
TEST_F(AuswertungView, NewBillingAreaLeftEmptyIsCompletedWithAMessage) {
    CViewAuswertung& view = zeigen(bauleistungen[0].Bauleistung_ID);
    std::vector<std::string> anfang;
    bereichswahl(view, [&](QWidget& wahl) {
        whenModalShows([&](QWidget& bearbeiten) {
            QTest::mouseClick(control<QPushButton>(bearbeiten, 1), Qt::LeftButton);
            anfang = {control<QComboBox>(bearbeiten, 1015)->currentText().toStdString(),
                      control<QLineEdit>(bearbeiten, 1208)->text().toStdString(),
                      control<QComboBox>(bearbeiten, 1016)->currentText().toStdString()};
            static_cast<QDialog&>(bearbeiten).reject();
            static_cast<QDialog&>(wahl).reject();
        });
        QTest::mouseClick(control<QPushButton>(wahl, 1168), Qt::LeftButton);
    });
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Die Bereichsangaben waren unvollständig\n"
                                                          "und wurden automatisch ergänzt!\n"});
    ASSERT_EQ(anfang.size(), 3u);
    // The first field is filled with the LfdNrText of the evaluation's first row, the second with
    // any non-empty text, and the third stays empty.
    EXPECT_EQ(anfang[0], view.ansicht().auswertung().zeilen()[0].LfdNrText);
    EXPECT_FALSE(anfang[1].empty());
    EXPECT_EQ(anfang[2], "");
}

} // namespace

namespace {

TEST_F(AuswertungView, ChartPanelShowsTheEvaluatedRangeAndPrintsOnOnePage) {
    CViewAuswertung& view = zeigen(bauleistungen[0].Bauleistung_ID);
    EXPECT_FALSE(frame->action(cmd::kDiagramm)->isChecked());
    frame->runCommand(cmd::kDiagramm);
    EXPECT_TRUE(frame->action(cmd::kDiagramm)->isChecked());
    EXPECT_TRUE(view.diagramm().isVisibleTo(&view));
    // The panel has the series of the evaluated range.
    ASSERT_FALSE(view.diagramm().reihen().empty());
    EXPECT_EQ(view.diagramm().reihen().front().punkte.size(),
              diagrammreihen(view.ansicht().auswertung()).front().punkte.size());
    int seiten = 0;
    // The print dialog is replaced by a callback that records the page count and returns false, so
    // nothing is printed.
    frame->druckablauf().druckdialog = [&](QPrinter&, int n) {
        seiten = n;
        return false;
    };
    frame->runCommand(cmd::kDiagrammDrucken);
    EXPECT_EQ(seiten, 1);
    // Running kDiagramm a second time hides the panel again.
    frame->runCommand(cmd::kDiagramm);
    EXPECT_FALSE(view.diagramm().isVisibleTo(&view));
}

} // namespace

namespace {

TEST_F(AuswertungView, PdfFromTheViewHasThePagesOfTheCliReport) {
    const int32_t id = bauleistungen[0].Bauleistung_ID;
    zeigen(id);
    const std::string pdf = dir.file("ansicht.pdf");
    // The file choice is answered with a fixed path in the test directory, so kAlsPdf writes there
    // without a dialog.
    frame->druckablauf().pdfDateiWaehlen = [&](const std::string&) { return pdf; };
    frame->runCommand(cmd::kAlsPdf);
    const QJsonObject cliBericht =
        QJsonDocument::fromJson(
            cli({QStringLiteral("--json"), QStringLiteral("report"), QStringLiteral("evaluation"),
                 QString::number(id), QStringLiteral("--pdf"), QString::fromStdString(dir.file("cli.pdf"))}))
            .object();
    // The PDF must have more than one page, and as many pages as the CLI reports under "pages" for
    // its own PDF of the same work item.
    EXPECT_GT(pdfPageCount(pdf), 1);
    EXPECT_EQ(pdfPageCount(pdf), cliBericht.value(QStringLiteral("pages")).toInt());
    // Every print run ends in the evaluation mode: the next preview is the evaluation again.
    frame->druckablauf().vorschauGezeigt = [](Vorschau& dialog) { dialog.reject(); };
    frame->runCommand(cmd::kSeitenansicht);
    EXPECT_EQ(frame->druckablauf().drucker().docName(), QStringLiteral("Auswertung"));
}

} // namespace
