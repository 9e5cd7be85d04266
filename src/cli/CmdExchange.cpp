// import-edx and export-edx: whole projects to and from other installations.
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxImport.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace tessarin::cli {
namespace {

// The flags decide a name conflict once; a second conflict (the new name is taken as well)
// or one without a flag cancels the import, as the cautious answer does.
class FlagDecider : public edx::NameConflictDecider {
public:
    // A decider built with neither flag cancels at the first conflict; runImportEdx refuses a
    // rename together with replace before one is built.
    FlagDecider(Messenger& messenger, std::optional<std::string> rename, bool replace)
        : m_messenger(messenger), m_rename(std::move(rename)), m_replace(replace) {}

    // The first conflict takes --rename if given, else --replace. m_decided then blocks both, so
    // with --rename X, where X is also taken, the second call cancels.
    edx::NameConflictDecision decide(const std::string& name) override {
        using Kind = edx::NameConflictDecision::Kind;
        if (!m_decided && m_rename) {
            m_decided = true;
            return {Kind::Rename, *m_rename};
        }
        if (!m_decided && m_replace) {
            m_decided = true;
            return {Kind::Replace, {}};
        }
        m_messenger.message(
            "Namenskonflikt bei Import: Eine vorhandene Baumaßnahme hat den gleichen Namen wie die "
            "Baumaßnahme, die importiert werden soll ('" +
                name + "').\nDer Import wird abgebrochen.",
            Icon::Error);
        // The hint about the two flags is shown only when no flag was given at all.
        if (!m_decided)
            m_messenger.message(
                "Mit --rename NAME wird sie unter einem anderen Namen importiert, mit --replace "
                "ersetzt sie die vorhandene.",
                Icon::Information);
        return {Kind::Cancel, {}};
    }

private:
    Messenger& m_messenger;
    std::optional<std::string> m_rename;
    bool m_replace;
    bool m_decided = false;
};

} // namespace

int runImportEdx(CliContext& context) {
    const CommandArguments args = parseCommandArguments(context.options.args, {"--rename", "--on-conflict"},
                                                        {"--replace", "--fix-schema"});
    const std::optional<std::string> rename = args.value("--rename");
    const bool replace = args.has("--replace");
    // --fix-schema becomes a standing Yes to the schema-fix question asked during the import.
    if (args.has("--fix-schema"))
        context.messenger.answerYesTo(Question::FixPositionSchema);
    // The error_code overload keeps is_directory from throwing on a missing path; that path counts
    // as no folder and falls through to the single-file import.
    std::error_code notAFolder;
    // The batch import is used when no --rename or --replace is given and any of these holds:
    // --on-conflict is present, several paths are given, or the single path is a folder.
    if (args.error.empty() && !rename && !replace &&
        (args.has("--on-conflict") || args.positional.size() > 1 ||
         (args.positional.size() == 1 && std::filesystem::is_directory(args.positional[0], notAFolder))))
        return runSammelimport(context, args);
    // A single import needs exactly one file, at most one of --rename and --replace, and no
    // --on-conflict; e.g. --on-conflict together with --rename lands here.
    if (!args.error.empty() || args.positional.size() != 1 || (rename && replace) ||
        args.has("--on-conflict"))
        return context.usage(
            "import-edx DATEI [--rename NAME | --replace] [--fix-schema]\n"
            "       import-edx DATEI... | VERZ [--on-conflict rename|replace|skip] [--fix-schema]");
    const std::string& file = args.positional[0];

    // The decider is made outside the run so that its state covers every conflict the import
    // raises.
    FlagDecider decider(context.messenger, rename, replace);
    edx::ImportResult result;
    int code = withRun(context, true, [&](TessarinRun& run) {
        CDatei exchangeFile(file);
        exchangeFile.read(); // a file that cannot be read is refused like any other non-exchange file
        result = edx::importExchangeFile(run.db(), context.messenger, decider, exchangeFile);
        // Only an actual import counts as success; a cancelled conflict or refused file ends with
        // exit 1 and nothing saved.
        return result.outcome == edx::ImportOutcome::Imported;
    });
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"project_id\": " << result.baumassnahmeId << "}\n";
    else
        context.out << "Importierte Baumaßnahme: " << result.baumassnahmeId << '\n';
    return kExitDone;
}

int runExportEdx(CliContext& context) {
    const CommandArguments args = parseCommandArguments(context.options.args, {}, {"--force", "--all"});
    // --all is checked before the positional arguments, so the folder form never reaches the BM_ID
    // check below.
    if (args.has("--all"))
        return runGesamtexport(context, args);
    // Exactly two positional arguments are expected, id first and path second; any other count is
    // a usage error.
    const std::optional<int> baumassnahmeId =
        args.positional.size() == 2 ? wholeNumber(args.positional[0]) : std::nullopt;
    if (!args.error.empty() || !baumassnahmeId)
        return context.usage("export-edx BM_ID DATEI [--force]\n       export-edx --all VERZ [--force]");
    const std::string& path = args.positional[1];
    const bool force = args.has("--force");

    // --force becomes a standing Yes to overwriting an existing file.
    if (force)
        context.messenger.answerYesTo(Question::OverwriteFile);
    // The export only reads, so the run is started with changesData false and nothing is saved.
    int code = withRun(context, false, [&](TessarinRun& run) {
        return edx::exportBaumassnahme(run.db(), context.messenger, *baumassnahmeId, path) ==
               edx::ExportResult::Written;
    });
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"path\": " << jsonString(path) << "}\n";
    else
        context.out << "Exportiert: " << path << '\n';
    return kExitDone;
}

} // namespace tessarin::cli
