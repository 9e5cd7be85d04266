// The first start on an empty data directory offers the sample project.
#include "UiTestSupport.h"
#include "app/Beispielprojekt.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// SetUp only starts the run with options(); FrameFixture::SetUp is not called here.
class SampleProject : public FrameFixture {
protected:
    void SetUp() override { ASSERT_EQ(run.start(options()), StartResult::Started); }

    std::vector<CBaumassnahme> projects() {
        std::vector<CBaumassnahme> rows;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, rows));
        return rows;
    }

    // Path of the sample project file for the data directory, or an empty string when there is
    // none.
    std::string file() const { return beispielprojektDatei(dir.path().string()).value_or(""); }
};

} // namespace

TEST_F(SampleProject, YesLoadsTheSampleAndSelectsItsFirstWorkItem) {
    ASSERT_FALSE(file().empty());
    // The answer is scripted before the call that asks the question.
    messenger.answerNext(Question::LoadSampleProject, Answer::Yes);
    EXPECT_TRUE(beispielprojektAnbieten(run, messenger, file()));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{kBeispielprojektFrage});
    EXPECT_EQ(messenger.shown().front().icon, Icon::Question);

    const std::vector<CBaumassnahme> loaded = projects();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front().Name, "B 27 Ortsdurchfahrt Süd");
    // The selection points at the loaded project, and the selected work item, read back from the
    // store, belongs to that same project.
    EXPECT_EQ(run.auswahl().baumassnahme(), loaded.front().Baumassnahme_ID);
    CBauleistung workItem;
    workItem.Bauleistung_ID = run.auswahl().bauleistung();
    ASSERT_TRUE(run.db().read(workItem));
    EXPECT_EQ(workItem.Baumassnahme_ID, loaded.front().Baumassnahme_ID);
    // Loaded but not saved, so the store reports changes.
    EXPECT_TRUE(run.db().isChanged());

    // With a project in the database the question does not come again.
    messenger.clear();
    // Once a project exists, the call returns false without showing anything.
    EXPECT_FALSE(beispielprojektAnbieten(run, messenger, file()));
    EXPECT_TRUE(messenger.shown().empty());
}

TEST_F(SampleProject, NoLeavesTheDatabaseEmpty) {
    messenger.answerNext(Question::LoadSampleProject, Answer::No);
    // Answering No returns false, stores nothing and leaves the selection at kNoId.
    EXPECT_FALSE(beispielprojektAnbieten(run, messenger, file()));
    EXPECT_TRUE(projects().empty());
    EXPECT_EQ(run.auswahl().baumassnahme(), kNoId);
}
