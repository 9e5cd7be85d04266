// A hurried user at random: a seeded run of a few hundred actions on the real main window
// (switching views, opening the dialogs of the menus and ending them with OK after typing anything
// or with Abbrechen, typing into the sheet grid and undoing). Nothing may crash, every modal
// dialog must close, and the store must hold no orphans afterwards.
#include "DialogTestSupport.h"
#include "app/Blattliste.h"
#include "sheet_ui/CVAGridCtrl.h"
#include "ui/CDialogDb.h"
#include "ui/Commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <random>
#include <set>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Decimal commas, text, symbols, signs, a large number, exponent notation, an empty string and a
// blank string, picked at random for dialog fields and grid cells.
const char* const kEingaben[] = {"4,2", "abc", "#", "12+3", "-1", "99999", "", " ", "1e3", "0,05", "12,345"};

class Zufallsbedienung : public BeispielprojektFrame {
protected:
    void SetUp() override {
        BeispielprojektFrame::SetUp();
        frame->show();
        // Every modal dialog that comes up is answered at random: its fields get any of the
        // texts above, then OK; one that is still open at its next look is cancelled.
        m_waechter.setInterval(5);
        // Polling every 5 ms also reaches dialogs that run their own modal loop, because timers
        // fire inside it.
        QObject::connect(&m_waechter, &QTimer::timeout, [this] { dialogBedienen(); });
        m_waechter.start();
    }

