/*
 * Tests the life of a TessarinRun on its own program directory. start() finds the data directory,
 * through cfg.dat or the default db subdirectory, then opens a working copy of the master
 * database. Changes go to that copy until save() writes them to the master and keeps the previous
 * master as old.mdb. close() asks about unsaved changes and removes the working copy only when it
 * really closes. A start is refused while another run holds the directory, and it fails on a
 * different database version or a wrong password, in both cases leaving the master as it was.
 */
#include "RunFixture.h"
#include "app/DataDirectory.h"
#include "store/CDb.h"

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

using ProgramRun = RunFixture;

TEST_F(ProgramRun, FirstStartMakesTheDefaultDirectoryAndANewMaster) {
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    // Without a cfg.dat the data directory is the db subdirectory of the program directory.
    EXPECT_EQ(run.dataDir(), dbDir());
    EXPECT_TRUE(fs::exists(run.masterPath()));
    EXPECT_TRUE(fs::exists(run.workingCopyPath()));
    EXPECT_FALSE(run.takenOver());
    // The blank quality-assurance number is added once, which counts as a change.
    EXPECT_TRUE(run.db().isChanged());
    CQSNr blank;
    blank.QSNr_ID = run.blankQSNrId();
    ASSERT_TRUE(run.db().read(blank));
    // The blank number holds a single space, and blankQSNrId() is how a run finds its row.
    EXPECT_EQ(blank.QSNr, " ");
    EXPECT_TRUE(messenger.shown().empty());

    messenger.answerNext(Question::SaveChanges, Answer::No);
    EXPECT_EQ(run.close(), CloseResult::Closed);
    EXPECT_TRUE(messenger.sawText("Änderungen speichern?"));
    // Answering No closes without saving and removes the working copy.
    EXPECT_FALSE(fs::exists(run.workingCopyPath()));
}

TEST_F(ProgramRun, ConfigFileNamesTheDataDirectory) {
    fs::create_directory(dir.path() / "daten");
    // The key may be followed by extra spaces and the path by a trailing backslash and spaces;
    // both lookups return the bare path.
    writeCfg("kommentar\ndb-pfad:   " + (dir.path() / "daten").string() + "\\  \n\n\n");
    EXPECT_EQ(configuredDataDirectory(programDir()), (dir.path() / "daten").string());
    EXPECT_EQ(findDataDirectory(programDir(), messenger), (dir.path() / "daten").string());
    EXPECT_TRUE(messenger.shown().empty());
    // Finding the directory leaves no a.txt behind in it.
    EXPECT_FALSE(fs::exists(dir.path() / "daten" / "a.txt"));

    writeCfg("db-pfad: /nicht/da/");
    EXPECT_EQ(findDataDirectory(programDir(), messenger), dbDir());
    // A configured directory that does not exist falls back to the default one and shows the path,
    // without its trailing slash.
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Fehler bein schreiben im das Verzeichnis: /nicht/da"});

    writeCfg("anderes: x\n");
    // Without a db-pfad line no directory is configured.
    EXPECT_EQ(configuredDataDirectory(programDir()), std::nullopt);
}

TEST_F(ProgramRun, LeftOverWorkingCopyIsTakenOverAndAsksAtExit) {
    saveBaumassnahme("Erste");
    {
        TessarinRun crashed(messenger, profile);
        ASSERT_EQ(crashed.start(options()), StartResult::Started);
        CBaumassnahme baumassnahme;
        baumassnahme.Name = "Ungesichert";
        ASSERT_TRUE(crashed.db().add(baumassnahme));
        // abandon() leaves the working copy in place, so the next start finds it.
        crashed.abandon(); // as if the program had died
    }
    messenger.clear();
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    EXPECT_TRUE(run.takenOver());
    // The leftover copy counts as unsaved, while the master still holds only the saved project.
    EXPECT_TRUE(run.db().isChanged());
    EXPECT_EQ(baumassnahmeNames(run.masterPath()), (std::vector<std::string>{"Erste"}));
    std::vector<CBaumassnahme> baumassnahmen;
    ASSERT_TRUE(run.db().list(store::ListQuery{}, baumassnahmen));
    EXPECT_EQ(baumassnahmen.size(), 2u);

    messenger.answerNext(Question::SaveChanges, Answer::Cancel);
    EXPECT_EQ(run.close(), CloseResult::Cancelled);
    // Cancel keeps the run open and its working copy on disk, so the second close can still save.
    EXPECT_TRUE(fs::exists(run.workingCopyPath()));
    messenger.answerNext(Question::SaveChanges, Answer::Yes);
    EXPECT_EQ(run.close(), CloseResult::Closed);
    EXPECT_EQ(baumassnahmeNames(run.masterPath()), (std::vector<std::string>{"Erste", "Ungesichert"}));
}

