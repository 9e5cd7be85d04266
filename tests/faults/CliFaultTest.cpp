// Damaged files, a wrong password, a full disk and a directory the program may not write in, as
// tessarin-cli meets them: a "Fehler:" line, exit code 1, and the master exactly as it was.
#include "FaultFixture.h"
#include "support/CliFixture.h"

#include <cstdlib>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// Each test starts from a data directory into which SetUp has imported the sample project, with no
// database password in the environment.
class CliFault : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Cleared before the import so the master is made without a password; the wrong-password
        // case later sets one for the commands under test.
        unsetenv("TESSARIN_DB_PASSWORD");
        Result imported = cli({"import-edx", kBeispielprojekt});
        ASSERT_EQ(imported.code, kExitDone) << imported.err;
    }
    // setenv changes the whole test process, so a password left by one case must not reach later
    // tests.
    void TearDown() override { unsetenv("TESSARIN_DB_PASSWORD"); }

    std::string master() const { return dataDir() + "/Tessarin.mdb"; }
};

// Truncates and writes in one step, so an empty string leaves a file of zero bytes; the temporary
// stream closes at the end of the statement, before the next command runs.
void overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST_F(CliFault, DamagedMasterOrWrongPasswordFailsAndTouchesNothing) {
    const std::string good = test::fileBytes(master());
    // Same length as the good master, filled by a fixed formula whose values stay below 251: byte
    // 0 is 13, byte 1 is 151.
    std::string junk(good.size(), '\0');
    for (size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 7919 + 13) % 251);
    struct Case {
        const char* fault;
        std::function<void()> cause;
        const char* storeError; // the store's report, the first line on stderr
        // A file the store finds damaged makes the start offer old.mdb, which the CLI declines
        // without --use-old; a file encrypted with another password looks the same to it.
        bool oldOffered;
    } cases[] = {
        {"wrong password", [] { setenv("TESSARIN_DB_PASSWORD", "falsch", 1); },
         "Das Kennwort passt nicht zur Datenbank.", false},
        {"master emptied", [&] { overwrite(master(), ""); },
         "DAO error 1, SOURCE = Prepare, DESCR = no such table: Version", false},
        {"master cut to its first page", [&] { overwrite(master(), good.substr(0, 4096)); },
         "DAO error 11, SOURCE = Open, DESCR = database disk image is malformed", true},
        {"master cut in half", [&] { overwrite(master(), good.substr(0, good.size() / 2)); },
         "DAO error 11, SOURCE = Open, DESCR = database disk image is malformed", true},
        {"master overwritten with junk", [&] { overwrite(master(), junk); },
         "DAO error 26, SOURCE = Open, DESCR = file is encrypted or is not a database", true},
    };
    // The question the CLI prints and answers with Nein itself; expected only where oldOffered is
    // set.
    const std::string offer =
        "Frage: Die Datenbank " + master() +
        " konnte nicht geöffnet werden!\n\nSoll der Stand der letzten Sicherung (old.mdb) "
        "geöffnet werden? (Antwort: Nein)\n";
    // The cases share one master: each damages it, checks both commands, then writes the good
    // bytes back for the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        c.cause();
        // Taken after the damage, so the check below shows that a failing command neither repairs
        // nor rewrites the file.
        const std::string damaged = test::fileBytes(master());
        for (const char* command : {"list", "import-edx"}) {
            SCOPED_TRACE(command);
            Result result = std::string(command) == "list"
                                ? cli({"list"})
                                : cli({"import-edx", kBeispielprojekt, "--rename", "Zweite"});
            EXPECT_EQ(result.code, kExitFailed) << result.err;
            // The whole of stderr: the store's report, the offer if any, then the two closing
            // lines.
            EXPECT_EQ(result.err, std::string("Fehler: ") + c.storeError + "\n" +
                                      (c.oldOffered ? offer : "") +
                                      "Fehler: Die Datenbank konnte nicht geöffnet werden!\n"
                                      "Die Anwendung wird daher geschlossen!\n");
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(test::fileBytes(master()), damaged);
            EXPECT_FALSE(fs::exists(dataDir() + "/temp.mdb"));
        }
        // Put right, everything is still there.
        unsetenv("TESSARIN_DB_PASSWORD");
        overwrite(master(), good);
        Result list = cli({"--json", "list"});
        ASSERT_EQ(list.code, kExitDone) << list.err;
        EXPECT_NE(list.out.find("B 27 Ortsdurchfahrt Süd"), std::string::npos);
    }
}