    void dialogBedienen() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Progress dialogs are never answered here.
        if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog*>(dialog))
            return;
        ++m_dialoge;
        // File dialogs are always cancelled, and so is a dialog seen before, that is, one still
        // open after an earlier OK. Any other dialog is cancelled at random one time in three.
        if (qobject_cast<QFileDialog*>(dialog) || m_gesehen.count(dialog) || zufall(3) == 0) {
            dialog->reject();
            return;
        }
        m_gesehen.insert(dialog);
        // Each visible, enabled and writable field gets a random input with a chance of one half.
        for (QLineEdit* feld : dialog->findChildren<QLineEdit*>())
            if (feld->isVisible() && feld->isEnabled() && !feld->isReadOnly() && zufall(2) == 0)
                feld->setText(QString::fromUtf8(kEingaben[zufall(std::size(kEingaben))]));
        // The OK button of a button box is preferred; otherwise the visible control named c1 is
        // clicked.
        if (auto* knoepfe = dialog->findChild<QDialogButtonBox*>())
            if (QAbstractButton* ok = knoepfe->button(QDialogButtonBox::Ok)) {
                ok->click();
                return;
            }
        if (auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("c1")); ok && ok->isVisible())
            ok->click();
    }

    // Uniform in 0 to n-1 from the seeded engine, so each seed replays the same actions. n must be
    // at least 1, since n-1 would wrap for 0.
    size_t zufall(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_zufall); }

    void handeln() {
        static const int befehle[] = {cmd::kStandardwerte, cmd::kAuftraggeber,       cmd::kGeraetetyp,
                                      cmd::kAusgleich,     cmd::kOrtDatum,           cmd::kBemerkungen,
                                      cmd::kAbzug,         cmd::kAbrechnungsbereich, cmd::kGesamterBereich,
                                      cmd::kProblemwerte,  cmd::kSpeichern};
        // Seven cases: 0 goes to the main menu, 1 opens the evaluation, 2 opens a sheet, 3 and 4
        // type into the grid, and 5 and 6 run a menu command.
        switch (zufall(7)) {
        case 0:
            // Answered in advance in case leaving the sheet view asks this question.
            messenger.answerNext(Question::LeaveAufmassblatt, Answer::Ok);
            frame->runCommand(cmd::kHauptmenue);
            break;
        case 1:
            frame->runCommand(cmd::kAuswertung);
            break;
        case 2: {
            // A sheet is chosen only while the selection view is active.
            if (frame->activeViewNumber() != kViewAuswahl)
                break;
            Blattliste blaetter;
            if (ladeBlattliste(run.auswahl(), blaetter) && !blaetter.zeilen.empty()) {
                run.auswahl().setAufmassblatt(
                    blaetter.zeilen[zufall(blaetter.zeilen.size())].blatt.Aufmassblatt_ID);
                frame->switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt bearbeiten"));
            }
            break;
        }
        case 3:
        case 4:
            if (auto* raster = frame->findChild<CVAGridCtrl*>(QStringLiteral("c1235"));
                raster && raster->isVisible() && raster->model()->rowCount() > 0) {
                // The row is zufall(40) modulo the row count, so 37 with 5 rows gives row 2; the
                // column is one of 0 to 7.
                raster->setCurrentIndex(raster->model()->index(
                    static_cast<int>(zufall(40)) % raster->model()->rowCount(), static_cast<int>(zufall(8))));
                ++m_eingaben;
                QTest::keyClicks(raster, QString::fromUtf8(kEingaben[zufall(std::size(kEingaben))]));
                QTest::keyClick(raster, Qt::Key_Return);
                // One time in three the entry is undone with Ctrl+Z.
                if (zufall(3) == 0)
                    QTest::keyClick(raster, Qt::Key_Z, Qt::ControlModifier);
            }
            break;
        default:
            frame->runCommand(befehle[zufall(std::size(befehle))]);
            break;
        }
        // Lets queued events run between actions, including the watcher's timer.
        QCoreApplication::processEvents();
    }

    // Records whose owner is gone, and identifiers used twice.
    std::vector<std::string> waisen() {
        std::vector<std::string> funde;
        std::vector<CBaumassnahme> projekte;
        std::vector<CBauleistung> bauleistungen;
        std::vector<CAufmassblatt> blaetter;
        std::vector<CMessung> messungen;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, projekte));
        EXPECT_TRUE(run.db().list(store::ListQuery{}, bauleistungen));
        EXPECT_TRUE(run.db().list(store::ListQuery{}, blaetter));
        EXPECT_TRUE(run.db().list(store::ListQuery{}, messungen));
        // p, b and a collect the ids seen of projects, work items and sheets. Each level is
        // checked against the level above, so the levels are read from the top down.
        std::set<int32_t> p, b, a;
        for (const CBaumassnahme& x : projekte)
            if (!p.insert(x.Baumassnahme_ID).second)
                funde.push_back("Baumaßnahme doppelt: " + std::to_string(x.Baumassnahme_ID));
        for (const CBauleistung& x : bauleistungen) {
            // A work item is reported when its id repeats or its project is missing.
            if (!b.insert(x.Bauleistung_ID).second || !p.count(x.Baumassnahme_ID))
                funde.push_back("Bauleistung " + std::to_string(x.Bauleistung_ID));
        }
        for (const CAufmassblatt& x : blaetter)
            if (!a.insert(x.Aufmassblatt_ID).second || !b.count(x.Bauleistung_ID))
                funde.push_back("Aufmaßblatt " + std::to_string(x.Aufmassblatt_ID));
        for (const CMessung& x : messungen)
            if (!a.count(x.Aufmassblatt_ID))
                funde.push_back("Messung ohne Aufmaßblatt " + std::to_string(x.Aufmassblatt_ID));
        return funde;
    }

    std::mt19937 m_zufall;
    QTimer m_waechter;
    std::set<QDialog*> m_gesehen;
    int m_dialoge = 0;
    int m_eingaben = 0;
};

} // namespace

TEST_F(Zufallsbedienung, ThreeHundredActionsLeaveNoDialogOpenAndNoOrphanInTheStore) {
    // The three seeds run one after another on the same fixture, so each one starts from the store
    // the previous one left.
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("Startwert " + std::to_string(seed));
        m_zufall.seed(seed);
        for (int schritt = 0; schritt < 100; ++schritt)
            handeln();
        // Waits up to about two seconds for the watcher to close a dialog still open.
        processEventsUntil([] { return QApplication::activeModalWidget() == nullptr; });
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(waisen(), std::vector<std::string>{});
    }
    // The run did reach the dialogs and the grid.
    EXPECT_GT(m_dialoge, 10);
    EXPECT_GT(m_eingaben, 10);
    // What the windows left is what a Save stores and the next start reads.
    messenger.answerNext(Question::LeaveAufmassblatt, Answer::Ok);
    // The leave question is answered ahead in case leaving the sheet asks it, then everything is
    // saved.
    frame->runCommand(cmd::kHauptmenue);
    EXPECT_TRUE(run.save());
}
