#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
    bool useOld = false; // start on old.mdb when the master cannot be opened
    bool help = false;
    bool version = false;
    std::string command;
    std::vector<std::string> args;
};

struct ParseResult {
    GlobalOptions options;
    std::string usageError; // empty when the command line is well-formed
};

// Reads the global options that precede the command; everything after the command belongs to it.
ParseResult parseGlobalOptions(const std::vector<std::string>& argv);

// A command's own arguments: positional ones in order, options with their value ("" for a
// switch). `error` names the first argument that does not fit, empty when all do.
struct CommandArguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> options;
    std::string error;

    bool has(std::string_view option) const { return options.find(option) != options.end(); }
    std::optional<std::string> value(std::string_view option) const;
};

// `valued` names the options that take a value, `switches` those that stand alone; an option
// given twice keeps its last value.
CommandArguments parseCommandArguments(const std::vector<std::string>& args,
                                       std::initializer_list<std::string_view> valued,
                                       std::initializer_list<std::string_view> switches);

// An identifier or count given on the command line: a whole decimal number and nothing else.
std::optional<int> wholeNumber(std::string_view text);

} // namespace tessarin::cli
