// Where a program finds cfg.dat and its data directory: beside itself when run from its build
// folder, in the per-user directories when installed.
#include "app/DataDirectory.h"

#include "support/ScriptedMessenger.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// A program directory "bin" in a tree of its own and per-user directories inside the same tree.
class UserDirectories : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            if (const char* value = std::getenv(name))
                m_saved.emplace_back(name, value);
        setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
        fs::create_directories(programDir());
        fs::create_directories(dir.path() / "config" / "Tessarin");
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

    std::string programDir() const { return dir.file("bin"); }
    std::string userConfig() const { return dir.file("config/Tessarin"); }
    std::string userData() const { return dir.file("data/Tessarin"); }
    void install() const { fs::create_directories(dir.path() / "share" / "tessarin" / "examples"); }
    static void write(const std::string& path, const std::string& content) { std::ofstream(path) << content; }

    TempDir dir;
    ScriptedMessenger messenger;

private:
    std::vector<std::pair<std::string, std::string>> m_saved;
};

} // namespace

TEST_F(UserDirectories, CfgDatBesideTheProgramWinsOverTheUsersOne) {
    EXPECT_EQ(userConfigDirectory(), userConfig());
    EXPECT_EQ(userDataDirectory(), userData());
    EXPECT_EQ(configuredDataDirectory(programDir()), std::nullopt);

    write(userConfig() + "/cfg.dat", "db-pfad: " + dir.file("vom-benutzer") + "\n");
    EXPECT_EQ(configuredDataDirectory(programDir()), dir.file("vom-benutzer"));

    // The file beside the program is the one read, even when it names no directory.
    write(programDir() + "/cfg.dat", "db-pfad: " + dir.file("beim-programm") + "/\n");
    EXPECT_EQ(configuredDataDirectory(programDir()), dir.file("beim-programm"));
    write(programDir() + "/cfg.dat", "anderes: x\n");
    EXPECT_EQ(configuredDataDirectory(programDir()), std::nullopt);
}

TEST_F(UserDirectories, AnInstalledProgramKeepsItsDataInTheUsersDirectory) {
    // From a build folder: "db" beside the program, as always.
    EXPECT_FALSE(isInstalledProgram(programDir()));
    EXPECT_EQ(findDataDirectory(programDir(), messenger), programDir() + "/db");

    // Installed, even in a directory it could write to: nothing is made beside it.
    fs::remove_all(programDir() + "/db");
    install();
    EXPECT_TRUE(isInstalledProgram(programDir()));
    EXPECT_EQ(findDataDirectory(programDir(), messenger), userData());
    EXPECT_TRUE(fs::is_directory(userData()));
    EXPECT_FALSE(fs::exists(programDir() + "/db"));

    // The user's cfg.dat still names another directory, and an unusable one is warned about.
    fs::create_directories(dir.file("woanders"));
    write(userConfig() + "/cfg.dat", "db-pfad: " + dir.file("woanders") + "\n");
    EXPECT_EQ(findDataDirectory(programDir(), messenger), dir.file("woanders"));
    write(userConfig() + "/cfg.dat", "db-pfad: " + dir.file("fehlt") + "\n");
    EXPECT_EQ(findDataDirectory(programDir(), messenger), userData());
    EXPECT_EQ(messenger.texts(),
              std::vector<std::string>{"Fehler bein schreiben im das Verzeichnis: " + dir.file("fehlt")});
}
