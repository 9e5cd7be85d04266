// The program killed while it stores a sheet: the next start takes the working copy over with
// the sheet as it was stored before or as it was being stored, never with a part of the rows.
#include "FaultFixture.h"
#include "support/Blattinhalt.h"
#include "support/KilledChild.h"

#include <chrono>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// The new sheet has ten times the old one's rows, so its store runs long enough for the timed
// kills to land inside it.
constexpr int kAlteZeilen = 300;
constexpr int kNeueZeilen = 3000;

class KilledAufmassblattStore : public RunFixture {
protected:
    // Expects exactly one sheet in the database; with none it gives a default CAufmassblatt
    // instead of indexing an empty vector.
    static CAufmassblatt einzigesBlatt(CDb& db) {
        std::vector<CAufmassblatt> aufmassblaetter;
        EXPECT_TRUE(db.list(store::ListQuery{}, aufmassblaetter));
        EXPECT_EQ(aufmassblaetter.size(), 1u);
        return aufmassblaetter.empty() ? CAufmassblatt{} : aufmassblaetter[0];
    }
};

} // namespace

TEST_F(KilledAufmassblattStore, TheNextStartHasTheOldOrTheNewSheetNeverAHalfOne) {
    Blattinhalt alt, neu;
    std::chrono::microseconds storeTime{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(plainOptions()), StartResult::Started);
        CAufmassblatt blatt = blattkopfAnlegen(run.db());
        ASSERT_TRUE(saveAufmassblatt(run.db(), blatt, blattZeilen(kAlteZeilen, 4.0f)));
        // Only the old sheet reaches the master; the new one stored below stays out of it.
        ASSERT_TRUE(run.save());
        alt = blattinhalt(run.db());

        auto begin = std::chrono::steady_clock::now();
        ASSERT_TRUE(saveAufmassblatt(run.db(), blatt, blattZeilen(kNeueZeilen, 5.0f)));
        storeTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
        neu = blattinhalt(run.db());
        // The master keeps the old sheet for every kill below.
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }
    ASSERT_EQ(alt, (Blattinhalt{kAlteZeilen, {4.0f}, kAlteZeilen}));
    ASSERT_EQ(neu, (Blattinhalt{kNeueZeilen, {5.0f}, kNeueZeilen}));

    const int kKills = 20;
    int mitNeuemBlatt = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        // The child opens the master, reads the one sheet and builds its rows before ready(), so
        // the delay below measures from the start of the store only.
        pid_t child = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger quiet;
            KeyValueProfile childProfile(dir.file("child.conf"));
            TessarinRun run(quiet, childProfile);
            if (run.start(plainOptions()) != StartResult::Started)
                _exit(2);
            CAufmassblatt blatt = einzigesBlatt(run.db());
            const std::vector<AufmassblattRow> rows = blattZeilen(kNeueZeilen, 5.0f);
            ready();
            if (!saveAufmassblatt(run.db(), blatt, rows))
                _exit(3);
        });
        ASSERT_GT(child, 0);
        // From the first instant of the store to a little past its end.
        usleep(static_cast<useconds_t>(storeTime.count() * 1.2 * i / kKills));
        ASSERT_TRUE(killChild(child));

        // The next start must take the killed child's working copy over and find it sound, with
        // either the whole old or the whole new sheet.
        TessarinRun next(messenger, profile);
        ASSERT_EQ(next.start(plainOptions()), StartResult::Started);
        EXPECT_TRUE(next.takenOver());
        EXPECT_EQ(integrityOf(next.db()), "ok");
        const Blattinhalt found = blattinhalt(next.db());
        EXPECT_TRUE(found == alt || found == neu) << found.zeilen << " rows, " << found.punkte << " points";
        mitNeuemBlatt += found == neu;
        // Declining the save keeps the master on the old sheet for the next kill.
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(next.close(), CloseResult::Closed);
    }
    // Kills that found the new sheet, recorded as a property of the test.
    RecordProperty("kills_with_new_sheet", mitNeuemBlatt);
}
