// The working copy deleted behind the program's back while the run holds it open.
#include "FaultFixture.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

using WorkingCopyGone = RunFixture;

TEST_F(WorkingCopyGone, SaveStillWritesTheWholeWorkAndCloseSaysTheCopyIsGone) {
    saveProject("Erste");
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme second;
    second.Name = "Zweite";
    ASSERT_TRUE(run.db().add(second));
    ASSERT_TRUE(fs::remove(run.workingCopyPath()));
    // The open file lives on until the run closes it, so the work goes on and reaches the master.
    CBaumassnahme third;
    third.Name = "Dritte";
    ASSERT_TRUE(run.db().add(third));
    messenger.clear();
    ASSERT_TRUE(run.save());
    EXPECT_EQ(projectNames(run.masterPath()), (std::vector<std::string>{"Erste", "Zweite", "Dritte"}));
    EXPECT_EQ(run.close(), CloseResult::Closed);
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Datei " + run.workingCopyPath() + " konnte nicht gelöscht werden!"});
    EXPECT_EQ(projectNames(run.masterPath()), (std::vector<std::string>{"Erste", "Zweite", "Dritte"}));
}
