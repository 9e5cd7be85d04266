#pragma once

#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace tessarin::test {

// A program directory of its own, a profile file and a messenger for each test.
class RunFixture : public ::testing::Test {
protected:
    std::string programDir() const { return dir.path().string(); }
    std::string dbDir() const { return (dir.path() / "db").string(); }

    RunOptions options() const { return RunOptions{programDir(), std::nullopt, std::nullopt}; }
    // Without encryption: for tests that start many runs, where the key derivation of each start
    // would cost most of the time and the encryption plays no part.
    RunOptions plainOptions() const {
        RunOptions plain = options();
        plain.password = "";
        return plain;
    }

    void writeCfg(const std::string& content) const { std::ofstream(dir.file("cfg.dat")) << content; }

    // Starts, adds a project with this name, saves and closes.
    void saveBaumassnahme(const std::string& name) {
        TessarinRun run(messenger, profile);
        ASSERT_EQ(run.start(options()), StartResult::Started);
        CBaumassnahme baumassnahme;
        baumassnahme.Name = name;
        ASSERT_TRUE(run.db().add(baumassnahme));
        ASSERT_TRUE(run.save());
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    // Names of the projects in a database file, or nothing when it does not open.
    static std::optional<std::vector<std::string>> baumassnahmeNames(const std::string& path,
                                                                     const std::string& password = "quappe") {
        ScriptedMessenger quiet;
        CDb db(quiet);
        if (!db.open(path, password, false).ok())
            return std::nullopt;
        std::vector<CBaumassnahme> baumassnahmen;
        if (!db.list(store::ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen))
            return std::nullopt;
        std::vector<std::string> names;
        for (const auto& p : baumassnahmen)
            names.push_back(p.Name);
        return names;
    }

    TempDir dir;
    ScriptedMessenger messenger;
    KeyValueProfile profile{dir.file("profile.conf")};
};

} // namespace tessarin::test