TEST_F(CliFault, DiskFullDuringImportFailsAndTouchesNothing) {
    const std::string before = test::fileBytes(master());
    Result result;
    {
        // The block confines the FileSizeLimit, sized to the master's current bytes, to this one
        // import; the checks after it run without it.
        FileSizeLimit full(before.size());
        result = cli({"import-edx", kBeispielprojekt, "--rename", "Zweite"});
    }
    EXPECT_EQ(result.code, kExitFailed);
    EXPECT_EQ(result.err.rfind("Fehler: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("Der Import wurde abgebrochen.\nVon der Baumaßnahme wurde nichts gespeichert."),
              std::string::npos)
        << result.err;
    EXPECT_EQ(test::fileBytes(master()), before);
    Result list = cli({"--json", "list"});
    ASSERT_EQ(list.code, kExitDone) << list.err;
    EXPECT_EQ(list.out.find("Zweite"), std::string::npos);
    // The same import now succeeds, so the failed one left nothing behind that blocks the name
    // Zweite.
    EXPECT_EQ(cli({"import-edx", kBeispielprojekt, "--rename", "Zweite"}).code, kExitDone);
}

// Root may write anywhere, so the command runs in a child process as an ordinary user there.
TEST_F(CliFault, ReadOnlyDataDirectoryFailsWithExitCodeOne) {
    const std::string before = test::fileBytes(master());
    // Others get read and search bits on both directories so an unprivileged child can reach the
    // master, while the data directory loses every write bit, so nothing can be created in it.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dataDir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(master(), fs::perms::others_read, fs::perm_options::add);
    // The config directory is open to everyone so the child, running as another user, can still
    // write in it.
    fs::create_directories(dir.file("config"));
    fs::permissions(dir.file("config"), fs::perms::all);

    // The child's Result lives in its own process, so its stderr text comes back through this pipe
    // and its code through the exit status.
    int errPipe[2];
    ASSERT_EQ(pipe(errPipe), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(errPipe[0]);
        // Only as root does the child switch to group and user 65534; the group goes first, since
        // after setuid it can no longer be changed. A failed switch exits 99.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        Result result = cli({"import-edx", kBeispielprojekt, "--rename", "Zweite"});
        const std::string& err = result.err;
        // _exit skips the atexit handlers and static destructors copied from the parent; a short
        // write exits 98.
        if (write(errPipe[1], err.data(), err.size()) != static_cast<ssize_t>(err.size()))
            _exit(98);
        _exit(result.code);
    }
    // With this write end closed, read returns 0 once the child exits and its copy closes too.
    close(errPipe[1]);
    std::string err;
    char buffer[512];
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;)
        err.append(buffer, static_cast<size_t>(n));
    close(errPipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    fs::permissions(dataDir(), fs::perms::owner_all, fs::perm_options::add);

    EXPECT_EQ(WEXITSTATUS(status), kExitFailed) << err;
    EXPECT_EQ(err.rfind("Fehler: Es konnte keine temporäre Datenbank angelegt werden!\n", 0), 0u) << err;
    EXPECT_EQ(err.find("anderer Benutzer"), std::string::npos) << err;
    EXPECT_EQ(test::fileBytes(master()), before);
    EXPECT_FALSE(fs::exists(dataDir() + "/temp.mdb"));
}
