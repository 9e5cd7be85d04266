// A run killed at any moment of Save must leave a master or old file that opens with either
// the last saved or the new content, and its working copy for the next start to take over.
#include "RunFixture.h"
#include "support/KilledChild.h"

#include <chrono>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// Enough rows that copying the file takes a while, so kills land inside the copy too.
void addBulk(CDb& db) {
    store::Transaction transaction(db.database());
    for (int i = 0; i < 8000; ++i) {
        CMessung row;
        row.Aufmassblatt_ID = 1;
        row.LfdNr = static_cast<float>(i);
        row.Schicht[0] = 4.0f;
        row.Bemerkungen = "Füllzeile";
        ASSERT_TRUE(db.add(row));
    }
    ASSERT_TRUE(transaction.commit().ok());
}

} // namespace

using SaveCrash = RunFixture;

TEST_F(SaveCrash, KilledAnywhereDuringSaveLosesNothing) {
    std::vector<std::string> saved;
    std::chrono::microseconds saveTime{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(plainOptions()), StartResult::Started);
        addBulk(run.db());
        auto begin = std::chrono::steady_clock::now();
        ASSERT_TRUE(run.save());
        saveTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    const int kKills = 50;
    RecordProperty("save_microseconds", static_cast<int>(saveTime.count()));
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        std::string name = "Projekt " + std::to_string(i);
        pid_t child = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger quiet;
            KeyValueProfile childProfile(dir.file("child.conf"));
            TessarinRun run(quiet, childProfile);
            if (run.start(plainOptions()) != StartResult::Started)
                _exit(2);
            CBaumassnahme baumassnahme;
            baumassnahme.Name = name;
            if (!run.db().add(baumassnahme))
                _exit(3);
            run.saveStepHook = [&](const char* step) {
                if (std::string(step) == "begin")
                    ready();
            };
            run.save();
        });
        ASSERT_GT(child, 0);
        // Spread the kills from the first instant of Save to a little past its end.
        usleep(static_cast<useconds_t>(saveTime.count() * 1.2 * i / kKills));
        ASSERT_TRUE(killChild(child));

        std::vector<std::string> withNew = saved;
        withNew.push_back(name);
        auto master = baumassnahmeNames(dbDir() + "/Tessarin.mdb", "");
        auto old = baumassnahmeNames(dbDir() + "/old.mdb", "");
        bool masterGood = master && (*master == saved || *master == withNew);
        bool oldGood = old && (*old == saved || *old == withNew);
        ASSERT_TRUE(masterGood || oldGood);
        ASSERT_TRUE(master) << "the master is replaced atomically, never half-written";

        // The next start takes the working copy over with the new project in it.
        TessarinRun next(messenger, profile);
        ASSERT_EQ(next.start(plainOptions()), StartResult::Started);
        EXPECT_TRUE(next.takenOver());
        std::vector<CBaumassnahme> baumassnahmen;
        ASSERT_TRUE(next.db().list(store::ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen));
        ASSERT_EQ(baumassnahmen.size(), withNew.size());
        EXPECT_EQ(baumassnahmen.back().Name, name);
        ASSERT_TRUE(next.save());
        ASSERT_EQ(next.close(), CloseResult::Closed);
        saved = withNew;
    }
}
