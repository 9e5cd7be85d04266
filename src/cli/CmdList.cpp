// list: every project with its work items and sheets.
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "core/model/NumberText.h"

#include <ostream>
#include <sstream>

namespace tessarin::cli {
namespace {

using store::ListQuery;

bool writeListing(CDb& db, bool json, std::ostream& out) {
    std::vector<CBaumassnahme> projects;
    if (!db.list(ListQuery{}.orderBy("Baumassnahme_ID"), projects))
        return false;
    std::ostringstream text;
    text << (json ? "{\"projects\": [" : "");
    for (size_t p = 0; p < projects.size(); ++p) {
        const CBaumassnahme& project = projects[p];
        std::vector<CBauleistung> workItems;
        if (!db.list(ListQuery::where("Baumassnahme_ID", project.Baumassnahme_ID).orderBy("Bauleistung_ID"),
                     workItems))
            return false;
        if (json)
            text << (p ? ", " : "") << "{\"id\": " << project.Baumassnahme_ID
                 << ", \"name\": " << jsonString(project.Name) << ", \"work_items\": [";
        else
            text << "Baumaßnahme " << project.Baumassnahme_ID << ": " << project.Name << '\n';
        for (size_t w = 0; w < workItems.size(); ++w) {
            const CBauleistung& workItem = workItems[w];
            std::vector<CAufmassblatt> sheets;
            if (!db.list(ListQuery::where("Bauleistung_ID", workItem.Bauleistung_ID).orderBy("LfdNr"),
                         sheets))
                return false;
            if (json)
                text << (w ? ", " : "") << "{\"id\": " << workItem.Bauleistung_ID
                     << ", \"name\": " << jsonString(workItem.Name) << ", \"sheets\": [";
            else
                text << "  Bauleistung " << workItem.Bauleistung_ID << ": " << workItem.Name << '\n';
            for (size_t s = 0; s < sheets.size(); ++s) {
                const CAufmassblatt& sheet = sheets[s];
                std::string from = formatFixed(sheet.Station_Anfang, 3),
                            to = formatFixed(sheet.Station_Ende, 3);
                if (json)
                    text << (s ? ", " : "") << "{\"id\": " << sheet.Aufmassblatt_ID
                         << ", \"lfdnr\": " << sheet.LfdNr << ", \"station_from\": " << from
                         << ", \"station_to\": " << to << "}";
                else
                    text << "    Aufmaßblatt " << sheet.Aufmassblatt_ID << " (Nr. " << sheet.LfdNr
                         << "): " << from << " - " << to << '\n';
            }
            text << (json ? "]}" : "");
        }
        text << (json ? "]}" : "");
    }
    if (json)
        text << "]}\n";
    else if (projects.empty())
        text << "Keine Baumaßnahmen.\n";
    out << text.str();
    return true;
}

} // namespace

int runList(CliContext& context) {
    if (!context.options.args.empty())
        return context.usage("list erwartet keine Argumente");
    return withRun(context, false, [&](TessarinRun& run) {
        return writeListing(run.db(), context.options.json, context.out);
    });
}

} // namespace tessarin::cli
