/*
 * Checks how the command line treats a database whose stored version is not the program's own. The
 * fixture runs `init`, then opens the new database directly and rewrites its version text, so
 * later commands see 3.9, or 4.1 in the conflict test. Each test runs its commands in order: a
 * refused command, then `upgrade`, then the same commands again. Each step depends on the state
 * the previous one left.
 */
#include "cli/CliOptions.h"
#include "store/CDb.h"
#include "support/CliFixture.h"
#include "support/ScriptedMessenger.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;

namespace {

class CliUpgrade : public test::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // `init` must succeed first, because setMasterVersion opens the database file that it
        // creates.
        ASSERT_EQ(cli({"init"}).code, kExitDone);
        setMasterVersion("3.9");
    }

    // The UPDATE has no WHERE clause, so every row of Version gets the given text.
    void setMasterVersion(const char* text) {
        ScriptedMessenger quiet;
        CDb db(quiet);
        ASSERT_TRUE(db.open(dir.file("daten") + "/Tessarin.mdb", "quappe").ok());
        store::Statement st;
        ASSERT_TRUE(db.database().prepare("UPDATE Version SET VersNr = ?", st).ok());
        st.bind(1, std::string_view(text));
        ASSERT_TRUE(st.run("test").ok());
    }
};

} // namespace

// While the version is 3.9, `list` fails, writes nothing to stdout, and puts all three messages on
// stderr.
TEST_F(CliUpgrade, OtherCommandsRefuseAnOlderDatabaseUntilItIsUpgraded) {
    Result refused = cli({"--json", "list"});
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "Warnung: Die Datenbank ist veraltet!\n"
                           "Fehler: Die Datenbank konnte nicht geöffnet werden!\n"
                           "Die Anwendung wird daher geschlossen!\n");

    // `upgrade` answers its own question with yes, echoes that on stderr, and prints the versions
    // it went from and to as JSON.
    Result upgraded = cli({"--json", "upgrade"});
    EXPECT_EQ(upgraded.code, kExitDone) << upgraded.err;
    EXPECT_EQ(upgraded.out, "{\"from\": \"3.9\", \"to\": \"4.0\"}\n");
    EXPECT_NE(upgraded.err.find(
                  "Frage: Die Datenbank ist veraltet!\nSoll ein Update durchgeführt werden? (Antwort: Ja)"),
              std::string::npos)
        << upgraded.err;

    // After the upgrade, `list` works. A second `upgrade` reports 4.0 -> 4.0 and still succeeds.
    // An extra argument is a usage error.
    EXPECT_EQ(cli({"list"}).code, kExitDone);
    Result again = cli({"upgrade"});
    EXPECT_EQ(again.code, kExitDone);
    EXPECT_EQ(again.out, "Version 4.0 -> 4.0\n");
    EXPECT_EQ(cli({"upgrade", "zuviel"}).code, kExitUsage);
}

TEST_F(CliUpgrade, AConflictingVersionIsNotUpgraded) {
    // 4.1 is above the 4.0 that `upgrade` targets. rfind(..., 0) == 0 checks that stderr begins
    // with the conflict warning.
    setMasterVersion("4.1");
    Result refused = cli({"upgrade"});
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err.rfind("Warnung: VERSIONSKONFLIKT !!!", 0), 0u) << refused.err;
    EXPECT_NE(refused.err.find("Fehler: Fehler bei Update!\n"), std::string::npos);
}