TEST_F(ProgramRun, SaveKeepsThePreviousMasterAsOld) {
    saveBaumassnahme("Erste");
    EXPECT_TRUE(messenger.shown().empty()); // the first Save has no old.mdb to remove: no message
    TessarinRun run(messenger, profile);
    ASSERT_EQ(run.start(options()), StartResult::Started);
    CBaumassnahme baumassnahme;
    baumassnahme.Name = "Zweite";
    ASSERT_TRUE(run.db().add(baumassnahme));
    // The selected project is written to the profile under Last Selection on save, as the profile
    // check below shows.
    run.auswahl().setBaumassnahme(baumassnahme.Baumassnahme_ID);
    ASSERT_TRUE(run.save());
    EXPECT_FALSE(run.db().isChanged());
    EXPECT_TRUE(run.isOpen()); // the run goes on on its working copy
    EXPECT_EQ(baumassnahmeNames(run.oldPath()), (std::vector<std::string>{"Erste"}));
    EXPECT_EQ(baumassnahmeNames(run.masterPath()), (std::vector<std::string>{"Erste", "Zweite"}));
    // The intermediate master file is gone once the save has finished.
    EXPECT_FALSE(fs::exists(run.dataDir() + "/Tessarin.mdb.neu"));
    EXPECT_EQ(profile.intValue("Last Selection", "BM_ID", -1), baumassnahme.Baumassnahme_ID);

    // Adding after a save works on the reopened working copy.
    CBaumassnahme third;
    third.Name = "Dritte";
    EXPECT_TRUE(run.db().add(third));
    EXPECT_EQ(run.close(), CloseResult::Cancelled); // the unscripted question is cancelled
    messenger.answerNext(Question::SaveChanges, Answer::No);
    EXPECT_EQ(run.close(), CloseResult::Closed);
    EXPECT_EQ(baumassnahmeNames(run.masterPath()), (std::vector<std::string>{"Erste", "Zweite"}));
    EXPECT_TRUE(messenger.sawText("Änderungen speichern?"));
    // Every message shown in this test was a question, so none of the saves or closes reported an
    // error.
    for (const auto& shown : messenger.shown())
        EXPECT_EQ(shown.icon, Icon::Question) << shown.text;
}

TEST_F(ProgramRun, ASecondRunOnTheSameDirectoryIsRefused) {
    TessarinRun first(messenger, profile);
    ASSERT_EQ(first.start(options()), StartResult::Started);
    ScriptedMessenger other;
    TessarinRun second(other, profile);
    // The first run still holds the directory, so the second one is refused with one message
    // naming the master.
    EXPECT_EQ(second.start(options()), StartResult::InUse);
    ASSERT_EQ(other.shown().size(), 1u);
    EXPECT_EQ(other.shown()[0].text,
              "Auf die Datenbank:\n" + first.masterPath() +
                  "\ngreift zurzeit ein anderer Benutzer zu\n\nDie Anwendung kann deshalb "
                  "nicht geöffnet werden !\nVersuchen Sie es bitte zu einem späteren "
                  "Zeitpunkt erneut !\n");
    // The refusal leaves the first run's working copy in place.
    EXPECT_TRUE(fs::exists(first.workingCopyPath()));
}

TEST_F(ProgramRun, OtherVersionsAreRefusedAndNothingIsLost) {
    saveBaumassnahme("Alt");
    {
        ScriptedMessenger quiet;
        CDb db(quiet);
        ASSERT_TRUE(db.open(dbDir() + "/Tessarin.mdb", "quappe").ok());
        std::vector<CVersion> versions;
        ASSERT_TRUE(db.list(store::ListQuery{}, versions));
        // The version is changed directly in the master so that the next start sees a different
        // database version.
        ASSERT_TRUE(db.database().execute("UPDATE \"Version\" SET \"VersNr\" = '4.1'").ok());
    }
    messenger.clear();
    TessarinRun run(messenger, profile);
    EXPECT_EQ(run.start(options()), StartResult::Failed);
    // The conflict, the failed update and the final failure are shown in this order.
    ASSERT_EQ(messenger.shown().size(), 3u);
    EXPECT_EQ(messenger.shown()[0].text.rfind(
                  "VERSIONSKONFLIKT !!!\n\nDie Versionen von Datenbank und Programm", 0),
              0u);
    EXPECT_EQ(messenger.shown()[1].text, "Fehler bei Update!");
    EXPECT_EQ(messenger.shown()[2].text,
              "Die Datenbank konnte nicht geöffnet werden!\nDie Anwendung wird daher geschlossen!");
    // The refused master still holds its project.
    EXPECT_EQ(baumassnahmeNames(dbDir() + "/Tessarin.mdb"), (std::vector<std::string>{"Alt"}));
}

TEST_F(ProgramRun, WrongPasswordFailsWithoutTouchingTheFiles) {
    saveBaumassnahme("Geheim");
    messenger.clear();
    TessarinRun run(messenger, profile);
    RunOptions wrong = options();
    wrong.password = "falsch";
    EXPECT_EQ(run.start(wrong), StartResult::Failed);
    ASSERT_EQ(messenger.shown().size(), 2u);
    // Said as what it is, not as some failure to open the file.
    EXPECT_EQ(messenger.shown()[0].text, "Das Kennwort passt nicht zur Datenbank.");
    EXPECT_EQ(baumassnahmeNames(dbDir() + "/Tessarin.mdb"), (std::vector<std::string>{"Geheim"}));
    EXPECT_FALSE(fs::exists(dbDir() + "/temp.mdb")); // the copy made for this start goes again
}
