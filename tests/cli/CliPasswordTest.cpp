// set-password, the password at start and what the encrypted file gives away.
#include "support/CliFixture.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::cli;
namespace fs = std::filesystem;

namespace {

const std::string kSample = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";
// The full line expected on the error stream when the password does not open the database; tests
// compare it as a prefix.
const char* const kWrongPassword = "Fehler: Das Kennwort passt nicht zur Datenbank.\n";

// Reads the whole file as raw bytes, so tests can compare the master before and after and search
// it for plain text.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test starts with one imported project, neither password variable set, and standard input
// reading from /dev/null.
class CliPassword : public test::CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Clearing both variables keeps a value from the surrounding environment from changing
        // which password is tried.
        unsetenv("TESSARIN_DB_PASSWORD");
        unsetenv("TESSARIN_NEW_DB_PASSWORD");
        // Never a terminal to ask on, whoever runs the tests.
        m_stdin = dup(STDIN_FILENO);
        const int none = open("/dev/null", O_RDONLY);
        dup2(none, STDIN_FILENO);
        close(none);
        ASSERT_EQ(cli({"import-edx", kSample}).code, kExitDone);
    }
    void TearDown() override {
        unsetenv("TESSARIN_DB_PASSWORD");
        unsetenv("TESSARIN_NEW_DB_PASSWORD");
        dup2(m_stdin, STDIN_FILENO);
        close(m_stdin);
    }
    // A null `from` unsets the current-password variable, so the program opens with whatever it
    // uses without one. The new password is always given by variable and removed again, so later
    // runs never see it.
    Result setPassword(const char* from, const char* to) const {
        from ? setenv("TESSARIN_DB_PASSWORD", from, 1) : unsetenv("TESSARIN_DB_PASSWORD");
        setenv("TESSARIN_NEW_DB_PASSWORD", to, 1);
        Result result = cli({"set-password"});
        unsetenv("TESSARIN_NEW_DB_PASSWORD");
        return result;
    }
    Result listWith(const char* password) const {
        password ? setenv("TESSARIN_DB_PASSWORD", password, 1) : unsetenv("TESSARIN_DB_PASSWORD");
        return cli({"list"});
    }
    std::string master() const { return dataDir() + "/Tessarin.mdb"; }

    int m_stdin = -1;
};

// The sqlite3 program's answer to a query on the file; its exit code is not 0 when it cannot read it.
int sqlite3ExitCode(const std::string& path) {
    // The path is quoted inside a shell command and all output is discarded; std::system returns
    // the shell's status, which is 0 only when the query succeeded.
    const std::string command = "sqlite3 '" + path + "' 'SELECT count(*) FROM Baumassnahme' >/dev/null 2>&1";
    return std::system(command.c_str());
}

} // namespace

TEST_F(CliPassword, SetPasswordThenOnlyTheNewOneOpens) {
    // With no variable set, the freshly imported database opens with the password the program uses
    // by default.
    const Result before = listWith(nullptr);
    ASSERT_EQ(before.code, kExitDone) << before.err;
    ASSERT_EQ(cli({"import-edx", kSample, "--rename", "Zweite"}).code, kExitDone); // and an old.mdb

    const Result changed = setPassword(nullptr, "Grünes Gras");
    ASSERT_EQ(changed.code, kExitDone) << changed.err;
    EXPECT_EQ(changed.out, "Das Datenbank-Kennwort wurde geändert.\n");

    const Result withNew = listWith("Grünes Gras");
    ASSERT_EQ(withNew.code, kExitDone) << withNew.err;
    EXPECT_NE(withNew.out.find("Zweite"), std::string::npos);
    const std::string untouched = bytesOf(master());
    // Both no password and "quappe" must now fail, and these failed attempts must neither change
    // the master's bytes nor leave a working copy behind.
    for (const char* old : {static_cast<const char*>(nullptr), "quappe"}) {
        const Result withOld = listWith(old);
        EXPECT_EQ(withOld.code, kExitFailed);
        EXPECT_EQ(withOld.err.rfind(kWrongPassword, 0), 0u) << withOld.err;
    }
    EXPECT_EQ(bytesOf(master()), untouched);
    EXPECT_FALSE(fs::exists(dataDir() + "/temp.mdb"));

    // The previous master does not open with the old password either.
    setenv("TESSARIN_DB_PASSWORD", "quappe", 1);
    // The master is moved aside and old.mdb put in its place; it too was re-encrypted, so "quappe"
    // fails and the new password opens it.
    fs::rename(master(), dataDir() + "/aktuell.mdb");
    fs::copy_file(dataDir() + "/old.mdb", master());
    EXPECT_EQ(cli({"list"}).code, kExitFailed);
    EXPECT_EQ(listWith("Grünes Gras").code, kExitDone);
}

