// init and create-db: making sure there is a database to work on.
#include "cli/CliContext.h"
#include "cli/Json.h"
#include "dbmaint/NewDatabase.h"

#include <filesystem>
#include <ostream>

namespace tessarin::cli {

// The run is started with changesData true, so a master created during its start is saved before
// close.
int runInit(CliContext& context) {
    if (!context.options.args.empty())
        return context.usage("init erwartet keine Argumente");
    bool created = false;
    std::string master;
    int code = withRun(context, true, [&](TessarinRun& run) {
        master = run.masterPath();
        // A master made at this start has only ever been opened by this run.
        created = !run.takenOver() && run.db().isChanged();
        return true;
    });
    // Start and work failures pass their exit codes straight through without printing a result.
    if (code != kExitDone)
        return code;
    if (context.options.json)
        context.out << "{\"master\": " << jsonString(master)
                    << ", \"created\": " << (created ? "true" : "false") << "}\n";
    else
        context.out << (created ? "Neue Stammdatenbank: " : "Stammdatenbank: ") << master << '\n';
    return kExitDone;
}

int runCreateDb(CliContext& context) {
    if (context.options.args.size() != 1)
        return context.usage("create-db erwartet einen Pfad");
    const std::string& path = context.options.args[0];
    // create-db needs no run on the data directory; it writes the new file directly with the
    // current password.
    store::Status status = createDatabase(path, context.password());
    if (!status) {
        // "cannot open" on a path that already exists is reported as an existing file; any other
        // error shows the store's own text.
        context.messenger.message(status.error().code == store::kStoreCantOpen &&
                                          std::filesystem::exists(path)
                                      ? "Die Datei " + path + " existiert bereits."
                                      : status.error().text(),
                                  Icon::Error);
        return kExitFailed;
    }
    if (context.options.json)
        context.out << "{\"path\": " << jsonString(path) << "}\n";
    else
        context.out << "Neue Datenbank: " << path << '\n';
    return kExitDone;
}

} // namespace tessarin::cli
