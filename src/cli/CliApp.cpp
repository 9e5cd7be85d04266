#include "cli/CliApp.h"

#include "cli/CliOptions.h"

#include <ostream>

namespace tessarin::cli {
namespace {

const char* const kUsage =
    "Aufruf: tessarin-cli [--data-dir VERZ] [--json] BEFEHL [ARGUMENTE...]\n"
    "\n"
    "Tessarin ohne Fenster: Auswertungen, Importe, Exporte und Berichte als PDF.\n"
    "\n"
    "Globale Optionen:\n"
    "  --data-dir VERZ   Datenverzeichnis (sonst aus cfg.dat, dann \"db\" neben dem Programm)\n"
    "  --json            Ergebnis als ein JSON-Objekt auf stdout\n"
    "  --help            diese Hilfe\n"
    "\n"
    "Umgebung:\n"
    "  TESSARIN_DB_PASSWORD   Datenbank-Kennwort statt der Einstellung\n"
    "\n"
    "Rückgabewerte: 0 erledigt, 1 fehlgeschlagen oder abgelehnt, 2 falscher Aufruf,\n"
    "               3 Datenverzeichnis von einem anderen Programm belegt\n";

} // namespace

int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    ParseResult parsed = parseGlobalOptions(argv);
    if (parsed.options.help) {
        out << kUsage;
        return kExitDone;
    }
    if (!parsed.usageError.empty()) {
        err << "Fehler: " << parsed.usageError << "\n\n" << kUsage;
        return kExitUsage;
    }
    err << "Fehler: Unbekannter Befehl: " << parsed.options.command << "\n\n" << kUsage;
    return kExitUsage;
}

} // namespace tessarin::cli
