// backup and restore: a copy of the saved data kept elsewhere, and bringing it back.
#include "app/DataDirectory.h"
#include "app/Rueckspielen.h"
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "cli/Terminal.h"

#include <ctime>
#include <ostream>

namespace tessarin::cli {

int runBackup(CliContext& context) {
    // backup takes a single path and --force; anything else, including an unknown option, is a
    // usage error.
    const CommandArguments args = parseCommandArguments(context.options.args, {}, {"--force"});
    if (!args.error.empty() || args.positional.size() != 1)
        return context.usage("backup DATEI [--force]");
    const std::string& ziel = args.positional[0];
    // --force becomes a standing Yes to overwriting an existing target file.
    if (args.has("--force"))
        context.messenger.answerYesTo(Question::OverwriteFile);
    std::optional<uint64_t> bytes;
    // The run is read-only (changesData false), and the work succeeds only when the backup reports
    // a byte count.
    int code = withRun(context, false, [&](TessarinRun& run) {
        bytes = run.schreibeDatensicherung(ziel);
        return bytes.has_value();
    });
    // Reaching here with kExitDone means the work returned true, so `bytes` holds a value.
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"path\": " << jsonString(ziel) << ", \"bytes\": " << *bytes << "}\n";
    else
        context.out << "Datensicherung: " << ziel << " (" << *bytes << " Bytes)\n";
    return kExitDone;
}

// Restoring needs no run on the current master: it may be the master that is damaged, or its
// password that is lost, which is why the backup is brought back.
int runRestore(CliContext& context) {
    const CommandArguments args = parseCommandArguments(context.options.args, {}, {"--yes"});
    if (!args.error.empty() || args.positional.size() != 1)
        return context.usage("restore DATEI [--yes]");
    // Without --data-dir the data directory is looked up from the program directory, as a run
    // would, but no run is started.
    const std::string verzeichnis = context.options.dataDir
                                        ? *context.options.dataDir
                                        : findDataDirectory(programDirectory(), context.messenger);
    Kennwortfrage nachfragen;
    // Without a terminal no prompt is set, so a backup whose password differs from the current one
    // cannot be opened in a pipe.
    if (inputIsTerminal())
        nachfragen = [&context](int) { return readSecretLine("Kennwort der Datensicherung: ", context.err); };
    // The current password is the only candidate offered; the current time is passed along with
    // it.
    const std::optional<Rueckspielplan> plan =
        pruefeRueckspielen(verzeichnis, args.positional[0], {context.password()}, nachfragen,
                           context.messenger, std::time(nullptr));
    // The reason for an unusable plan has already gone to the messenger.
    if (!plan)
        return kExitFailed;
    // Without --yes the plan is only checked and printed; nothing on disk changes.
    const bool ausfuehren = args.has("--yes");
    if (ausfuehren) {
        switch (spieleZurueck(*plan, context.messenger)) {
        case Rueckspielergebnis::Erledigt:
            // When the restored database's password differs from the current one, the user is told
            // it now applies.
            if (plan->kennwort != context.password())
                context.messenger.message(
                    "Die zurückgespielte Datenbank hat ihr eigenes Kennwort; es gilt von "
                    "nun an (TESSARIN_DB_PASSWORD).",
                    Icon::Information);
            break;
        // Belegt maps to exit 3, like a data directory held at the start of a run.
        case Rueckspielergebnis::Belegt:
            return kExitInUse;
        case Rueckspielergebnis::Fehlgeschlagen:
            return kExitFailed;
        }
    }
    if (context.options.json) {
        // "kept" is JSON null when the plan keeps no earlier master.
        context.out << "{\"master\": " << jsonString(plan->stamm)
                    << ", \"kept\": " << (plan->behalten.empty() ? "null" : jsonString(plan->behalten))
                    << ", \"restored\": " << (ausfuehren ? "true" : "false") << "}\n";
        return kExitDone;
    }
    context.out << (ausfuehren ? "Zurückgespielt: " : "Geprüft: ") << plan->datei << '\n'
                << (ausfuehren ? "Stammdatenbank: " : "wird Stammdatenbank: ") << plan->stamm << '\n';
    if (!plan->behalten.empty())
        context.out << (ausfuehren ? "Bisherige Stammdatenbank: " : "bisherige Stammdatenbank bleibt als: ")
                    << plan->behalten << '\n';
    if (!plan->altBehalten.empty())
        context.out << (ausfuehren ? "Bisherige old.mdb: " : "bisherige old.mdb bleibt als: ")
                    << plan->altBehalten << '\n';
    if (!ausfuehren)
        context.out << "Mit --yes wird die Datensicherung zurückgespielt.\n";
    return kExitDone;
}

} // namespace tessarin::cli
