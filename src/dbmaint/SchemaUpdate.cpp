#include "dbmaint/SchemaUpdate.h"

#include "dbmaint/SchemaPhase.h"

namespace tessarin {
namespace {

// The first Version row, which the run writes at its end; false when there is none or it
// cannot be written.
bool versionRow(UpdateContext& c, int64_t& rowid) {
    bool found = false;
    if (!c.forEachRow("SELECT rowid FROM Version ORDER BY rowid LIMIT 1", {},
                      [&](const store::Statement& row) {
                          rowid = row.columnInt(0);
                          found = true;
                      }))
        return false;
    return found && c.tryRun("UPDATE Version SET VersNr = VersNr WHERE rowid = ?", {rowid}).ok();
}

// The run itself; the caller sets the changed flag from its result.
UpdateResult update(CDb& db, int number, const UpdateProgress& progress) {
    UpdateContext context(db);
    Messenger& messenger = context.messenger();
    store::Transaction run(context.store());
    if (!run.status()) {
        db.fail(run.status());
        return UpdateResult::Error;
    }
    int64_t versionRowid = 0;
    bool ok = versionRow(context, versionRowid);
    if (!ok)
        messenger.message("Version konnte nicht aktualisiert werden!", Icon::Warning);

    PhaseResult schema = ok ? runSchemaPhase(context, number) : PhaseResult::Failed;
    if (schema == PhaseResult::Error)
        return UpdateResult::Error;
    std::optional<SchemaVersion> version;
    ok = schema == PhaseResult::Done && runDataPhase(context, number, progress, version);
    if (!ok) {
        messenger.message("Update fehlgeschlagen!", Icon::Warning);
        return UpdateResult::Failed;
    }
    if (version && !context.run("UPDATE Version SET VersNr = ?, Datum = ? WHERE rowid = ?",
                                {version->text, version->date, versionRowid}))
        return UpdateResult::Error;
    if (store::Status committed = run.commit(); !committed) {
        db.fail(committed);
        return UpdateResult::Error;
    }
    return UpdateResult::Updated;
}

} // namespace

UpdateResult runSchemaUpdate(CDb& db, int number, const UpdateProgress& progress) {
    // Steps that went through CDb mark the database as changed; a run that is rolled back
    // changed nothing.
    bool changedBefore = db.isChanged();
    UpdateResult result = update(db, number, progress);
    db.setChanged(changedBefore || result == UpdateResult::Updated);
    return result;
}

} // namespace tessarin
