// import-edx with many files or a folder, and export-edx --all: moving a whole laboratory's
// projects in and out in one run.
#include "app/Gesamtexport.h"
#include "app/Sammelimport.h"
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "cli/Seitenanzeige.h"
#include "cli/Terminal.h"

#include <algorithm>
#include <ostream>

namespace tessarin::cli {
namespace {

// Gives the English result word for JSON. Abgelehnt, and any value not listed, becomes "refused".
const char* ergebnisWort(Importergebnis ergebnis) {
    switch (ergebnis) {
    case Importergebnis::Importiert:
        return "imported";
    case Importergebnis::Umbenannt:
        return "renamed";
    case Importergebnis::Ersetzt:
        return "replaced";
    case Importergebnis::Uebersprungen:
        return "skipped";
    case Importergebnis::Abgelehnt:
        break;
    }
    return "refused";
}

// Gives the German word for the text summary, with the same fallback "abgelehnt".
const char* ergebnisText(Importergebnis ergebnis) {
    switch (ergebnis) {
    case Importergebnis::Importiert:
        return "importiert";
    case Importergebnis::Umbenannt:
        return "umbenannt";
    case Importergebnis::Ersetzt:
        return "ersetzt";
    case Importergebnis::Uebersprungen:
        return "übersprungen";
    case Importergebnis::Abgelehnt:
        break;
    }
    return "abgelehnt";
}

// A message of several lines on one line of the summary.
std::string einzeilig(std::string text) {
    // Newlines become spaces, so each file keeps to one summary line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Maps the --on-conflict word. Any other word gives no choice, and the caller then shows the usage
// text.
std::optional<Konfliktwahl> konfliktwahl(const std::string& wort) {
    if (wort == "rename")
        return Konfliktwahl::Umbenennen;
    if (wort == "replace")
        return Konfliktwahl::Ersetzen;
    if (wort == "skip")
        return Konfliktwahl::Ueberspringen;
    return std::nullopt;
}

// Every file gets a path and a result. project_id, name and reason appear only when they are set.
void jsonBilanz(std::ostream& out, const Sammelbilanz& bilanz) {
    out << "{\"files\": [";
    for (size_t i = 0; i < bilanz.dateien.size(); ++i) {
        const Dateiergebnis& d = bilanz.dateien[i];
        out << (i ? ", " : "") << "{\"path\": " << jsonString(d.pfad) << ", \"result\": \""
            << ergebnisWort(d.ergebnis) << '"';
        if (d.baumassnahmeId != kNoId)
            out << ", \"project_id\": " << d.baumassnahmeId;
        if (!d.name.empty())
            out << ", \"name\": " << jsonString(d.name);
        if (!d.grund.empty())
            out << ", \"reason\": " << jsonString(d.grund);
        out << '}';
    }
    out << "]}\n";
}

void textBilanz(std::ostream& out, const Sammelbilanz& bilanz) {
    for (const Dateiergebnis& d : bilanz.dateien) {
        out << ergebnisText(d.ergebnis) << ": " << d.pfad;
        if (d.baumassnahmeId != kNoId)
            out << " -> Baumaßnahme " << d.baumassnahmeId << " '" << d.name << "'";
        if (!d.grund.empty())
            out << ": " << einzeilig(d.grund);
        out << '\n';
    }
    // A total line from bilanzText follows the file lines.
    out << bilanzText(bilanz) << '\n';
}

} // namespace

// The arguments arrive already parsed. A folder or a list of files is expanded into .edx files,
// and an empty result fails before the database is opened.
int runSammelimport(CliContext& context, const CommandArguments& args) {
    const std::optional<std::string> wahlWort = args.value("--on-conflict");
    const std::optional<Konfliktwahl> wahl = wahlWort ? konfliktwahl(*wahlWort) : std::nullopt;
    if (args.positional.empty() || (wahlWort && !wahl))
        return context.usage("import-edx DATEI... | VERZ [--on-conflict rename|replace|skip] [--fix-schema]");
    const std::vector<std::string> dateien = austauschdateien(args.positional);
    if (dateien.empty()) {
        context.messenger.message(
            "Im Ordner " + args.positional.front() + " gibt es keine Exportdatei (.edx).", Icon::Error);
        return kExitFailed;
    }

    Sammelbilanz bilanz;
    int code = withRun(context, true, [&](TessarinRun& run) {
        Sammelimport sammelimport(run.db(), context.messenger);
        // Without --on-conflict, the handler of Sammelimport is left as it is. With it, every
        // conflict gets the same choice without asking.
        if (wahl)
            sammelimport.konflikt = [&](const std::string&, const std::string&) {
                return Konfliktantwort{*wahl, {}, true};
            };
        Seitenanzeige anzeige(context.err, errorIsTerminal(context.err), std::chrono::steady_clock::now,
                              "Datei");
        // The file counter is shown as page-style progress, and the counts are narrowed to int for
        // the display.
        sammelimport.fortschritt = [&](size_t nummer, size_t anzahl, const std::string&) {
            return anzeige(static_cast<int>(nummer), static_cast<int>(anzahl));
        };
        // Returning true even when files were refused keeps the files that were stored.
        bilanz = sammelimport.importieren(dateien);
        // What is stored is saved, whatever became of the other files.
        return true;
    });
    if (code != kExitDone)
        return code;
    // Warnings and refusals are reported only after the run, once for each file and in file order.
    for (const Dateiergebnis& d : bilanz.dateien) {
        for (const std::string& hinweis : d.hinweise)
            context.messenger.message(d.pfad + ": " + hinweis, Icon::Warning);
        if (d.ergebnis == Importergebnis::Abgelehnt)
            context.messenger.message(d.pfad + ": " + d.grund, Icon::Error);
    }
    if (context.options.json)
        jsonBilanz(context.out, bilanz);
    else
        textBilanz(context.out, bilanz);
    // One refused file makes the exit code a failure, even though the other files stay imported.
    return bilanz.anzahl(Importergebnis::Abgelehnt) ? kExitFailed : kExitDone;
}

int runGesamtexport(CliContext& context, const CommandArguments& args) {
    // Exactly one positional argument, the target folder, is required.
    if (args.positional.size() != 1)
        return context.usage("export-edx --all VERZ [--force]");
    if (args.has("--force"))
        context.messenger.answerYesTo(Question::OverwriteFile);
    std::vector<Exportdatei> geschrieben;
    int code = withRun(context, false, [&](TessarinRun& run) {
        // The export fills geschrieben with each file it wrote, and only these files are listed
        // afterwards.
        return alleBaumassnahmenExportieren(run.db(), context.messenger, args.positional[0], geschrieben);
    });
    if (code != kExitDone)
        return code;
    if (context.options.json) {
        context.out << "{\"files\": [";
        for (size_t i = 0; i < geschrieben.size(); ++i)
            context.out << (i ? ", " : "") << "{\"project_id\": " << geschrieben[i].baumassnahmeId
                        << ", \"path\": " << jsonString(geschrieben[i].pfad) << '}';
        context.out << "]}\n";
    } else {
        for (const Exportdatei& datei : geschrieben)
            context.out << "Exportiert: " << datei.pfad << '\n';
    }
    return kExitDone;
}

} // namespace tessarin::cli
