// Changing the database password of a run, and finding the password at start.
#include "RunFixture.h"
#include "store/Reencrypt.h"
#include "support/Verzeichnisstand.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// A password that differs from the default one; the first test changes to it and then back again.
const std::string kNew = "Neues Kennwort 7";

class Password : public RunFixture {
protected:
    // options() leaves the password unset; this copy sets only the password, so start() opens with
    // exactly this one.
    RunOptions withPassword(const std::string& password) const {
        RunOptions given = options();
        given.password = password;
        return given;
    }
    // Path of a file in the data directory, for example file("old.mdb") gives dbDir() +
    // "/old.mdb".
    std::string file(const char* name) const { return dbDir() + "/" + name; }
};

} // namespace

// Two saves before the change leave a master and an old.mdb, so the change has three databases to
// re-encrypt: master, old.mdb and the open working copy.
TEST_F(Password, ChangeReencryptsMasterOldAndWorkingCopy) {
    saveBaumassnahme("Erste");
    saveBaumassnahme("Zweite"); // old.mdb now holds "Erste"
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(options()), StartResult::Started);
        EXPECT_TRUE(run.usesDefaultPassword());
        ASSERT_TRUE(run.changePassword(kNew)) << ::testing::PrintToString(messenger.texts());
        EXPECT_FALSE(run.usesDefaultPassword());
        // The run goes on under the new password, and Save keeps it.
        CBaumassnahme baumassnahme;
        baumassnahme.Name = "Dritte";
        ASSERT_TRUE(run.db().add(baumassnahme));
        ASSERT_TRUE(run.save());
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }
    const std::vector<std::string> all{"Erste", "Zweite", "Dritte"};
    EXPECT_EQ(baumassnahmeNames(file("Tessarin.mdb"), kNew), all);
    EXPECT_EQ(baumassnahmeNames(file("old.mdb"), kNew), (std::vector<std::string>{"Erste", "Zweite"}));
    for (const char* name : {"Tessarin.mdb", "old.mdb"}) {
        SCOPED_TRACE(name);
        // Neither file opens any longer with the default password, so both were rewritten under
        // kNew.
        EXPECT_FALSE(baumassnahmeNames(file(name), profile_keys::kDefaultPassword));
        EXPECT_EQ(fs::file_size(file(name)) % 4096, 0u);
    }
    // Nothing of the change lies about the directory.
    for (const auto& entry : fs::directory_iterator(dbDir()))
        EXPECT_EQ(entry.path().string().find(".kennwort"), std::string::npos) << entry.path();

    messenger.clear();
    TessarinRun old(messenger, profile);
    // A start with the unset password now fails, while one given kNew starts; changing back to the
    // default lets baumassnahmeNames open the master with its default argument.
    EXPECT_EQ(old.start(options()), StartResult::Failed);
    TessarinRun next(messenger, profile);
    ASSERT_EQ(next.start(withPassword(kNew)), StartResult::Started);
    ASSERT_TRUE(next.changePassword(profile_keys::kDefaultPassword)); // and back
    ASSERT_EQ(next.close(), CloseResult::Closed);
    EXPECT_EQ(baumassnahmeNames(file("Tessarin.mdb")), all);
}

// The change runs only on saved data. With an unsaved add it refuses with one message and leaves
// the directory as it was. The add stays pending, so the later save still writes it.
TEST_F(Password, ChangeIsRefusedWhileChangesAreUnsaved) {
    saveBaumassnahme("Erste");
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme baumassnahme;
    baumassnahme.Name = "Ungespeichert";
    ASSERT_TRUE(run.db().add(baumassnahme));
    const auto before = verzeichnisstand(dbDir());
    messenger.clear();
    EXPECT_FALSE(run.changePassword(kNew));
    EXPECT_EQ(messenger.texts(), (std::vector<std::string>{"Die Datenbank enthält noch nicht gespeicherte "
                                                           "Änderungen.\nBitte zuerst speichern, dann das "
                                                           "Kennwort ändern."}));
    EXPECT_EQ(verzeichnisstand(dbDir()), before);
    EXPECT_TRUE(run.db().isChanged());
    ASSERT_TRUE(run.save());
    ASSERT_EQ(run.close(), CloseResult::Closed);
    EXPECT_EQ(baumassnahmeNames(file("Tessarin.mdb")), (std::vector<std::string>{"Erste", "Ungespeichert"}));
}

// The master is first put under kNew, so a start with the unset password has to ask through
// passwordPrompt.
TEST_F(Password, AWrongPasswordAtStartIsAskedForThreeTimesAndChangesNothing) {
    saveBaumassnahme("Geheim");
    {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(options()), StartResult::Started);
        ASSERT_TRUE(run.changePassword(kNew));
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }
    const std::string kWrongThenCancel = "\x1b";
    struct Case {
        const char* name;
        std::vector<std::string> typed; // kWrongThenCancel stands for Cancel
        StartResult result;
        std::vector<std::string> messages;
    } cases[] = {
        {"three wrong tries",
         {"a", "b", "c"},
         StartResult::Failed,
         {"Das Kennwort passt nicht zur Datenbank.",
          "Die Datenbank konnte nicht geöffnet werden!\nDie Anwendung wird daher geschlossen!"}},
        {"cancelled", {"a", kWrongThenCancel}, StartResult::Failed, {}},
        {"right at the second try", {"a", kNew}, StartResult::Started, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = verzeichnisstand(dbDir());
        messenger.clear();
        std::vector<int> attempts;
        TessarinRun run(messenger, profile);
        // The prompt gets the attempt number and answers from the case's list in order; returning
        // nullopt cancels the start without any message.
        run.passwordPrompt = [&](int attempt) -> std::optional<std::string> {
            attempts.push_back(attempt);
            // at() throws once the run asks more often than the case lists, so an extra prompt
            // fails the test.
            const std::string& typed = c.typed.at(attempts.size() - 1);
            return typed == kWrongThenCancel ? std::nullopt : std::optional<std::string>(typed);
        };
        EXPECT_EQ(run.start(options()), c.result);
        // With three wrong answers the start fails after the third and shows two messages; a right
        // answer at the second try ends the asking.
        EXPECT_EQ(attempts.size(), c.typed.size());
        EXPECT_EQ(messenger.texts(), c.messages);
        if (c.result == StartResult::Started) {
            EXPECT_TRUE(run.passwordWasAsked());
            EXPECT_TRUE(run.isPassword(kNew));
            ASSERT_EQ(run.close(), CloseResult::Closed);
        }
        // The directory must match its snapshot whatever the outcome, so a failed or cancelled
        // start leaves no file behind.
        EXPECT_EQ(verzeichnisstand(dbDir()), before);
    }
}
