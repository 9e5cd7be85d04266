// One program per user and data directory: a second start hands over to the first and ends,
// giving it the exchange files of its command line to import.
#include "ui/SingleInstance.h"

#include "UiTestSupport.h"
#include "app/Profile.h"
#include "program/ProgramStart.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

using Snapshot = std::map<std::string, fs::file_time_type>;

// Every entry of a directory with its modification time, the directory's own included.
Snapshot snapshot(const fs::path& dir) {
    Snapshot files{{".", fs::last_write_time(dir)}};
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] = fs::last_write_time(entry.path());
    return files;
}

// The window program with a home, settings and runtime directory of its own, on one data directory.
class Program {
public:
    Program(const TempDir& home, const std::string& dataDir) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString base = QString::fromStdString(home.path().string());
        environment.insert(QStringLiteral("HOME"), base);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), base + "/config");
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), base);
        environment.insert(QStringLiteral("TMPDIR"), base);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(TESSARIN_PROGRAM),
                        {QStringLiteral("--data-dir"), QString::fromStdString(dataDir)});
    }
    ~Program() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

// A master with one project, so a start shows the main window without asking anything.
void prepareDataDirectory(const std::string& dataDir) {
    ScriptedMessenger quiet;
    KeyValueProfile profile((fs::path(dataDir).parent_path() / "profile.conf").string());
    TessarinRun run(quiet, profile);
    ASSERT_EQ(run.start(RunOptions{dataDir, dataDir, std::nullopt}), StartResult::Started);
    CBaumassnahme baumassnahme;
    baumassnahme.Name = "Vorhanden";
    ASSERT_TRUE(run.db().add(baumassnahme));
    ASSERT_TRUE(run.save());
    ASSERT_EQ(run.close(), CloseResult::Closed);
}

bool waitFor(const std::function<bool()>& done, int seconds) {
    for (int i = 0; i < seconds * 20 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

} // namespace

TEST(SingleInstance, ALaterStartOnTheSameDirectoryAsksTheFirstToComeToTheFront) {
    TempDir dir;
    SingleInstance first(dir.file("db"));
    ASSERT_TRUE(first.becomeFirst());
    int requests = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++requests; });

    SingleInstance second(dir.file("db") + "/../db");
    EXPECT_FALSE(second.becomeFirst());
    EXPECT_TRUE(processEventsUntil([&] { return requests == 1; }));

    SingleInstance elsewhere(dir.file("anderes"));
    EXPECT_TRUE(elsewhere.becomeFirst());
}

TEST(SingleInstance, ASecondProgramOnTheSameDataDirectoryEndsWithZeroAndTouchesNothing) {
    TempDir home;
    const std::string dataDir = home.file("db");
    const std::string otherDir = home.file("db2");
    fs::create_directories(dataDir);
    fs::create_directories(otherDir);
    prepareDataDirectory(dataDir);
    prepareDataDirectory(otherDir);

    Program first(home, dataDir);
    ASSERT_TRUE(first.process().waitForStarted(5000));
    // The working copy is made after the first program listens for later ones.
    ASSERT_TRUE(waitFor([&] { return fs::exists(fs::path(dataDir) / "temp.mdb"); }, 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Snapshot before = snapshot(dataDir);

    Program second(home, dataDir);
    ASSERT_TRUE(second.process().waitForFinished(20000));
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_EQ(second.process().readAllStandardError(), QByteArray());
    EXPECT_EQ(snapshot(dataDir), before);
    EXPECT_EQ(first.process().state(), QProcess::Running);

    // Another data directory is another program, side by side with the first.
    Program beside(home, otherDir);
    ASSERT_TRUE(beside.process().waitForStarted(5000));
    EXPECT_TRUE(waitFor([&] { return fs::exists(fs::path(otherDir) / "temp.mdb"); }, 20));
    EXPECT_EQ(beside.process().state(), QProcess::Running);
}

namespace {

class HandedOverFile : public FrameFixture {};

} // namespace

TEST_F(HandedOverFile, AnExchangeFileGivenToASecondStartIsImportedThroughTheFirstWindowsDialog) {
    SingleInstance first(dir.file("db"));
    ASSERT_TRUE(first.becomeFirst());
    verbindeSpaetereStarts(first, *frame);
    frame->show();

    // The second program is started where the file lies and names it relative to there.
    QStringList dialogFiles;
    bool modal = false;
    whenModalShows([&](QWidget& dialog) {
        auto& fileDialog = dynamic_cast<QFileDialog&>(dialog);
        dialogFiles = fileDialog.selectedFiles();
        modal = fileDialog.isModal();
        QPushButton* importieren = fileDialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        EXPECT_EQ(importieren->text(), QStringLiteral("Importieren"));
        QTest::mouseClick(importieren, Qt::LeftButton);
    });
    QProcess second;
    second.setWorkingDirectory(QStringLiteral(TESSARIN_EXAMPLES_DIR));
    second.start(QStringLiteral(TESSARIN_PROGRAM),
                 {QStringLiteral("--data-dir"), QString::fromStdString(dir.file("db")),
                  QStringLiteral("B_27_Ortsdurchfahrt_Sued.edx")});
    auto imported = [&] {
        std::vector<CBaumassnahme> baumassnahmen;
        return run.db().list(store::ListQuery{}, baumassnahmen) && baumassnahmen.size() == 1 &&
               baumassnahmen[0].Name == "B 27 Ortsdurchfahrt S\xC3\xBC"
                                        "d";
    };
    for (int i = 0; i < 400 && !imported(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(imported());
    // The second program has ended by now, or ends soon.
    EXPECT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(dialogFiles,
              QStringList{QStringLiteral(TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx")});
    EXPECT_TRUE(modal);
    EXPECT_EQ(frame->activeViewNumber(), kViewAuswahl);
}
