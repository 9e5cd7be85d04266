/*
 * Runs tessarin-cli through CliFixture against a temporary data directory and follows the life of
 * the master database: init creates it once, create-db refuses to overwrite a file, and a second
 * process holding the directory through TessarinRun yields kExitInUse. A damaged master is
 * replaced by old.mdb only when --use-old is given. Results are compared as exact JSON lines, or
 * searched for message parts on the error stream.
 */
#include "app/TessarinRun.h"
#include "cli/CliOptions.h"
#include "support/CliFixture.h"
#include "support/ScriptedMessenger.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;

namespace {

class CliRun : public test::CliFixture {
protected:
};

} // namespace

TEST_F(CliRun, InitCreatesTheMasterOnceAndListShowsIt) {
    Result first = cli({"--json", "init"});
    ASSERT_EQ(first.code, kExitDone) << first.err;
    std::string master = dir.file("daten") + "/Tessarin.mdb";
    // The first init reports created as true, the second as false with nothing on the error
    // stream.
    EXPECT_EQ(first.out, "{\"master\": \"" + master + "\", \"created\": true}\n");
    Result second = cli({"--json", "init"});
    EXPECT_EQ(second.out, "{\"master\": \"" + master + "\", \"created\": false}\n");
    EXPECT_EQ(second.err, "");

    Result list = cli({"--json", "list"});
    EXPECT_EQ(list.code, kExitDone);
    EXPECT_EQ(list.out, "{\"projects\": []}\n");
    EXPECT_EQ(list.err, "");
    // Listing leaves no working copy temp.mdb behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("daten") + "/temp.mdb"));
}

TEST_F(CliRun, CreateDbRefusesAnExistingFile) {
    std::string path = dir.file("neu.mdb");
    Result created = cli({"--json", "create-db", path});
    EXPECT_EQ(created.code, kExitDone);
    EXPECT_EQ(created.out, "{\"path\": \"" + path + "\"}\n");
    Result again = cli({"create-db", path});
    EXPECT_EQ(again.code, kExitFailed);
    EXPECT_EQ(again.err, "Fehler: Die Datei " + path + " existiert bereits.\n");
    // create-db without a path is a usage error, not a failure.
    EXPECT_EQ(cli({"create-db"}).code, kExitUsage);
}

TEST_F(CliRun, ADirectoryInUseByAnotherProcessGivesExitCodeThree) {
    ASSERT_EQ(cli({"init"}).code, kExitDone);
    // The pipe lets the parent wait until the child holds the directory; without it the parent's
    // list could run first and succeed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another program working on the same data directory.
        close(ready[0]);
        test::ScriptedMessenger quiet;
        KeyValueProfile profile(dir.file("holder.conf"));
        TessarinRun run(quiet, profile);
        RunOptions options{dir.path().string(), dir.file("daten"), std::nullopt};
        // If the start fails or the byte cannot be written, the child exits, its write end closes,
        // and the parent's read returns 0, which fails the assertion.
        if (run.start(options) != StartResult::Started || write(ready[1], "x", 1) != 1)
            _exit(1);
        // pause keeps the child holding the directory until it is killed.
        pause();
        _exit(0);
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);

    Result second = cli({"list"});
    // The child is killed and reaped only after the second run, so it holds the directory for the
    // whole of that run.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(second.code, kExitInUse);
    EXPECT_NE(second.err.find("Fehler: Auf die Datenbank:\n"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("greift zurzeit ein anderer Benutzer zu"), std::string::npos);
    EXPECT_EQ(second.out, "");
}

// The CLI never starts on old.mdb unasked: only --use-old says Yes to the offer.
TEST_F(CliRun, ADamagedMasterIsReplacedByOldMdbOnlyWithUseOld) {
    ASSERT_EQ(cli({"init"}).code, kExitDone);
    const std::string sample = TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx";
    ASSERT_EQ(cli({"import-edx", sample}).code, kExitDone);
    const std::string master = dataDir() + "/Tessarin.mdb";
    ASSERT_TRUE(std::filesystem::exists(dataDir() + "/old.mdb"));
    // Overwriting the master with plain text makes it unopenable, while the old.mdb left by the
    // import stays intact.
    std::ofstream(master, std::ios::trunc) << "beschädigt";
    const std::string frage =
        "Frage: Die Datenbank " + master +
        " konnte nicht geöffnet werden!\n\nSoll der Stand der letzten Sicherung (old.mdb) "
        "geöffnet werden? (Antwort: ";

    Result refused = cli({"list"});
    EXPECT_EQ(refused.code, kExitFailed);
    // Without --use-old the question is still printed, answered No, and the damaged master is not
    // moved aside.
    EXPECT_NE(refused.err.find(std::string(frage).append("Nein)")), std::string::npos) << refused.err;
    EXPECT_FALSE(std::filesystem::exists(master + ".defekt"));

    Result used = cli({"--use-old", "list"});
    ASSERT_EQ(used.code, kExitDone) << used.err;
    // With --use-old the question is answered Yes, the damaged file is kept as
    // Tessarin.mdb.defekt, and the list then shows the state held in old.mdb.
    EXPECT_NE(used.err.find(std::string(frage).append("Ja)")), std::string::npos) << used.err;
    EXPECT_EQ(used.out, "Keine Baumaßnahmen.\n");
    EXPECT_TRUE(std::filesystem::exists(master + ".defekt"));
    // Afterwards a plain list works without --use-old.
    EXPECT_EQ(cli({"list"}).code, kExitDone);
}
