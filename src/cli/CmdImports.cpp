// import-mit, import-d66 and csv: gauge and levelling files in, the spreadsheet table out.
#include "app/DbAuswertungsQuelle.h"
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "core/stations/LzaSchema.h"
#include "evaluation/Auswertungsstand.h"
#include "exchange/D66Import.h"
#include "exchange/MitImport.h"
#include "exchange/TabellenExport.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace tessarin::cli {
namespace {

// readFile reads the whole file in binary mode into one string. The comma expression copies the
// stream buffer first and then checks only the input stream's bad bit, so an empty file gives an
// empty string rather than an error. When the file cannot be opened or reading fails, the
// messenger gets the message and the result is empty.
std::optional<std::string> readFile(CliContext& context, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (file && (bytes << file.rdbuf(), !file.bad()))
        return std::move(bytes).str();
    context.messenger.message("Die Datei " + path + " kann nicht gelesen werden.", Icon::Error);
    return std::nullopt;
}

// The key is set before the read, so the database looks up exactly this id. The error is reported
// through the database's own messenger, not the command's.
bool readBauleistung(CDb& db, int32_t id, CBauleistung& bauleistung) {
    bauleistung.Bauleistung_ID = id;
    if (db.read(bauleistung))
        return true;
    db.messenger().message("Die Bauleistung " + std::to_string(id) + " gibt es nicht.", Icon::Error);
    return false;
}

// The text must hold comma-separated non-negative whole numbers, one for each slot of CImpIList;
// the usage text asks for eight. For example, "1,2,3" stops at the end of the text with count 3
// and is refused.
std::optional<CImpIList> parseCodes(const std::string& text) {
    CImpIList codes{};
    size_t count = 0, start = 0;
    while (count < codes.size()) {
        const size_t end = text.find(',', start);
        const auto code =
            wholeNumber(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
        // An empty piece, as in "1,,3", or a negative one refuses the whole list.
        if (!code || *code < 0)
            return std::nullopt;
        codes[count++] = *code;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Too few values leave count below the size of the list, which makes the whole list invalid.
    if (count != codes.size() || text.find(',', start) != std::string::npos)
        return std::nullopt;
    return codes;
}

} // namespace

// Exactly two positional arguments are required: the work item id and the file. Any other number
// of arguments shows the usage text.
int runImportMit(CliContext& context) {
    const CommandArguments args = parseCommandArguments(context.options.args, {"--place"}, {});
    if (!args.error.empty())
        return context.usage(args.error);
    const auto bauleistungId = args.positional.size() == 2 ? wholeNumber(args.positional[0]) : std::nullopt;
    if (!bauleistungId)
        return context.usage("import-mit erwartet BAULEISTUNGS_ID DATEI [--place ORT]");
    const auto bytes = readFile(context, args.positional[1]);
    if (!bytes)
        return kExitFailed;
    MitDatei file;
    file.lesen(*bytes);
    // --place is checked and applied only when the file is importable. Otherwise the option is
    // ignored, and the import itself deals with the file.
    if (const auto place = args.value("--place"); place && file.importierbar()) {
        const auto& places = file.orte();
        // A place must appear exactly as written in the file's list of places, or the command
        // fails before the database is opened.
        if (std::find(places.begin(), places.end(), *place) == places.end()) {
            context.messenger.message("Der Ort \"" + *place + "\" kommt in der Datei nicht vor.",
                                      Icon::Error);
            return kExitFailed;
        }
        file.ortWaehlen(*place);
    }

    MitImportErgebnis result;
    const int code = withRun(context, true, [&](TessarinRun& run) {
        CBauleistung bauleistung;
        if (!readBauleistung(run.db(), *bauleistungId, bauleistung))
            return false;
        // result is filled only when the import succeeds. The lambda's return value decides
        // whether withRun reports kExitDone.
        auto imported = mitImportieren(run.db(), bauleistung, file);
        if (imported)
            result = *imported;
        return imported.has_value();
    });
    if (code != kExitDone)
        return code;
    // The new sheet ids are joined with ", ". Sheets 12 and 13, for example, print as "12, 13" in
    // text and as [12, 13] in JSON.
    std::string ids;
    for (int32_t id : result.blaetter)
        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    if (context.options.json)
        context.out << "{\"sheets\": [" << ids
                    << "], \"station_range_changed\": " << (result.stationierungAngepasst ? "true" : "false")
                    << "}\n";
    else
        context.out << "Neue Aufmaßblätter: " << ids << '\n';
    return kExitDone;
}

int runImportD66(CliContext& context) {
    const CommandArguments args = parseCommandArguments(context.options.args, {"--codes"}, {});
    if (!args.error.empty())
        return context.usage(args.error);
    // At least two positional arguments are required: the work item id followed by one or more
    // files.
    const auto bauleistungId = args.positional.size() >= 2 ? wholeNumber(args.positional[0]) : std::nullopt;
    if (!bauleistungId)
        return context.usage("import-d66 erwartet BAULEISTUNGS_ID DATEI... [--codes C1,...,C8]");
    // The standard codes apply unless --codes is given. An invalid --codes value leaves codes
    // empty and shows the usage text.
    std::optional<CImpIList> codes = kStandardEbenencodes;
    if (const auto given = args.value("--codes"))
        codes = parseCodes(*given);
    if (!codes)
        return context.usage("--codes erwartet acht ganze Zahlen, durch Kommas getrennt");
    std::vector<std::string> files;
    // Every file is read before the database is opened. The first unreadable file ends the
    // command.
    for (size_t i = 1; i < args.positional.size(); ++i) {
        auto bytes = readFile(context, args.positional[i]);
        if (!bytes)
            return kExitFailed;
        files.push_back(std::move(*bytes));
    }

    int32_t aufmassblatt = kNoId;
    const int code = withRun(context, true, [&](TessarinRun& run) {
        CBauleistung bauleistung;
        if (!readBauleistung(run.db(), *bauleistungId, bauleistung))
            return false;
        CLZA schema;
        schema.LZA_ID = bauleistung.LZA_ID;
        // A missing schema row is treated like a schema that is not a levelling schema.
        if (!run.db().read(schema) || !isLevellingSchema(schema.LZA)) {
            context.messenger.message(
                "Ein Nivellement lässt sich nur in Bauleistungen mit einem der Lageschemata "
                "\"li ; re\", \"li ; mi ; re\", \"li ; mi1 ; mi2 ; re\", "
                "\"re1 ; re2 ; re3 ; re4\" oder \"li1 ; li2 ; li3 ; li4\" importieren.",
                Icon::Error);
            return false;
        }
        // The levels of layers the work item does not have are not offered.
        const CImpIList used = ebenencodesFuer(bauleistung, *codes);
        d66Liste elements;
        // The elements of all files are gathered into one list, prepared once and imported as a
        // single sheet.
        for (const std::string& bytes : files)
            d66Lesen(bytes, used, elements);
        auto imported =
            d66Importieren(run.db(), bauleistung, d66Aufbereiten(std::move(elements), used), used);
        if (imported)
            aufmassblatt = *imported;
        return imported.has_value();
    });
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"sheet\": " << aufmassblatt << "}\n";
    else
        context.out << "Neues Aufmaßblatt: " << aufmassblatt << '\n';
    return kExitDone;
}

int runCsv(CliContext& context) {
    const CommandArguments args =
        parseCommandArguments(context.options.args, {"--billing-area"}, {"--force"});
    if (!args.error.empty())
        return context.usage(args.error);
    const auto bauleistungId = args.positional.size() == 2 ? wholeNumber(args.positional[0]) : std::nullopt;
    // --billing-area is optional. When given, it must be a whole number, or the usage text is
    // shown.
    const auto abrechnungsbereichText = args.value("--billing-area");
    const auto abrechnungsbereich =
        abrechnungsbereichText ? wholeNumber(*abrechnungsbereichText) : std::nullopt;
    if (!bauleistungId || (abrechnungsbereichText && !abrechnungsbereich))
        return context.usage("csv erwartet BAULEISTUNGS_ID DATEI [--billing-area ID] [--force]");
    const std::string& path = args.positional[1];
    // With --force, the question about overwriting an existing file is answered yes ahead of time.
    if (args.has("--force"))
        context.messenger.answerYesTo(Question::OverwriteFile);

    const int code = withRun(context, false, [&](TessarinRun& run) {
        DbAuswertungsQuelle source(run.db());
        Auswertungsstand stand;
        if (!auswertungsstandBilden(source, context.messenger, *bauleistungId, abrechnungsbereich, stand,
                                    Auswertungsumfang::OhneAbzug))
            return false;
        // The evaluation is built without deductions, and its table is saved to the given path.
        return tabelleSpeichern(stand.auswertung, path, context.messenger);
    });
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"path\": " << jsonString(path) << "}\n";
    else
        context.out << "Tabelle: " << path << '\n';
    return kExitDone;
}

} // namespace tessarin::cli
