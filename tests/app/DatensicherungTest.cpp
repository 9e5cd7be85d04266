// A backup of the saved data, bringing it back, and the reminder when the last one is old.
#include "RunFixture.h"
#include "app/Rueckspielen.h"
#include "app/Sicherungsstand.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <cerrno>
#include <cstring>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// Seconds in one day, used to move the clock by whole days.
constexpr std::time_t kTag = 24 * 60 * 60;
// 12.03.2025, noon: no time zone moves it to another day.
constexpr std::time_t kMaerz = 1741780800;

class Datensicherung : public RunFixture {
protected:
    // Path of the master database inside the fixture's data directory.
    std::string master() const { return dbDir() + "/Tessarin.mdb"; }
    // The fixture's options with only the password replaced.
    RunOptions mitKennwort(const std::string& kennwort) const {
        RunOptions o = options();
        o.password = kennwort;
        return o;
    }
    // A backup of a data directory of its own, whose master holds `name` under `kennwort`.
    std::string fremdeSicherung(const std::string& name, const std::string& kennwort) {
        // A second run on its own data directory adds one project and saves it before writing the
        // backup, since a backup takes the saved state.
        RunOptions o = mitKennwort(kennwort);
        o.dataDir = dir.file("anderswo");
        TessarinRun anderer(messenger, profile);
        EXPECT_EQ(anderer.start(o), StartResult::Started);
        CBaumassnahme b;
        b.Name = name;
        EXPECT_TRUE(anderer.db().add(b));
        EXPECT_TRUE(anderer.save());
        EXPECT_TRUE(anderer.schreibeDatensicherung(dir.file("fremd.mdb")));
        EXPECT_EQ(anderer.close(), CloseResult::Closed);
        return dir.file("fremd.mdb");
    }
};

} // namespace

TEST_F(Datensicherung, TakesTheSavedStateAndSaysSoWhileChangesAreUnsaved) {
    saveBaumassnahme("Gespeichert");
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme neu;
    neu.Name = "Ungespeichert";
    ASSERT_TRUE(run.db().add(neu));
    messenger.clear();

    // The target directory is made first, so only the backup logic can make the write fail.
    const std::string ziel = dir.file("sicherung/Tessarin-Sicherung.mdb");
    fs::create_directory(dir.file("sicherung"));
    // Lower bound for the backup time that Sicherungsstand records.
    const std::time_t vorher = std::time(nullptr);
    const std::optional<uint64_t> bytes = run.schreibeDatensicherung(ziel);
    ASSERT_TRUE(bytes);
    // The returned byte count matches the size of the written file.
    EXPECT_EQ(*bytes, fs::file_size(ziel));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datensicherung enthält den zuletzt gespeicherten "
                                       "Stand.\nDie noch nicht gespeicherten Änderungen sind "
                                       "nicht darin."});
    EXPECT_EQ(messenger.shown().front().icon, Icon::Information);
    EXPECT_EQ(baumassnahmeNames(ziel), std::vector<std::string>{"Gespeichert"}); // encrypted as the master is
    // Without the password the backup cannot be read.
    EXPECT_FALSE(baumassnahmeNames(ziel, ""));
    // Writing a backup neither saves nor discards the unsaved project.
    EXPECT_TRUE(run.db().isChanged());
    // Read from the data directory, the backup state names the time and the file just written.
    const Sicherungsstand stand(dbDir());
    EXPECT_GE(stand.letzte().value_or(0), vorher);
    EXPECT_EQ(stand.letzteDatei(), ziel);

    // An existing file is replaced only after Yes; a file of the data directory never.
    messenger.clear();
    // Without a Yes answer to the overwrite question, nothing is written and no byte count is
    // returned.
    EXPECT_FALSE(run.schreibeDatensicherung(ziel));
    EXPECT_EQ(messenger.shown().front().question, Question::OverwriteFile);
    messenger.clear();
    // The working copy lies in the data directory, so it is refused with a message and no
    // question.
    EXPECT_FALSE(run.schreibeDatensicherung(run.workingCopyPath()));
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datensicherung konnte nicht geschrieben werden:\n" +
                                       run.workingCopyPath() + "\nist eine Datei des Datenverzeichnisses."});
    // No to saving, so closing discards the unsaved project.
    messenger.answerNext(Question::SaveChanges, Answer::No);
    EXPECT_EQ(run.close(), CloseResult::Closed);
}

