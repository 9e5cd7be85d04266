/*
 * Locates the program's own directory and its configuration and data directories on a POSIX
 * system, following the XDG variables with home-relative fallbacks. findDataDirectory ties the
 * others together. It tries first the "db-pfad:" line of the cfg.dat that findConfigFile finds,
 * which must pass the probe file of canWriteInto. Next comes "db" beside the executable, unless
 * the program runs from an installed tree. Last comes the per-user data directory, which is
 * returned even when it cannot be made. Warnings reach the user through the Messenger passed in.
 */
#include "app/DataDirectory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

// Blanks here are space, tab and carriage return, so a line with Windows line endings loses its
// trailing "\r"; a line of nothing but blanks gives an empty string.
std::string trimBlanks(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to "/tmp", so the directories built on it are never
    // relative.
    return home && *home ? home : "/tmp";
}

} // namespace

std::string programDirectory() {
    std::error_code error;
    // On Linux this link names the running executable; where it cannot be read, the working
    // directory is used instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path().string() : exe.parent_path().string();
}

std::string userConfigDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(homeDirectory()) / ".config";
    return (base / "Tessarin").string();
}

std::optional<std::string> findConfigFile(const std::string& programDir, const std::string& name) {
    // The program directory is tried before the per-user one; an error while checking a candidate
    // just moves on to the next.
    for (const fs::path& dir : {fs::path(programDir), fs::path(userConfigDirectory())}) {
        std::error_code error;
        if (fs::is_regular_file(dir / name, error))
            return (dir / name).string();
    }
    return std::nullopt;
}

bool isInstalledProgram(const std::string& programDir) {
    std::error_code error;
    return fs::is_directory(fs::path(programDir) / ".." / "share" / "tessarin", error);
}

std::optional<std::string> configuredDataDirectory(const std::string& programDir) {
    const std::optional<std::string> file = findConfigFile(programDir, "cfg.dat");
    if (!file)
        return std::nullopt;
    std::ifstream in(*file);
    const std::string key = "db-pfad:";
    std::string line;
    while (std::getline(in, line)) {
        // rfind at position 0 matches the key only at the very start of a line, so an indented key
        // is ignored.
        if (line.rfind(key, 0) != 0)
            continue;
        std::string dir = trimBlanks(line.substr(key.size()));
        // Only one separator is removed: "D:\db\" becomes "D:\db", "/data//" becomes "/data/".
        if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
            dir.pop_back();
        return dir;
    }
    return std::nullopt;
}

bool canWriteInto(const std::string& dir, Messenger& messenger) {
    std::string probe = (fs::path(dir) / "a.txt").string();
    {
        std::ofstream out(probe, std::ios::trunc);
        // The flush is part of the test, so a full or read-only medium fails here rather than
        // unnoticed at close.
        if (!out || !(out << "Tessarin").flush())
            return false;
    }
    if (std::remove(probe.c_str()) != 0) {
        messenger.message("Datei kann nicht gelöscht werden!", Icon::Warning);
        return false;
    }
    return true;
}

std::string userDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(homeDirectory()) / ".local" / "share";
    return (base / "Tessarin").string();
}

std::string findDataDirectory(const std::string& programDir, Messenger& messenger) {
    if (std::optional<std::string> configured = configuredDataDirectory(programDir); configured) {
        // An empty configured path counts as unwritable and falls through to the defaults after
        // the warning.
        if (!configured->empty() && canWriteInto(*configured, messenger))
            return *configured;
        messenger.message("Fehler bein schreiben im das Verzeichnis: " + *configured, Icon::Warning);
    }
    std::error_code error;
    if (!isInstalledProgram(programDir)) {
        std::string beside = (fs::path(programDir) / "db").string();
        // A failure to create the directory sets error and skips the probe.
        fs::create_directories(beside, error);
        if (!error && canWriteInto(beside, messenger))
            return beside;
    }
    std::string user = userDataDirectory();
    // The result of creating the per-user directory is not checked; this path is returned in any
    // case.
    fs::create_directories(user, error);
    return user;
}

} // namespace tessarin
