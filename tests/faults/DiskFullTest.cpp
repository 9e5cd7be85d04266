// A full disk during Save or an import: the message, the master as it was, and the run going on
// on a sound working copy that can be saved once there is room again.
#include "FaultFixture.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

using DiskFull = RunFixture;

TEST_F(DiskFull, SaveKeepsTheMasterAndTheRunGoesOn) {
    saveProject("Erste");
    const std::string master = dbDir() + "/Tessarin.mdb";
    const std::string before = test::fileBytes(master);
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme project;
    project.Name = "Zweite";
    ASSERT_TRUE(run.db().add(project));
    messenger.clear();
    {
        FileSizeLimit full(fs::file_size(run.workingCopyPath()) / 2);
        EXPECT_FALSE(run.save());
    }
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datenbank konnte nicht gespeichert werden!\n"});
    EXPECT_EQ(test::fileBytes(master), before);
    EXPECT_FALSE(fs::exists(master + ".neu"));
    ASSERT_TRUE(run.isOpen());
    EXPECT_TRUE(run.db().isChanged()); // closing still asks, so the work is not thrown away
    EXPECT_EQ(integrityOf(run.db()), "ok");

    ASSERT_TRUE(run.save());
    EXPECT_EQ(projectNames(master), (std::vector<std::string>{"Erste", "Zweite"}));
    EXPECT_EQ(run.close(), CloseResult::Closed);
}

TEST_F(DiskFull, ImportStoresNothingAndTheRunGoesOn) {
    saveProject("Erste");
    const std::string master = dbDir() + "/Tessarin.mdb";
    const std::string before = test::fileBytes(master);
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    const bool changedBefore = run.db().isChanged();
    messenger.clear();
    edx::ImportResult result;
    {
        FileSizeLimit full(fs::file_size(run.workingCopyPath()));
        result = importSample(run, messenger);
    }
    EXPECT_EQ(result.outcome, edx::ImportOutcome::Failed);
    ASSERT_FALSE(messenger.shown().empty());
    for (const auto& shown : messenger.shown())
        EXPECT_EQ(shown.icon, Icon::Error) << shown.text;
    EXPECT_EQ(messenger.shown().back().text,
              "Der Import wurde abgebrochen.\nVon der Baumaßnahme wurde nichts gespeichert.");
    EXPECT_EQ(test::fileBytes(master), before);
    ASSERT_TRUE(run.isOpen());
    EXPECT_EQ(run.db().isChanged(), changedBefore);
    EXPECT_EQ(integrityOf(run.db()), "ok");
    std::vector<CBaumassnahme> projects;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, projects));
    ASSERT_EQ(projects.size(), 1u);
    std::vector<CMesspunkt> points;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, points));
    EXPECT_TRUE(points.empty());

    EXPECT_EQ(importSample(run, messenger).outcome, edx::ImportOutcome::Imported);
    ASSERT_TRUE(run.save());
    EXPECT_EQ(projectNames(master), (std::vector<std::string>{"Erste", "B 27 Ortsdurchfahrt Süd"}));
    EXPECT_EQ(run.close(), CloseResult::Closed);
}