TEST_F(Datensicherung, AFullDiskLeavesNoFileThatLooksLikeABackup) {
    saveBaumassnahme("Gespeichert");
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    const std::string ziel = dir.file("voll.mdb");
    messenger.clear();
    {
        // The file size limit is half the master, so writing the backup fails with EFBIG. The
        // limit ends with this scope, before the checks below.
        FileSizeLimit voll(fs::file_size(master()) / 2);
        EXPECT_FALSE(run.schreibeDatensicherung(ziel));
    }
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Die Datensicherung konnte nicht geschrieben werden:\n" +
                                       std::string(std::strerror(EFBIG))});
    // Neither the target nor its ".unvollstaendig" partial file remains, and no backup is
    // recorded.
    EXPECT_FALSE(fs::exists(ziel));
    EXPECT_FALSE(fs::exists(ziel + ".unvollstaendig"));
    EXPECT_FALSE(Sicherungsstand(dbDir()).letzte());
    EXPECT_EQ(run.close(), CloseResult::Closed);
}

TEST_F(Datensicherung, RestoreAsksForTheBackupsPasswordKeepsTheOldMasterAndStartsOnTheBackup) {
    saveBaumassnahme("Bisher");
    saveBaumassnahme("Bisher 2"); // an old.mdb beside the master
    const std::string bisher = fileBytes(master());
    const std::string sicherung = fremdeSicherung("Aus der Sicherung", "anders");

    std::vector<int> versuche;
    // The callback gets the attempt number. Attempt 1 answers wrongly and attempt 2 correctly,
    // after the listed password "quappe" failed to open the backup.
    const Kennwortfrage nachfragen = [&](int versuch) -> std::optional<std::string> {
        versuche.push_back(versuch);
        return versuch == 1 ? "falsch" : "anders";
    };
    messenger.clear();
    std::optional<Rueckspielplan> plan =
        pruefeRueckspielen(dbDir(), sicherung, {"quappe"}, nachfragen, messenger, kMaerz);
    ASSERT_TRUE(plan);
    EXPECT_EQ(versuche, (std::vector<int>{1, 2}));
    EXPECT_EQ(plan->kennwort, "anders");
    // The old master and old.mdb are kept under their names plus ".vor-" and the date of kMaerz.
    EXPECT_EQ(plan->behalten, master() + ".vor-2025-03-12");
    EXPECT_EQ(plan->altBehalten, dbDir() + "/old.mdb.vor-2025-03-12");
    EXPECT_EQ(fileBytes(master()), bisher); // the check touches nothing

    // The restore shows no message. It keeps the old master, moves old.mdb away and replaces the
    // master byte for byte with the backup.
    ASSERT_EQ(spieleZurueck(*plan, messenger), Rueckspielergebnis::Erledigt);
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_EQ(fileBytes(plan->behalten), bisher);
    EXPECT_FALSE(fs::exists(dbDir() + "/old.mdb"));
    EXPECT_EQ(fileBytes(master()), fileBytes(sicherung));

    TessarinRun neu(messenger, profile);
    // A run started with the backup's password sees only the backup's project.
    ASSERT_EQ(neu.start(mitKennwort("anders")), StartResult::Started);
    std::vector<CBaumassnahme> alle;
    ASSERT_TRUE(neu.db().list(store::ListQuery{}, alle));
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].Name, "Aus der Sicherung");
    EXPECT_EQ(neu.close(), CloseResult::Closed);

    // A second restore on the same day keeps the master of the first under a name of its own.
    plan = pruefeRueckspielen(dbDir(), sicherung, {"anders"}, {}, messenger, kMaerz);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->behalten, master() + ".vor-2025-03-12-2");
    EXPECT_EQ(plan->altBehalten, "");
}

