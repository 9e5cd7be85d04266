#pragma once

#include "core/messenger/Messenger.h"

#include <optional>
#include <string>

namespace tessarin {

// Directory of the running executable; "cfg.dat" and the logo bitmaps live there.
std::string programDirectory();

// $XDG_CONFIG_HOME/Tessarin, or ~/.config/Tessarin: where an installed program, whose own
// directory belongs to the system, finds "cfg.dat", "Logo.bmp" and "Logor.bmp".
std::string userConfigDirectory();

// The file `name` beside the program, else the one in the per-user configuration directory;
// none when neither exists.
std::optional<std::string> findConfigFile(const std::string& programDir, const std::string& name);

// True for a program that runs from an installed tree, one with "../share/tessarin" beside its
// directory: such a program never makes its data directory beside itself.
bool isInstalledProgram(const std::string& programDir);

// The directory that the line "db-pfad:" of "cfg.dat" (as findConfigFile finds it) names: the
// rest of the first such line, trimmed of blanks, with one trailing backslash or slash removed.
// None without such a line.
std::optional<std::string> configuredDataDirectory(const std::string& programDir);

// True when a file can be written into and removed from `dir` ("a.txt", as the program always
// tested). A file that stays behind is reported with "Datei kann nicht gelöscht werden!".
bool canWriteInto(const std::string& dir, Messenger& messenger);

// The data directory of a run: the one cfg.dat names when it can be written (otherwise the
// warning and the default), else "db" beside the program, else the per-user data directory:
// always for an installed program, and for one whose own directory is read-only.
std::string findDataDirectory(const std::string& programDir, Messenger& messenger);

// $XDG_DATA_HOME/Tessarin, or ~/.local/share/Tessarin.
std::string userDataDirectory();

} // namespace tessarin
