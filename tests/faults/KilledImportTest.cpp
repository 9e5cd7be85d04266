// A program killed at any moment of an import: the next start takes the working copy over with
// the whole project or with nothing of it.
#include "FaultFixture.h"
#include "support/KilledChild.h"

#include <chrono>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

class KilledImport : public RunFixture {
protected:
    // Projects, work items, points, sheets and rows in the run's database.
    static std::vector<size_t> counts(CDb& db) {
        auto count = [&db](auto record) {
            std::vector<decltype(record)> rows;
            EXPECT_TRUE(db.list(store::ListQuery{}, rows));
            return rows.size();
        };
        return {count(CBaumassnahme{}), count(CBauleistung{}), count(CMesspunkt{}), count(CAufmassblatt{}),
                count(CMessung{})};
    }
};

} // namespace

TEST_F(KilledImport, TheNextStartHasAllOrNoneOfTheProject) {
    std::vector<size_t> empty, whole;
    std::chrono::microseconds importTime{};
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(plainOptions()), StartResult::Started);
        ASSERT_TRUE(run.save());
        empty = counts(run.db());
        auto begin = std::chrono::steady_clock::now();
        ASSERT_EQ(importSample(run, messenger).outcome, edx::ImportOutcome::Imported);
        importTime =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
        whole = counts(run.db());
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }
    ASSERT_EQ(whole[0], 1u);

    const int kKills = 20;
    int withBaumassnahme = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        pid_t child = forkUntilReady([&](const std::function<void()>& ready) {
            ScriptedMessenger quiet;
            KeyValueProfile childProfile(dir.file("child.conf"));
            TessarinRun run(quiet, childProfile);
            if (run.start(plainOptions()) != StartResult::Started)
                _exit(2);
            ready();
            if (importSample(run, quiet).outcome != edx::ImportOutcome::Imported)
                _exit(3);
        });
        ASSERT_GT(child, 0);
        // From the first instant of the import to a little past its end.
        usleep(static_cast<useconds_t>(importTime.count() * 1.2 * i / kKills));
        ASSERT_TRUE(killChild(child));

        TessarinRun next(messenger, profile);
        ASSERT_EQ(next.start(plainOptions()), StartResult::Started);
        EXPECT_TRUE(next.takenOver());
        EXPECT_EQ(integrityOf(next.db()), "ok");
        const std::vector<size_t> found = counts(next.db());
        EXPECT_TRUE(found == empty || found == whole) << found[0] << " projects, " << found[2] << " points";
        withBaumassnahme += found == whole;
        // Back to the empty master for the next kill.
        messenger.answerNext(Question::SaveChanges, Answer::No);
        ASSERT_EQ(next.close(), CloseResult::Closed);
    }
    RecordProperty("kills_with_project", withBaumassnahme);
}
