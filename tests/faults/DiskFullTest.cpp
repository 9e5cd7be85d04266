// A full disk during Save or an import: the message, the master as it was, and the run going on
// on a sound working copy that can be saved once there is room again.
#include "FaultFixture.h"
#include "app/Aufmassblattmodell.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

using DiskFull = RunFixture;

TEST_F(DiskFull, SaveKeepsTheMasterAndTheRunGoesOn) {
    saveBaumassnahme("Erste");
    const std::string master = dbDir() + "/Tessarin.mdb";
    const std::string before = test::fileBytes(master);
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme baumassnahme;
    baumassnahme.Name = "Zweite";
    ASSERT_TRUE(run.db().add(baumassnahme));
    messenger.clear();
    {
        FileSizeLimit full(fs::file_size(run.workingCopyPath()) / 2);
        EXPECT_FALSE(run.save());
    }
    // The system's reason follows on the next line.
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Die Datenbank konnte nicht gespeichert werden!\n" +
                                                          std::string(std::strerror(EFBIG))});
    EXPECT_EQ(test::fileBytes(master), before);
    EXPECT_FALSE(fs::exists(master + ".neu"));
    ASSERT_TRUE(run.isOpen());
    EXPECT_TRUE(run.db().isChanged()); // closing still asks, so the work is not thrown away
    EXPECT_EQ(integrityOf(run.db()), "ok");

    ASSERT_TRUE(run.save());
    EXPECT_EQ(baumassnahmeNames(master), (std::vector<std::string>{"Erste", "Zweite"}));
    EXPECT_EQ(run.close(), CloseResult::Closed);
}

TEST_F(DiskFull, ImportStoresNothingAndTheRunGoesOn) {
    saveBaumassnahme("Erste");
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
    std::vector<CBaumassnahme> baumassnahmen;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, baumassnahmen));
    ASSERT_EQ(baumassnahmen.size(), 1u);
    std::vector<CMesspunkt> points;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, points));
    EXPECT_TRUE(points.empty());

    EXPECT_EQ(importSample(run, messenger).outcome, edx::ImportOutcome::Imported);
    ASSERT_TRUE(run.save());
    EXPECT_EQ(baumassnahmeNames(master), (std::vector<std::string>{"Erste", "B 27 Ortsdurchfahrt Süd"}));
    EXPECT_EQ(run.close(), CloseResult::Closed);
}

// The sheet view keeps its grid in the model; what the user typed must survive a store that the
// full disk refused, so that it can be stored once there is room.
TEST_F(DiskFull, StoringASheetShowsTheErrorAndKeepsTheTypedValuesInTheGrid) {
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CDb& db = run.db();
    CLZA schema;
    schema.LZA = "li ; re";
    CBauleistung bl;
    bl.Station_Anfang = 0.0f;
    bl.Station_Ende = 1.0f;
    bl.Station_Abstand = 10;
    bl.Deckschicht_ID = 9;
    bl.LZA_ID = static_cast<int16_t>(db.findOrAdd(schema));
    ASSERT_TRUE(db.add(bl));
    ASSERT_TRUE(run.save());

    Aufmassblattmodell modell;
    ASSERT_EQ(modell.oeffnen(db, bl.Bauleistung_ID, kNoId), Oeffnung::Offen);
    ASSERT_GE(modell.zeilen(), 200);
    std::vector<std::string> getippt;
    for (int r = 0; r < 200; ++r) {
        modell.setzeZelle(r, spalte::kWert1, "4," + std::to_string(r % 10));
        getippt.push_back(modell.raster().text(r, spalte::kWert1));
    }
    messenger.clear();
    {
        FileSizeLimit full(fs::file_size(run.workingCopyPath()));
        EXPECT_FALSE(modell.speichern(db));
    }
    ASSERT_GE(messenger.shown().size(), 2u);
    EXPECT_EQ(messenger.shown().front().icon, Icon::Error);
    EXPECT_EQ(messenger.texts().back(), "Das Aufmaßblatt konnte nicht bearbeitet werden!");
    for (int r = 0; r < 200; ++r)
        ASSERT_EQ(modell.raster().text(r, spalte::kWert1), getippt[static_cast<size_t>(r)]) << "row " << r;
    EXPECT_TRUE(modell.neu());
    EXPECT_TRUE(modell.kannRueckgaengig());
    std::vector<CMessung> rows;
    ASSERT_TRUE(db.list(store::ListQuery{}, rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(integrityOf(db), "ok");

    // With room again the same grid is stored whole.
    ASSERT_TRUE(modell.speichern(db));
    ASSERT_TRUE(db.list(store::ListQuery{}, rows));
    EXPECT_GE(rows.size(), getippt.size());
    messenger.answerNext(Question::SaveChanges, Answer::No);
    EXPECT_EQ(run.close(), CloseResult::Closed);
}

namespace {

// Runs `work` in a child process with a small memory file system mounted over `dir` (in a user
// and mount namespace of its own, so no privileges are needed); gives the child's exit code, or
// -1 when this system allows no such namespace.
int withTmpfs(const std::string& dir, const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            _exit(100);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        if (mount("none", dir.c_str(), "tmpfs", 0, "size=16m") != 0)
            _exit(100);
        _exit(work());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -2;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// Fills the file system of `dir` up to `frei` bytes.
void auffuellen(const std::string& datei, uintmax_t frei) {
    {
        std::ofstream fill(datei, std::ios::binary);
        const std::string block(1 << 16, 'x');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
            fill.flush();
    }
    fs::resize_file(datei, fs::file_size(datei) - std::min(fs::file_size(datei), frei));
}

} // namespace

// A really full disk, on a small memory file system: the Save names the system's reason.
TEST_F(DiskFull, OnAFullFileSystemSaveSaysWhy) {
    fs::create_directories(dbDir());
    const std::string bericht = dir.file("bericht.txt");
    const int code = withTmpfs(dbDir(), [&] {
        // The run starts on a new master inside the memory file system.
        ScriptedMessenger quiet;
        KeyValueProfile childProfile(dir.file("child.conf"));
        TessarinRun run(quiet, childProfile);
        if (run.start(options()) != StartResult::Started)
            return 2;
        if (importSample(run, quiet).outcome != edx::ImportOutcome::Imported)
            return 3;
        auffuellen(dbDir() + "/fuellung", 16 * 1024);
        quiet.clear();
        const bool saved = run.save();
        std::ofstream(bericht) << (saved ? "gespeichert" : quiet.texts().empty() ? "" : quiet.texts().back());
        fs::remove(dbDir() + "/fuellung");
        if (!run.save())
            return 4;
        return run.isOpen() ? 0 : 5;
    });
    if (code == -1)
        GTEST_SKIP() << "no user namespaces here for a memory file system";
    ASSERT_EQ(code, 0);
    EXPECT_EQ(fileBytes(bericht),
              "Die Datenbank konnte nicht gespeichert werden!\n" + std::string(std::strerror(ENOSPC)));
}
