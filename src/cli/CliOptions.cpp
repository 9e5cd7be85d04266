#include "cli/CliOptions.h"

namespace tessarin::cli {

ParseResult parseGlobalOptions(const std::vector<std::string>& argv) {
    ParseResult result;
    GlobalOptions& options = result.options;
    size_t i = 0;
    for (; i < argv.size(); ++i) {
        const std::string& arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--data-dir") {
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
            break;
        }
    }
    if (i < argv.size()) {
        options.command = argv[i];
        options.args.assign(argv.begin() + static_cast<long>(i) + 1, argv.end());
    } else if (!options.help) {
        result.usageError = "Kein Befehl angegeben";
    }
    return result;
}

} // namespace tessarin::cli
