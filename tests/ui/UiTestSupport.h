#pragma once

#include "app/TessarinRun.h"
#include "program/Programmansichten.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"
#include "ui/CMainFrame.h"
#include "ui/SettingsProfile.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tessarin::test {

// The number of pages pdfinfo reports; -1 when it cannot be read.
int pdfPageCount(const std::string& path);

// Runs `work` as soon as the next modal dialog (of that object name, when one is given) has come
// up (from inside its event loop) and hands it the dialog.
void whenModalShows(std::function<void(QWidget&)> work, const QString& name = {});

// Handles pending events until `done` holds or about two seconds have passed.
bool processEventsUntil(const std::function<bool()>& done);

// A started run on a data directory of its own with a settings file in it, and the main window
// on it with the views the program hosts; messages go to a scripted messenger.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(run.start(options()), StartResult::Started);
        frame = std::make_unique<CMainFrame>(run, messenger, profile, programmansichten());
    }

    RunOptions options() const { return RunOptions{dir.path().string(), dir.file("db"), std::nullopt}; }
    std::string settingsFile() const { return dir.file("Tessarin.conf"); }

    TempDir dir;
    ScriptedMessenger messenger;
    SettingsProfile profile{QString::fromStdString(dir.file("Tessarin.conf"))};
    TessarinRun run{messenger, profile};
    std::unique_ptr<CMainFrame> frame;
};

} // namespace tessarin::test
