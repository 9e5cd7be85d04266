/*
 * Parses the command line in two stages. parseGlobalOptions takes leading options up to the first
 * word without a dash, which becomes the command, and passes every later word to the command
 * untouched. parseCommandArguments splits those words into positional arguments and options by the
 * caller's lists of valued options and switches. wholeNumber checks numeric ids. Both parsers stop
 * at the first error and report it as text.
 */
#include "cli/CliOptions.h"

#include <algorithm>
#include <charconv>

namespace tessarin::cli {

ParseResult parseGlobalOptions(const std::vector<std::string>& argv) {
    ParseResult result;
    GlobalOptions& options = result.options;
    size_t i = 0;
    for (; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--use-old") {
            options.useOld = true;
        } else if (arg == "--data-dir") {
            // "--data-dir" as the last word has no value and ends parsing with an error.
            if (i + 1 >= argv.size()) {
                result.usageError = "--data-dir erwartet ein Verzeichnis";
                return result;
            }
            options.dataDir = argv[++i];
        } else if (arg.rfind("--data-dir=", 0) == 0) {
            options.dataDir = arg.substr(std::string("--data-dir=").size());
        } else if (arg.rfind("-", 0) == 0) {
            result.usageError = "Unbekannte Option: " + arg;
            return result;
        } else {
            // The first plain word ends the global options: in "list --json" the "--json" goes to
            // list's arguments, not to GlobalOptions::json.
            break;
        }
    }
    if (i < argv.size()) {
        options.command = argv[i];
        options.args.assign(argv.begin() + static_cast<long>(i) + 1, argv.end());
    } else if (!options.help && !options.version) {
        result.usageError = "Kein Befehl angegeben";
    }
    return result;
}

std::optional<std::string> CommandArguments::value(std::string_view option) const {
    const auto found = options.find(option);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

CommandArguments parseCommandArguments(const std::vector<std::string>& args,
                                       std::initializer_list<std::string_view> valued,
                                       std::initializer_list<std::string_view> switches) {
    CommandArguments result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a "--" prefix marks an option, so "-5" or "-x" is kept as a positional argument.
        if (arg.rfind("--", 0) != 0) {
            result.positional.push_back(arg);
        } else if (std::find(valued.begin(), valued.end(), arg) != valued.end()) {
            if (i + 1 >= args.size()) {
                result.error = arg + " erwartet einen Wert";
                return result;
            }
            // The next word is taken as the value whatever it looks like: "--rename --replace"
            // names the project "--replace".
            result.options[arg] = args[++i];
        } else if (std::find(switches.begin(), switches.end(), arg) != switches.end()) {
            result.options[arg] = "";
        } else {
            result.error = "Unbekannte Option: " + arg;
            return result;
        }
    }
    return result;
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    // from_chars accepts an optional minus and decimal digits only. The end check refuses trailing
    // text: "12a" gives nullopt, as does "99999999999", which is out of int range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace tessarin::cli