TEST_F(Datensicherung, RestoreRefusesWhatIsNoUsableBackupAndTouchesNothing) {
    saveBaumassnahme("Bisher");
    const std::string bisher = fileBytes(master());
    const std::string sicherung = fremdeSicherung("Fremd", "anders");
    std::ofstream(dir.file("notiz.mdb")) << "kein Datenbank";
    // Each case names a file, a password callback and the one message expected when the restore is
    // refused.
    struct Fall {
        const char* was;
        std::string datei;
        Kennwortfrage nachfragen;
        std::string meldung;
    } faelle[] = {
        {"missing", dir.file("fehlt.mdb"), {}, "Die Datei " + dir.file("fehlt.mdb") + " gibt es nicht."},
        {"text",
         dir.file("notiz.mdb"),
         {},
         "Die Datei " + dir.file("notiz.mdb") + " ist keine Tessarin-Datenbank."},
        {"password unknown, nobody to ask",
         sicherung,
         {},
         "Das Kennwort passt nicht zur Datensicherung " + sicherung + "."},
        {"three wrong passwords", sicherung, [](int) { return std::optional<std::string>("falsch"); },
         "Das Kennwort passt nicht zur Datensicherung " + sicherung + "."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        messenger.clear();
        // Each refusal returns no plan and shows exactly one message.
        EXPECT_FALSE(pruefeRueckspielen(dbDir(), fall.datei, {"quappe"}, fall.nachfragen, messenger, kMaerz));
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{fall.meldung});
    }

    // A working copy left by a crash holds work that was never saved: restoring would lose it.
    std::optional<Rueckspielplan> plan =
        pruefeRueckspielen(dbDir(), sicherung, {"anders"}, {}, messenger, kMaerz);
    ASSERT_TRUE(plan);
    // A copy of the master as temp.mdb stands for a working copy left after a crash, so the
    // restore must fail.
    fs::copy_file(master(), dbDir() + "/temp.mdb");
    messenger.clear();
    EXPECT_EQ(spieleZurueck(*plan, messenger), Rueckspielergebnis::Fehlgeschlagen);
    ASSERT_EQ(messenger.texts().size(), 1u);
    EXPECT_EQ(messenger.texts()[0].rfind("Die Datensicherung konnte nicht zurückgespielt werden:\nIm "
                                         "Datenverzeichnis liegt noch die Arbeitskopie ",
                                         0),
              0u);

    // A running program holds the directory.
    TessarinRun laufend(messenger, profile);
    ASSERT_EQ(laufend.start(options()), StartResult::Started);
    messenger.clear();
    // A started program holds the data directory, so the restore reports Belegt with one message.
    EXPECT_EQ(spieleZurueck(*plan, messenger), Rueckspielergebnis::Belegt);
    EXPECT_EQ(messenger.shown().size(), 1u);
    messenger.answerNext(Question::SaveChanges, Answer::No); // it took the left working copy over
    EXPECT_EQ(laufend.close(), CloseResult::Closed);
    // After both failed restores the master is unchanged, and no kept copy was made.
    EXPECT_EQ(fileBytes(master()), bisher);
    EXPECT_FALSE(fs::exists(plan->behalten));
}

TEST(Sicherungsstand, RemindsWhenTheLastBackupIsAsOldAsChosen) {
    TempDir verzeichnis;
    Sicherungsstand stand(verzeichnis.path().string());
    // Thirty days is the default. With no backup recorded the reminder is due at once.
    EXPECT_EQ(stand.erinnerungNachTagen(), 30);
    EXPECT_TRUE(stand.erinnerungFaellig(kMaerz));
    EXPECT_EQ(stand.erinnerungText(kMaerz), "Noch keine Datensicherung");

    // merke stores the time and the file in the data directory, where a new instance reads them
    // back.
    ASSERT_TRUE(stand.merke(kMaerz, "/mnt/usb/sicherung.mdb"));
    const Sicherungsstand gelesen(verzeichnis.path().string()); // kept in the data directory
    EXPECT_EQ(gelesen.letzteDatei(), "/mnt/usb/sicherung.mdb");
    // The reminder falls due on day 30 itself, not after it.
    EXPECT_FALSE(gelesen.erinnerungFaellig(kMaerz + 29 * kTag));
    EXPECT_TRUE(gelesen.erinnerungFaellig(kMaerz + 30 * kTag));
    // Within a day the text shows only the date; at 45 days it adds the age in days.
    EXPECT_EQ(gelesen.erinnerungText(kMaerz + 3600), "Letzte Datensicherung am 12.03.2025");
    EXPECT_EQ(gelesen.erinnerungText(kMaerz + 45 * kTag),
              "Letzte Datensicherung am 12.03.2025, vor 45 Tagen");

    ASSERT_TRUE(stand.setErinnerungNachTagen(0)); // never reminds
    EXPECT_FALSE(Sicherungsstand(verzeichnis.path().string()).erinnerungFaellig(kMaerz + 400 * kTag));
    ASSERT_TRUE(stand.setErinnerungNachTagen(7));
    // With 7 days the reminder is due exactly one week after the backup.
    EXPECT_TRUE(Sicherungsstand(verzeichnis.path().string()).erinnerungFaellig(kMaerz + 7 * kTag));

    // A Letzte value that is not a time counts as no backup, so the reminder is due.
    std::ofstream(verzeichnis.file("datensicherung.dat")) << "[Datensicherung]\nLetzte=gestern\n";
    EXPECT_TRUE(Sicherungsstand(verzeichnis.path().string()).erinnerungFaellig(kMaerz));
}
