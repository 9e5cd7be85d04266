// The working copy deleted behind the program's back while the run holds it open.
#include "FaultFixture.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

using WorkingCopyGone = RunFixture;

// The open file lives on until the run closes it, so the work goes on and reaches the master;
// Save writes the working copy again from the connection and the run goes on on that file, so
// a crash after the Save loses nothing.
TEST_F(WorkingCopyGone, SaveWritesItAgainAndACrashAfterwardsLosesNothing) {
    saveBaumassnahme("Erste");
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme second;
    second.Name = "Zweite";
    ASSERT_TRUE(run.db().add(second));
    ASSERT_TRUE(fs::remove(run.workingCopyPath()));
    CBaumassnahme third;
    third.Name = "Dritte";
    ASSERT_TRUE(run.db().add(third));
    messenger.clear();
    ASSERT_TRUE(run.save());
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{});
    const std::vector<std::string> saved{"Erste", "Zweite", "Dritte"};
    EXPECT_EQ(baumassnahmeNames(run.masterPath()), saved);
    EXPECT_TRUE(fs::exists(run.workingCopyPath()));

    // Work after the Save lands in the new working copy, which the next start takes over.
    CBaumassnahme fourth;
    fourth.Name = "Vierte";
    ASSERT_TRUE(run.db().add(fourth));
    run.abandon();
    TessarinRun next(messenger, profile);
    ASSERT_EQ(next.start(options()), StartResult::Started);
    EXPECT_TRUE(next.takenOver());
    std::vector<CBaumassnahme> baumassnahmen;
    ASSERT_TRUE(next.db().list(store::ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen));
    ASSERT_EQ(baumassnahmen.size(), 4u);
    EXPECT_EQ(baumassnahmen[3].Name, "Vierte");
    messenger.answerNext(Question::SaveChanges, Answer::No);
    EXPECT_EQ(next.close(), CloseResult::Closed);
    EXPECT_FALSE(fs::exists(next.workingCopyPath()));
}
