/*
 * Checks how starting a run treats a master database whose version is older than the program's.
 * The fixture stores one project and writes version 3.9 into the master through a direct UPDATE.
 * The messenger is scripted to answer the update question. On Yes the run starts, reports one
 * progress label and counts the update as a change that reaches the master only when closing saves
 * it. On No the start fails, the master keeps 3.9 and no working copy remains.
 */
#include "RunFixture.h"
#include "dbmaint/UpdateOnOpen.h"
#include "store/CDb.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

class RunUpdate : public RunFixture {
protected:
    // A master of version 3.9 that holds the project "Alt".
    void SetUp() override {
        saveBaumassnahme("Alt");
        setMasterVersion("3.9");
        // Empties the messenger so each test can expect the update question as the first text
        // shown.
        messenger.clear();
    }

    // An empty text skips the UPDATE, so this only reads back the stored version.
    std::string masterVersion() { return setMasterVersion({}); }

    // Sets the version of the master when `text` is given; gives the version it has then.
    std::string setMasterVersion(const std::string& text) {
        // A messenger of its own keeps any text from this direct open out of the one whose texts
        // the tests compare exactly.
        ScriptedMessenger quiet;
        CDb db(quiet);
        EXPECT_TRUE(db.open(dbDir() + "/Tessarin.mdb", "quappe").ok());
        if (!text.empty()) {
            store::Statement st;
            EXPECT_TRUE(db.database().prepare("UPDATE Version SET VersNr = ?", st).ok());
            st.bind(1, std::string_view(text));
            EXPECT_TRUE(st.run("test").ok());
        }
        std::vector<CVersion> rows;
        EXPECT_TRUE(db.list(store::ListQuery{}, rows));
        // An empty Version table gives an empty string instead of failing.
        return rows.empty() ? std::string() : rows.front().VersNr;
    }
};

} // namespace

TEST_F(RunUpdate, AnOlderMasterIsUpdatedOnYesAndCountsAsChanged) {
    TessarinRun run(messenger, profile);
    std::vector<std::string> labels;
    run.updateProgress = [&](const std::string& label) { labels.push_back(label); };
    messenger.answerNext(Question::UpdateDatabase, Answer::Yes);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    EXPECT_EQ(messenger.shown().at(0).text, kUpdateFrage);
    EXPECT_EQ(labels, std::vector<std::string>{"Update auf Version 4.0 vom 09.09.2020"});
    // Because the update counts as an unsaved change, closing below asks whether to save.
    EXPECT_TRUE(run.db().isChanged());

    messenger.answerNext(Question::SaveChanges, Answer::Yes);
    EXPECT_EQ(run.close(), CloseResult::Closed);
    EXPECT_TRUE(messenger.sawText("Änderungen speichern?"));
    // The master carries 4.0 only after the save on close, and its project is still there.
    EXPECT_EQ(masterVersion(), "4.0");
    EXPECT_EQ(baumassnahmeNames(dbDir() + "/Tessarin.mdb"), (std::vector<std::string>{"Alt"}));
}

TEST_F(RunUpdate, NoLeavesTheMasterAsItWasAndTheRunDoesNotStart) {
    TessarinRun run(messenger, profile);
    messenger.answerNext(Question::UpdateDatabase, Answer::No);
    EXPECT_EQ(run.start(options()), StartResult::Failed);
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{kUpdateFrage, "Die Datenbank konnte nicht geöffnet werden!\n"
                                                      "Die Anwendung wird daher geschlossen!"}));
    EXPECT_EQ(masterVersion(), "3.9");
    EXPECT_FALSE(fs::exists(run.workingCopyPath()));
}
