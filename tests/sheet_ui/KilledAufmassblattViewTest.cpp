// The window program killed while OK stores a sheet: the next start takes the working copy over
// with the sheet as it was before or as it was typed, never with a part of its rows.
#include "../ui/UiTestSupport.h"
#include "app/Blattraster.h"
#include "sheet_ui/CVAGridCtrl.h"
#include "support/Blattinhalt.h"
#include "support/KilledChild.h"

#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;

namespace {

constexpr int kZeilen = 3000;

class KilledAufmassblattView : public ::testing::Test {
protected:
    // Without encryption: every kill is followed by a start, and the key derivation of each would
    // cost most of the time while the encryption plays no part in what is tested.
    RunOptions options() const { return RunOptions{dir.path().string(), dir.file("db"), std::string()}; }

    // A project with one work item and one sheet of kZeilen rows, surface 4 cm.
    void blattAnlegen() {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(options()), StartResult::Started);
        CBaumassnahme projekt;
        projekt.Name = "Ortsdurchfahrt";
        ASSERT_TRUE(run.db().add(projekt));
        CAufmassblatt blatt = blattkopfAnlegen(run.db(), projekt.Baumassnahme_ID);
        ASSERT_TRUE(saveAufmassblatt(run.db(), blatt, blattZeilen(kZeilen, 4.0f)));
        ASSERT_TRUE(run.save());
        auswahl = {projekt.Baumassnahme_ID, blatt.Bauleistung_ID, blatt.Aufmassblatt_ID};
        alt = blattinhalt(run.db());
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    // What the user does: opens the sheet, pastes 5 cm over the surface column of every row and
    // clicks OK. `ready` is called just before the click.
    void ueberschreibenUndOk(TessarinRun& run, ScriptedMessenger& meldungen, Profile& einstellungen,
                             const std::function<void()>& ready) {
        CMainFrame frame(run, meldungen, einstellungen, programmansichten());
        run.auswahl().setBaumassnahme(auswahl[0]);
        run.auswahl().setBauleistung(auswahl[1]);
        run.auswahl().setAufmassblatt(auswahl[2]);
        frame.show();
        frame.switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt"));
        auto* raster = frame.findChild<CVAGridCtrl*>(QStringLiteral("c1235"));
        ASSERT_NE(raster, nullptr);
        QApplication::clipboard()->setText(QStringLiteral("5\r\n").repeated(kZeilen));
        raster->setCurrentIndex(raster->model()->index(0, spalte::kWert1));
        QTest::keyClick(raster, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(raster->model()->index(kZeilen - 1, spalte::kWert1).data().toString(),
                  QStringLiteral("5,0"));
        ready();
        QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("c1163")), Qt::LeftButton);
        ASSERT_EQ(frame.activeViewNumber(), kViewAuswahl);
    }

    TempDir dir;
    ScriptedMessenger messenger;
    SettingsProfile profile{QString::fromStdString(dir.file("Tessarin.conf"))};
    std::array<int32_t, 3> auswahl{};
    Blattinhalt alt;
};

} // namespace

TEST_F(KilledAufmassblattView, TheNextStartHasTheOldOrTheTypedSheetNeverAHalfOne) {
    blattAnlegen();
    ASSERT_EQ(alt, (Blattinhalt{kZeilen, {4.0f}, kZeilen}));
    const Blattinhalt neu{kZeilen, {5.0f}, kZeilen};

    // Once without a kill, to know how long the click takes and what it stores.
    std::chrono::microseconds klickdauer{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(options()), StartResult::Started);
        std::chrono::steady_clock::time_point beginn;
        ueberschreibenUndOk(run, messenger, profile, [&] { beginn = std::chrono::steady_clock::now(); });
        klickdauer =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - beginn);
        ASSERT_EQ(blattinhalt(run.db()), neu);
        // The master keeps the old sheet for every kill below.
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    // Kills spread from the first instant of the click to a little past its end; the last one
    // comes once the child's click has returned, so the sheet typed in its window must be there.
    const int kKills = 12;
    const std::string geklickt = dir.file("geklickt");
    int mitNeuemBlatt = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        std::filesystem::remove(geklickt);
        pid_t child = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger still;
            SettingsProfile kindProfil(QString::fromStdString(dir.file("kind.conf")));
            TessarinRun run(still, kindProfil);
            if (run.start(options()) != StartResult::Started)
                _exit(2);
            ueberschreibenUndOk(run, still, kindProfil, ready);
            if (::testing::Test::HasFailure())
                _exit(3);
            std::ofstream(geklickt) << "ok";
        });
        ASSERT_GT(child, 0);
        const bool letzter = i == kKills - 1;
        if (letzter) {
            for (int warten = 0; warten < 6000 && !std::filesystem::exists(geklickt); ++warten)
                usleep(10000);
        } else {
            usleep(static_cast<useconds_t>(klickdauer.count() * 1.2 * i / (kKills - 1)));
        }
        ASSERT_TRUE(killChild(child));

        TessarinRun next(messenger, profile);
        ASSERT_EQ(next.start(options()), StartResult::Started);
        EXPECT_TRUE(next.takenOver());
        const Blattinhalt found = blattinhalt(next.db());
        EXPECT_TRUE(found == alt || found == neu) << found.zeilen << " rows, " << found.punkte << " points";
        mitNeuemBlatt += found == neu;
        if (letzter) {
            EXPECT_EQ(found, neu);
        }
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(next.close(), CloseResult::Closed);
    }
    RecordProperty("click_microseconds", static_cast<int>(klickdauer.count()));
    RecordProperty("kills_with_new_sheet", mitNeuemBlatt);
}
