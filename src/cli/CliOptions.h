#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessarin::cli {

enum ExitCode : int {
    kExitDone = 0,
    kExitFailed = 1, // the operation failed or was refused; the message is on stderr
    kExitUsage = 2,
    kExitInUse = 3, // another running program holds the data directory
};

struct GlobalOptions {
    std::optional<std::string> dataDir;
    bool json = false;
    bool help = false;
    std::string command;
    std::vector<std::string> args;
};

struct ParseResult {
    GlobalOptions options;
    std::string usageError; // empty when the command line is well-formed
};

// Reads the global options that precede the command; everything after the command belongs to it.
ParseResult parseGlobalOptions(const std::vector<std::string>& argv);

} // namespace tessarin::cli
