/*
 * Parses the global options and answers --help and --version directly. Otherwise it finds the
 * named command in the command table and runs it with a CliContext built from the options, the two
 * streams, a messenger that writes to err and the CLI's profile file. The help text is the fixed
 * head, one synopsis per table entry and the fixed tail, so a command entered in the table appears
 * in the help without further changes.
 */
#include "cli/CliApp.h"

#include "cli/CliContext.h"
#include "cli/Json.h"
#include "core/model/Programmversion.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace tessarin::cli {
namespace {

const char* const kUsageHead =
    "Aufruf: tessarin-cli [--data-dir VERZ] [--json] [--use-old] BEFEHL [ARGUMENTE...]\n"
    "\n"
    "Tessarin ohne Fenster: Auswertungen, Importe, Exporte und Berichte als PDF.\n"
    "\n"
    "Globale Optionen:\n"
    "  --data-dir VERZ   Datenverzeichnis (sonst aus cfg.dat, dann \"db\" neben dem Programm)\n"
    "  --json            Ergebnis als ein JSON-Objekt auf stdout\n"
    "  --use-old         Stand der letzten Sicherung (old.mdb) öffnen, wenn Tessarin.mdb beschädigt ist\n"
    "  --help            diese Hilfe\n"
    "  --version         Programmname und Version\n"
    "\n"
    "Befehle:\n";

const char* const kUsageTail =
    "\n"
    "Umgebung:\n"
    "  TESSARIN_DB_PASSWORD       Datenbank-Kennwort (sonst das voreingestellte; am Terminal\n"
    "                             wird gefragt, wenn es nicht passt); bei restore das Kennwort\n"
    "                             der Datensicherung\n"
    "  TESSARIN_NEW_DB_PASSWORD   neues Kennwort für set-password\n"
    "\n"
    "Rückgabewerte: 0 erledigt, 1 fehlgeschlagen oder abgelehnt, 2 falscher Aufruf,\n"
    "               3 Datenverzeichnis von einem anderen Programm belegt\n";

// Only the first line of each synopsis gets the two-space indent; a multi-line synopsis carries
// the indentation of its later lines in its own text.
void printUsage(std::ostream& stream) {
    stream << kUsageHead;
    for (const Command& command : commands())
        stream << "  " << command.synopsis << '\n';
    stream << kUsageTail;
}

// Plain output is kProgrammKennung alone; JSON splits name and version into two keys.
void printVersion(std::ostream& stream, bool json) {
    if (!json) {
        stream << kProgrammKennung << '\n';
        return;
    }
    stream << "{\"name\": " << jsonString(kProgrammname) << ", \"version\": " << jsonString(kProgrammVersion)
           << "}\n";
}

// The CLI's own profile file, beside the window program's settings.
std::string cliProfilePath() {
    namespace fs = std::filesystem;
    // XDG_CONFIG_HOME wins when set and non-empty, else $HOME/.config, else /tmp/.config; e.g.
    // HOME=/home/u without XDG gives /home/u/.config/Tessarin/tessarin-cli.conf.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home && *home ? home : "/tmp") / ".config";
    return (base / "Tessarin" / "tessarin-cli.conf").string();
}

} // namespace

int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parseGlobalOptions(argv);
    // Help is checked before the usage error: "--help --bogus" sets help before the parser stops
    // at --bogus, so help still goes to out with exit 0.
    if (parsed.options.help) {
        printUsage(out);
        return kExitDone;
    }
    if (parsed.options.version) {
        printVersion(out, parsed.options.json);
        return kExitDone;
    }
    if (!parsed.usageError.empty()) {
        err << "Fehler: " << parsed.usageError << "\n\n";
        printUsage(err);
        return kExitUsage;
    }
    // Exact, case-sensitive name match; the first table entry with that name runs.
    for (const Command& command : commands()) {
        if (command.name != parsed.options.command)
            continue;
        CliMessenger messenger(err);
        // --use-old is turned into a standing Yes to the question about opening the old master,
        // asked later during the run's start.
        if (parsed.options.useOld)
            messenger.answerYesTo(Question::OpenOldMaster);
        // Messenger and profile are made only once a command matched and live until the command
        // returns.
        KeyValueProfile profile(cliProfilePath());
        CliContext context{parsed.options, out, err, messenger, profile};
        return command.run(context);
    }
    err << "Fehler: Unbekannter Befehl: " << parsed.options.command << "\n\n";
    printUsage(err);
    return kExitUsage;
}

} // namespace tessarin::cli
