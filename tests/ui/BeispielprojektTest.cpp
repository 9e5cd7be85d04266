// The first start on an empty data directory offers the sample project.
#include "app/Beispielprojekt.h"

#include "UiTestSupport.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

// Fixture that only starts the run on its data directory and asserts that the start succeeded;
// unlike the dialog fixtures, it loads no sample, so each test gives its own answer to the
// question.
class Beispielprojekt : public FrameFixture {
protected:
    void SetUp() override { ASSERT_EQ(run.start(options()), StartResult::Started); }

    // Every project in the database, read with an empty ListQuery; a failed read is flagged as a
    // test failure and returns whatever rows were filled.
    std::vector<CBaumassnahme> baumassnahmen() {
        std::vector<CBaumassnahme> rows;
        EXPECT_TRUE(run.db().list(store::ListQuery{}, rows));
        return rows;
    }

    // Path of the sample project that beispielprojektDatei finds for the temporary directory, or
    // an empty string when it finds none; the first test requires a non-empty path.
    std::string file() const { return beispielprojektDatei(dir.path().string()).value_or(""); }
};

} // namespace

TEST_F(Beispielprojekt, YesLoadsTheSampleAndSelectsItsFirstWorkItem) {
    ASSERT_FALSE(file().empty());
    messenger.answerNext(Question::LoadBeispielprojekt, Answer::Yes);
    EXPECT_TRUE(beispielprojektAnbieten(run, messenger, file()));
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{kBeispielprojektFrage});
    EXPECT_EQ(messenger.shown().front().icon, Icon::Question);

    const std::vector<CBaumassnahme> loaded = baumassnahmen();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front().Name, "B 27 Ortsdurchfahrt Süd");
    // The load also selects the new project and a work item; that work item is read back to prove
    // it belongs to the loaded project.
    EXPECT_EQ(run.auswahl().baumassnahme(), loaded.front().Baumassnahme_ID);
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = run.auswahl().bauleistung();
    ASSERT_TRUE(run.db().read(bauleistung));
    EXPECT_EQ(bauleistung.Baumassnahme_ID, loaded.front().Baumassnahme_ID);
    // Loading leaves the database marked as changed, not saved.
    EXPECT_TRUE(run.db().isChanged());

    // With a project in the database the question does not come again.
    messenger.clear();
    EXPECT_FALSE(beispielprojektAnbieten(run, messenger, file()));
    EXPECT_TRUE(messenger.shown().empty());
}

// Answering No makes beispielprojektAnbieten return false, loads no project and leaves the
// selection at kNoId.
TEST_F(Beispielprojekt, NoLeavesTheDatabaseEmpty) {
    messenger.answerNext(Question::LoadBeispielprojekt, Answer::No);
    EXPECT_FALSE(beispielprojektAnbieten(run, messenger, file()));
    EXPECT_TRUE(baumassnahmen().empty());
    EXPECT_EQ(run.auswahl().baumassnahme(), kNoId);
}