TEST_F(CliPassword, SetPasswordIsRefusedWithUnsavedChanges) {
    // A working copy left behind holds work that was never saved.
    fs::copy_file(master(), dataDir() + "/temp.mdb");
    // The refusal must leave both the master's bytes and the working copy exactly as they were.
    const std::string before = bytesOf(master());
    const Result refused = setPassword(nullptr, "anders");
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_NE(refused.err.find("Bitte zuerst speichern, dann das Kennwort ändern."), std::string::npos)
        << refused.err;
    EXPECT_EQ(bytesOf(master()), before);
    EXPECT_TRUE(fs::exists(dataDir() + "/temp.mdb"));
}

// With TESSARIN_NEW_DB_PASSWORD unset, the new password is read twice from standard input: two
// different lines, a single line followed by end of file, and two empty lines.
TEST_F(CliPassword, NewPasswordsThatCannotBeUsedAreRefused) {
    struct Case {
        const char* input; // on standard input, when TESSARIN_NEW_DB_PASSWORD is not set
        const char* message;
    } cases[] = {
        {"eins\nzwei\n", "Fehler: Die beiden Eingaben des neuen Kennworts stimmen nicht überein.\n"},
        {"nur einmal\n", "Fehler: Kein neues Kennwort eingegeben.\n"},
        {"\n\n", "Fehler: Ein leeres Kennwort ließe die Datenbank unverschlüsselt.\n"},
    };
    const std::string before = bytesOf(master());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string input = dir.file("eingabe");
        std::ofstream(input) << c.input;
        // The file replaces descriptor 0 for this case only; TearDown later restores the
        // descriptor kept in SetUp.
        const int file = open(input.c_str(), O_RDONLY);
        dup2(file, STDIN_FILENO);
        close(file);
        // std::cin and stdin both keep the end-of-file flag from the case before, and clearing
        // both lets this run read the new file.
        std::cin.clear();
        clearerr(stdin); // the end of the file before
        const Result result = cli({"set-password"});
        EXPECT_EQ(result.code, kExitFailed);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(c.input), std::string::npos) << "the typed password is never shown";
    }
    // None of the refused attempts may rewrite the master.
    EXPECT_EQ(bytesOf(master()), before);
}

TEST_F(CliPassword, TheFileGivesNothingAwayBeforeOrAfterAChange) {
    // The first pass checks the file as created with the default password, the second after
    // changing it to "Kennwort 2".
    for (const char* password : {"quappe", "Kennwort 2"}) {
        SCOPED_TRACE(password);
        if (std::string(password) != "quappe") {
            ASSERT_EQ(setPassword(nullptr, password).code, kExitDone);
        }
        const std::string bytes = bytesOf(master());
        for (const char* name : {"Ortsdurchfahrt", "B 27", "Tessarin", "Baumassnahme", "SQLite format"})
            EXPECT_EQ(bytes.find(name), std::string::npos) << name;
        // The sqlite3 program must fail on the file, which it does when the file cannot be read as
        // a plain database.
        EXPECT_NE(sqlite3ExitCode(master()), 0);
    }
}

TEST_F(CliPassword, APasswordInTheProfileFileIsUsedOnceAndRemoved) {
    ASSERT_EQ(setPassword(nullptr, "aus der Datei").code, kExitDone);
    // The profile lives under the fixture's config directory; appending a [Database] section puts
    // the password where the program reads it at start.
    const std::string profile = dir.file("config") + "/Tessarin/tessarin-cli.conf";
    std::ofstream(profile, std::ios::app) << "[Database]\nPassword=aus der Datei\n";
    const Result list = listWith(nullptr);
    EXPECT_EQ(list.code, kExitDone) << list.err;
    // After one successful run with that password, its text must be gone from the profile.
    EXPECT_EQ(bytesOf(profile).find("aus der Datei"), std::string::npos) << bytesOf(profile);
}
