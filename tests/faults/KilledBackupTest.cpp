// A program killed at any moment of a backup leaves either no backup or a whole one: never a
// file under the backup's name that is cut short.
#include "FaultFixture.h"
#include "support/Austauschvarianten.h"
#include "support/KilledChild.h"

#include <chrono>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

using KilledBackup = RunFixture;

TEST_F(KilledBackup, LeavesNoFileThatLooksComplete) {
    const std::string ziel = dir.file("sicherung.mdb");
    std::chrono::microseconds sicherungsdauer{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(plainOptions()), StartResult::Started);
        // Enough data that the copy and its check take a while, so kills land inside both.
        for (const char* name : {"Eins", "Zwei", "Drei", "Vier"}) {
            CDatei datei;
            datei.setBytes(mitProjektname(fileBytes(kBeispielprojekt), name));
            CancelDecider decider;
            ASSERT_EQ(edx::importExchangeFile(run.db(), messenger, decider, datei).outcome,
                      edx::ImportOutcome::Imported);
        }
        ASSERT_TRUE(run.save());
        auto beginn = std::chrono::steady_clock::now();
        ASSERT_TRUE(run.schreibeDatensicherung(ziel));
        sicherungsdauer =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - beginn);
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }
    const std::optional<std::vector<std::string>> ganz = baumassnahmeNames(ziel, "");
    ASSERT_TRUE(ganz);
    RecordProperty("backup_microseconds", static_cast<int>(sicherungsdauer.count()));

    const int kKills = 30;
    int ganzeSicherungen = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        fs::remove(ziel);
        pid_t kind = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger still;
            KeyValueProfile kindProfil(dir.file("kind.conf"));
            TessarinRun run(still, kindProfil);
            if (run.start(plainOptions()) != StartResult::Started)
                _exit(2);
            run.saveStepHook = [&](const char* schritt) {
                if (std::string(schritt) == "backup begin")
                    ready();
            };
            run.schreibeDatensicherung(ziel);
        });
        ASSERT_GT(kind, 0);
        // From the first instant of the backup to a little past its end.
        usleep(static_cast<useconds_t>(sicherungsdauer.count() * 1.2 * i / kKills));
        ASSERT_TRUE(killChild(kind));

        if (fs::exists(ziel)) {
            EXPECT_EQ(baumassnahmeNames(ziel, ""), ganz);
            ++ganzeSicherungen;
        }
        // The next run finds its directory as a killed run leaves it and goes on.
        TessarinRun naechster(messenger, profile);
        ASSERT_EQ(naechster.start(plainOptions()), StartResult::Started);
        messenger.answerNext(Question::SaveChanges, Answer::No); // it took the child's working copy over
        ASSERT_EQ(naechster.close(), CloseResult::Closed);
    }
    RecordProperty("kills_with_whole_backup", ganzeSicherungen);
    EXPECT_LT(ganzeSicherungen, kKills); // some kills did land inside the backup
}
