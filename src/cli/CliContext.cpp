/*
 * Implements the command context helpers, the shared run wrapper and the command table. withRun
 * drives one TessarinRun through start, work, optional save and close, and maps each stage to an
 * exit code. InUse gives 3, a failed start or failed work or save gives 1, and success gives 0.
 * Commands whose work needs the database call withRun; the rest work without a run.
 */
#include "cli/CliContext.h"

#include "app/DataDirectory.h"
#include "app/Kennwortspeicher.h"
#include "cli/Terminal.h"
#include "dbmaint/UpdateOnOpen.h"

#include <cstdlib>
#include <ostream>

namespace tessarin::cli {

// Computed anew on every call from the environment and the profile, so runOptions and the commands
// that call it directly see the same value.
std::string CliContext::password() const {
    return startKennwort(profile, nullptr, std::getenv("TESSARIN_DB_PASSWORD"));
}

RunOptions CliContext::runOptions() const {
    return RunOptions{programDirectory(), options.dataDir, password()};
}

int CliContext::usage(std::string_view text) const {
    err << "Fehler: " << text << '\n';
    return kExitUsage;
}

// The run shares the context's messenger, so every standing Yes set by a command's flags before
// this call applies to the run's questions.
int withRun(CliContext& context, bool changesData, const std::function<bool(TessarinRun&)>& work,
            VersionHook versionHook) {
    TessarinRun run(context.messenger, context.profile);
    // Only `upgrade` changes an older database; every other command stops at it.
    run.setVersionHook(versionHook ? std::move(versionHook) : refuseOutdated);
    // A password that does not fit is asked for where someone can type it, never in a pipe.
    if (inputIsTerminal())
        run.passwordPrompt = [&context](int) { return readSecretLine("Datenbank-Kennwort: ", context.err); };
    // When the start does not succeed, `work` is never called and nothing is saved or closed here.
    switch (run.start(context.runOptions())) {
    case StartResult::InUse:
        return kExitInUse;
    case StartResult::Failed:
        return kExitFailed;
    case StartResult::Started:
        break;
    }
    bool ok = work(run);
    // Save happens only when all three hold: the command changes data, the work succeeded and the
    // database reports a change. A failed save turns the result into exit 1.
    if (ok && changesData && run.db().isChanged())
        ok = run.save();
    // A reading command changed nothing of the user's; what the start itself added (the blank
    // quality-assurance number) comes again next time. A taken-over working copy still asks,
    // and the cautious answer keeps it for the next start.
    if (!changesData && !run.takenOver())
        run.db().setChanged(false);
    // When closing is cancelled the run is abandoned; the exit code still follows the work and
    // save result alone.
    if (run.close() == CloseResult::Cancelled)
        run.abandon();
    return ok ? kExitDone : kExitFailed;
}

// The table is static, so the returned span stays valid for the program's life. Its order is the
// order of the help text, and `name` must match the command word exactly.
std::span<const Command> commands() {
    static const Command table[] = {
        {"init", "init                      eine Stammdatenbank sicherstellen (neu anlegen, wenn sie fehlt)",
         runInit},
        {"create-db", "create-db PFAD            eine neue Datenbank unter PFAD anlegen", runCreateDb},
        {"list", "list                      alle Baumaßnahmen mit Bauleistungen und Aufmaßblättern", runList},
        {"import-edx",
         "import-edx DATEI [--rename NAME | --replace] [--fix-schema]\n"
         "                            Baumaßnahme aus einer Exportdatei (.edx) importieren\n"
         "  import-edx DATEI... | VERZ [--on-conflict rename|replace|skip] [--fix-schema]\n"
         "                            Sammelimport: mehrere Dateien oder alle .edx eines Ordners,\n"
         "                            jede für sich; Namenskonflikte ohne --on-conflict übersprungen",
         runImportEdx},
        {"export-edx",
         "export-edx BM_ID DATEI [--force]\n"
         "                            Baumaßnahme in eine Exportdatei (.edx) schreiben\n"
         "  export-edx --all VERZ [--force]\n"
         "                            jede Baumaßnahme in eine eigene Exportdatei im Ordner VERZ",
         runExportEdx},
        {"backup",
         "backup DATEI [--force]    Datensicherung: geprüfte, verschlüsselte Kopie des zuletzt\n"
         "                            gespeicherten Stands (ohne ungespeicherte Änderungen)",
         runBackup},
        {"restore",
         "restore DATEI [--yes]     Datensicherung zurückspielen: ohne --yes nur prüfen und den Plan\n"
         "                            zeigen; die bisherige Stammdatenbank bleibt als\n"
         "                            Tessarin.mdb.vor-JJJJ-MM-TT erhalten",
         runRestore},
        {"upgrade",
         "upgrade                   eine Datenbank älterer Version auf den aktuellen Stand bringen",
         runUpgrade},
        {"import-mit",
         "import-mit BL_ID DATEI [--place ORT]\n"
         "                            MIT-Messwerte als neue Aufmaßblätter (alle Orte oder einer)",
         runImportMit},
        {"import-d66",
         "import-d66 BL_ID DATEI... [--codes C1,...,C8]\n"
         "                            Nivellement als neues Aufmaßblatt (Codes der Ebenenliste)",
         runImportD66},
        {"evaluate",
         "evaluate BL_ID [--billing-area ID]\n"
         "                            Auswertung, Ausgleichs- und Abzugsberechnung einer Bauleistung",
         runEvaluate},
        {"csv",
         "csv BL_ID DATEI [--billing-area ID] [--force]\n"
         "                            Auswertung als Tabelle für Tabellenkalkulationen",
         runCsv},
        {"report",
         "report ART ID --pdf DATEI [--billing-area ID] [--without-header]\n"
         "       [--without-client-contractor] [--without-an] [--without-ag] [--mark-problems]\n"
         "                            Bericht als PDF: sheet BLATT_ID, sheets BL_ID, summary BL_ID,\n"
         "                            evaluation BL_ID, compensation BL_ID, deduction BL_ID,\n"
         "                            chart BL_ID (Schichtdicken entlang der Station)",
         runReport},
        {"set-password",
         "set-password              das Datenbank-Kennwort ändern (neu verschlüsseln); das neue\n"
         "                            Kennwort aus TESSARIN_NEW_DB_PASSWORD oder zweimal eingegeben",
         runSetPassword},
    };
    return table;
}

} // namespace tessarin::cli
