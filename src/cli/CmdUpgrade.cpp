// upgrade: bringing a database of an older program version to the current schema.
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "dbmaint/NewDatabase.h"
#include "dbmaint/UpdateOnOpen.h"

#include <ostream>

namespace tessarin::cli {
namespace {

// Gives the VersNr of the first row of the version table. If the list fails or the table is empty,
// the result is an empty string.
std::string storedVersion(CDb& db) {
    std::vector<CVersion> rows;
    return db.list(store::ListQuery{}, rows) && !rows.empty() ? rows.front().VersNr : std::string();
}

} // namespace

int runUpgrade(CliContext& context) {
    if (!context.options.args.empty())
        return context.usage("upgrade erwartet keine Argumente");
    // The update's question is what this command is for.
    context.messenger.answerYesTo(Question::UpdateDatabase);
    std::string from, to;
    // withRun gets this as its fourth argument. It records the stored version before and after
    // updateOnOpen. Step labels are printed only in text mode, so JSON output stays one document.
    auto update = [&](CDb& db, Messenger& messenger) {
        from = storedVersion(db);
        bool usable = updateOnOpen(db, messenger, [&](const std::string& label) {
            if (!context.options.json)
                context.out << label << '\n';
        });
        to = storedVersion(db);
        return usable;
    };
    int code = withRun(
        context, true, [&](TessarinRun&) { return to == kCurrentVersion; }, update);
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"from\": " << jsonString(from) << ", \"to\": " << jsonString(to) << "}\n";
    else
        context.out << "Version " << from << " -> " << to << '\n';
    return kExitDone;
}

} // namespace tessarin::cli
