// list: every project with its work items and sheets.
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "core/model/NumberText.h"
#include "core/stations/StationText.h"

#include <ostream>
#include <sstream>

namespace tessarin::cli {
namespace {

using store::ListQuery;

// writeListing lists projects, their work items and each item's sheets, all ordered by id or
// running number. Everything is built in a string stream first and written to out only after every
// query has succeeded, so a failed query leaves no partial listing behind.
bool writeListing(CDb& db, bool json, std::ostream& out) {
    std::vector<CBaumassnahme> baumassnahmen;
    if (!db.list(ListQuery{}.orderBy("Baumassnahme_ID"), baumassnahmen))
        return false;
    std::ostringstream text;
    // In JSON each nesting level opens an array here and closes it after its loop. Each element
    // after the first gets a ", " in front.
    text << (json ? "{\"projects\": [" : "");
    for (size_t p = 0; p < baumassnahmen.size(); ++p) {
        const CBaumassnahme& baumassnahme = baumassnahmen[p];
        std::vector<CBauleistung> bauleistungen;
        if (!db.list(
                ListQuery::where("Baumassnahme_ID", baumassnahme.Baumassnahme_ID).orderBy("Bauleistung_ID"),
                bauleistungen))
            return false;
        if (json)
            text << (p ? ", " : "") << "{\"id\": " << baumassnahme.Baumassnahme_ID
                 << ", \"name\": " << jsonString(baumassnahme.Name) << ", \"work_items\": [";
        else
            text << "Baumaßnahme " << baumassnahme.Baumassnahme_ID << ": " << baumassnahme.Name << '\n';
        for (size_t w = 0; w < bauleistungen.size(); ++w) {
            const CBauleistung& bauleistung = bauleistungen[w];
            std::vector<CAufmassblatt> aufmassblaetter;
            if (!db.list(ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID).orderBy("LfdNr"),
                         aufmassblaetter))
                return false;
            if (json)
                text << (w ? ", " : "") << "{\"id\": " << bauleistung.Bauleistung_ID
                     << ", \"name\": " << jsonString(bauleistung.Name) << ", \"sheets\": [";
            else
                text << "  Bauleistung " << bauleistung.Bauleistung_ID << ": " << bauleistung.Name << '\n';
            for (size_t s = 0; s < aufmassblaetter.size(); ++s) {
                const CAufmassblatt& aufmassblatt = aufmassblaetter[s];
                if (json)
                    text << (s ? ", " : "") << "{\"id\": " << aufmassblatt.Aufmassblatt_ID
                         << ", \"lfdnr\": " << aufmassblatt.LfdNr
                         << ", \"station_from\": " << formatFixed(aufmassblatt.Station_Anfang, 3)
                         << ", \"station_to\": " << formatFixed(aufmassblatt.Station_Ende, 3) << "}";
                else
                    // The stations as the work item writes them everywhere else.
                    text << "    Aufmaßblatt " << aufmassblatt.Aufmassblatt_ID << " (Nr. "
                         << aufmassblatt.LfdNr
                         << "): " << formatStation(aufmassblatt.Station_Anfang, stationFormOf(bauleistung))
                         << " - " << formatStation(aufmassblatt.Station_Ende, stationFormOf(bauleistung))
                         << '\n';
            }
            // This closes the sheets array and the work item object. The next "]}" closes the work
            // items array and the project.
            text << (json ? "]}" : "");
        }
        text << (json ? "]}" : "");
    }
    if (json)
        text << "]}\n";
    else if (baumassnahmen.empty())
        text << "Keine Baumaßnahmen.\n";
    out << text.str();
    return true;
}

} // namespace

int runList(CliContext& context) {
    // Any argument at all is refused.
    if (!context.options.args.empty())
        return context.usage("list erwartet keine Argumente");
    return withRun(context, false, [&](TessarinRun& run) {
        return writeListing(run.db(), context.options.json, context.out);
    });
}

} // namespace tessarin::cli
