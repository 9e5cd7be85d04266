// backup and restore through tessarin-cli: the saved state out, and back in after a new start.
#include "cli/CliOptions.h"
#include "support/CliFixture.h"
#include "support/FileBytes.h"

#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::cli;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// The sample export file that each test imports into a fresh data directory before backing up.
const std::string kBeispiel = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";

class CliDatensicherung : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // The password variable is cleared on both sides of each test. A test that sets it then
        // cannot carry it into the next, and every test starts on the default password.
        unsetenv("TESSARIN_DB_PASSWORD");
    }
    void TearDown() override { unsetenv("TESSARIN_DB_PASSWORD"); }

    // The master database inside the data directory, which backup copies and restore replaces.
    std::string master() const { return dataDir() + "/Tessarin.mdb"; }
    // Today's local date as YYYY-MM-DD. Restore keeps the replaced files under the suffix ".vor-"
    // followed by this date.
    static std::string heute() {
        const std::time_t jetzt = std::time(nullptr);
        std::tm lokal{};
        localtime_r(&jetzt, &lokal);
        char text[16];
        std::strftime(text, sizeof text, "%Y-%m-%d", &lokal);
        return text;
    }
};

} // namespace

TEST_F(CliDatensicherung, BackupAndRestoreBringBackTheSavedState) {
    ASSERT_EQ(cli({"import-edx", kBeispiel}).code, kExitDone);
    const std::string sicherung = dir.file("sicherung.mdb");
    // With --json the path and the backup's size in bytes are printed. The backup is a
    // byte-for-byte copy of the master.
    Result gesichert = cli({"--json", "backup", sicherung});
    ASSERT_EQ(gesichert.code, kExitDone) << gesichert.err;
    EXPECT_EQ(gesichert.out, "{\"path\": \"" + sicherung +
                                 "\", \"bytes\": " + std::to_string(fs::file_size(sicherung)) + "}\n");
    EXPECT_EQ(gesichert.err, "");
    EXPECT_EQ(fileBytes(sicherung), fileBytes(master()));
    // A second backup onto an existing file fails unless --force is given.
    EXPECT_EQ(cli({"backup", sicherung}).code, kExitFailed);
    EXPECT_EQ(cli({"backup", sicherung, "--force"}).code, kExitDone);

    // A second import after the backup makes the master differ from it. danach records that later
    // state.
    ASSERT_EQ(cli({"import-edx", kBeispiel, "--rename", "Nach der Sicherung"}).code, kExitDone);
    const std::string danach = fileBytes(master());
    const std::string behalten = master() + ".vor-" + heute();
    // Without --yes, restore only checks the backup and reports which files would be kept under
    // which names. The master stays as it was.
    Result geprueft = cli({"restore", sicherung});
    ASSERT_EQ(geprueft.code, kExitDone) << geprueft.err;
    EXPECT_EQ(geprueft.out, "Geprüft: " + sicherung + "\nwird Stammdatenbank: " + master() +
                                "\nbisherige Stammdatenbank bleibt als: " + behalten +
                                "\nbisherige old.mdb bleibt als: " + dataDir() + "/old.mdb.vor-" + heute() +
                                "\nMit --yes wird die Datensicherung zurückgespielt.\n");
    EXPECT_EQ(fileBytes(master()), danach);

    // With --yes the later master is kept under the dated name. The list then shows the backed-up
    // project and not the one imported afterwards.
    Result zurueck = cli({"--json", "restore", sicherung, "--yes"});
    ASSERT_EQ(zurueck.code, kExitDone) << zurueck.err;
    EXPECT_EQ(zurueck.out,
              "{\"master\": \"" + master() + "\", \"kept\": \"" + behalten + "\", \"restored\": true}\n");
    EXPECT_EQ(fileBytes(behalten), danach);
    Result liste = cli({"list"});
    EXPECT_EQ(liste.out.find("Nach der Sicherung"), std::string::npos) << liste.out;
    EXPECT_NE(liste.out.find("Baumaßnahme 0: B 27 Ortsdurchfahrt Süd"), std::string::npos) << liste.out;
}

TEST_F(CliDatensicherung, AnUnsavedWorkingCopyIsNotInTheBackupAndSaysSo) {
    ASSERT_EQ(cli({"import-edx", kBeispiel}).code, kExitDone);
    const std::string gespeichert = fileBytes(master());
    // A program that ended without saving left its working copy with a second project in it.
    ASSERT_EQ(cli({"import-edx", kBeispiel, "--rename", "Ungespeichert"}).code, kExitDone);
    // Copies the master holding both projects to temp.mdb as the working copy. The master is then
    // rewritten with only the saved state, and old.mdb is removed.
    fs::copy_file(master(), dataDir() + "/temp.mdb");
    fs::remove(master());
    fs::remove(dataDir() + "/old.mdb");
    std::ofstream(master(), std::ios::binary) << gespeichert;

    const std::string sicherung = dir.file("sicherung.mdb");
    Result gesichert = cli({"backup", sicherung});
    EXPECT_EQ(gesichert.code, kExitDone);
    // The backup takes the last saved state and explains this on stderr. Without a terminal, the
    // save question is answered with cancel.
    EXPECT_EQ(gesichert.err, "Hinweis: Die Datensicherung enthält den zuletzt gespeicherten Stand.\n"
                             "Die noch nicht gespeicherten Änderungen sind nicht darin.\n"
                             "Frage: Änderungen speichern? (Antwort: Abbrechen)\n");
    EXPECT_EQ(fileBytes(sicherung), gespeichert);

    // Restoring now would lose that working copy's changes.
    Result zurueck = cli({"restore", sicherung, "--yes"});
    // As long as temp.mdb lies in the data directory, restore refuses even with --yes.
    EXPECT_EQ(zurueck.code, kExitFailed);
    EXPECT_NE(zurueck.err.find("Im Datenverzeichnis liegt noch die Arbeitskopie"), std::string::npos);
}

TEST_F(CliDatensicherung, ABackupUnderAnotherPasswordOpensWithItsOwn) {
    // The backup is made in a separate data directory under the password "anders". init then
    // prepares the default data directory under the default password.
    const std::string anderswo = dir.file("anderswo"), sicherung = dir.file("fremd.mdb");
    setenv("TESSARIN_DB_PASSWORD", "anders", 1);
    ASSERT_EQ(cli({"--data-dir", anderswo, "import-edx", kBeispiel}).code, kExitDone);
    ASSERT_EQ(cli({"--data-dir", anderswo, "backup", sicherung}).code, kExitDone);
    unsetenv("TESSARIN_DB_PASSWORD");
    ASSERT_EQ(cli({"init"}).code, kExitDone);

    Result falsch = cli({"restore", sicherung, "--yes"}); // no terminal to ask on
    EXPECT_EQ(falsch.code, kExitFailed);
    // The refusal names the backup whose password did not match.
    EXPECT_EQ(falsch.err, "Fehler: Das Kennwort passt nicht zur Datensicherung " + sicherung + ".\n");

    setenv("TESSARIN_DB_PASSWORD", "anders", 1);
    // With the backup's own password in the environment, the same restore succeeds and brings back
    // the sample project.
    Result zurueck = cli({"restore", sicherung, "--yes"});
    ASSERT_EQ(zurueck.code, kExitDone) << zurueck.err;
    EXPECT_NE(cli({"list"}).out.find("B 27 Ortsdurchfahrt Süd"), std::string::npos);
}
