#pragma once

#include "ui/CMainFrame.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarin {

class SingleInstance;

// The command line of the window program.
struct ProgramOptions {
    std::optional<std::string> dataDir; // --data-dir DIR: instead of cfg.dat and "db"
    std::vector<std::string> files;     // exchange files to import, as given
    bool help = false;
    std::string error; // the argument that does not fit
};

ProgramOptions parseProgramOptions(const std::vector<std::string>& args);

// The directory a start would work on, found without touching anything: the one given, the one
// cfg.dat names, else "db" beside the program (the per-user data directory for an installed one). The
// single-instance check keys on it before the run looks for a writable directory and takes its lock.
std::string intendedDataDirectory(const ProgramOptions& options, const std::string& programDir);

// Lets later starts bring the frame to the front and hand it exchange files to import.
void verbindeSpaetereStarts(SingleInstance& instance, CMainFrame& frame);

// One run of the window program from start to end; the exit code. A start that fails shows its
// message and ends with 1; a second start on the same data directory hands over to the first and
// ends with 0.
int runTessarin(int argc, char** argv, const ViewFactories& views = {});

} // namespace tessarin
