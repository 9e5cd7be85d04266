// The update dialog when the program starts on a database of an older version.
#include "../dbmaint/OldDatabase.h"
#include "UiTestSupport.h"
#include "store/BauleistungTables.h"
#include "ui/CDialogUpdate.h"

#include <QLabel>
#include <QPushButton>
#include <filesystem>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

class UpdateDialog : public ::testing::Test {
protected:
    // A master of version 3.9 without password in the data directory, with the defaults row that
    // every run reads.
    void SetUp() override {
        fs::create_directories(dataDir());
        OldDatabase old(dataDir() + "/Tessarin.mdb", 39);
        old.add<store::CTable_Standard>(CStandard{});
        old.close();
        // Installed before start so that the version check made during start goes through this
        // hook.
        run.setVersionHook(updateDialogHook({}));
    }

    std::string dataDir() const { return dir.file("db"); }
    // Points the run at the db folder that SetUp filled with the old master.
    RunOptions options() const { return RunOptions{dir.path().string(), dataDir(), std::string()}; }

    std::string version() { return versionOf(run.db()); }

    // Takes the version number from the first row of the version table. No rows gives an empty
    // string, and a failed listing also fails the test.
    static std::string versionOf(CDb& db) {
        std::vector<CVersion> rows;
        EXPECT_TRUE(db.list(store::ListQuery{}, rows));
        return rows.empty() ? std::string() : rows.front().VersNr;
    }

    // Opens the file on a database object of its own with a separate messenger, so nothing lands
    // in the run's messenger texts. A file that cannot be opened gives an empty string.
    static std::string fileVersion(const std::string& path) {
        ScriptedMessenger quiet;
        CDb db(quiet);
        return db.open(path, "", false).ok() ? versionOf(db) : std::string();
    }

    // Returns an empty string both for a missing label and for one hidden in the dialog, so a
    // hidden line compares equal to "".
    static QString line(QWidget& dialog, const char* name) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        return label && label->isVisibleTo(&dialog) ? label->text() : QString();
    }

    TempDir dir;
    ScriptedMessenger messenger;
    KeyValueProfile profile{dir.file("profile.conf")};
    TessarinRun run{messenger, profile};
};

} // namespace

TEST_F(UpdateDialog, AsksThenRunsWithItsProgressLineAndTheRunStartsOnTheUpdatedDatabase) {
    QStringList asked, running, progress;
    // Registered before start, because the dialog comes up inside run.start and is answered from
    // its own event loop.
    whenModalShows([&](QWidget& modal) {
        auto* dialog = qobject_cast<CDialogUpdate*>(&modal);
        ASSERT_NE(dialog, nullptr);
        asked << line(modal, "veraltet") << line(modal, "frage") << dialog->yesButton()->text()
              << dialog->noButton()->text();
        // Connected before Yes is clicked so that the progress signal sent during the update is
        // caught. At that moment the outdated line must be hidden, the question line must show the
        // running text and the Yes button must be gone.
        QObject::connect(dialog, &CDialogUpdate::progressShown, dialog, [&, dialog](const QString& label) {
            running =
                QStringList{line(*dialog, "veraltet"), line(*dialog, "frage"), line(*dialog, "fortschritt")};
            EXPECT_FALSE(dialog->yesButton()->isVisible());
            progress << label;
        });
        dialog->yesButton()->click();
    });
    ASSERT_EQ(run.start(options()), StartResult::Started) << testing::PrintToString(messenger.texts());

    EXPECT_EQ(asked, (QStringList{"Die Datenbank ist veraltet!", "Soll ein Update durchgeführt werden?",
                                  "&Ja", "&Nein"}));
    EXPECT_EQ(running, (QStringList{"", "Update läuft. Bitte etwas Geduld...",
                                    "Update auf Version 4.0 vom 09.09.2020"}));
    EXPECT_EQ(progress, QStringList{"Update auf Version 4.0 vom 09.09.2020"});
    EXPECT_EQ(version(), "4.0");
    EXPECT_TRUE(run.db().isChanged());
    EXPECT_TRUE(messenger.shown().empty());
    run.abandon();
}

TEST_F(UpdateDialog, NoEndsTheStartAndLeavesTheMasterAsItWas) {
    whenModalShows([](QWidget& modal) { qobject_cast<CDialogUpdate*>(&modal)->noButton()->click(); });
    EXPECT_EQ(run.start(options()), StartResult::Failed);
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{"Die Datenbank konnte nicht geöffnet werden!\n"
                                                          "Die Anwendung wird daher geschlossen!"});
    // The refused update must leave no temporary copy in the data directory.
    EXPECT_FALSE(fs::exists(dataDir() + "/temp.mdb"));
    EXPECT_EQ(fileVersion(dataDir() + "/Tessarin.mdb"), "3.9");
}
