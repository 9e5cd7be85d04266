/*
 * Implements the fault tests' helpers: an SQLite integrity check of a run's open database, and an
 * import of the sample exchange file into it with a decider that cancels on a name conflict.
 */
#include "FaultFixture.h"

namespace tessarin::test {

std::string integrityOf(CDb& db) {
    store::Statement check;
    store::Status status = db.database().prepare("PRAGMA integrity_check", check);
    if (!status || !check.step(status, "Check"))
        return "not checked: " + (status ? std::string() : status.error().text());
    return std::string(check.columnText(0));
}

edx::ImportResult importSample(TessarinRun& run, Messenger& messenger) {
    CDatei file(kBeispielprojekt);
    EXPECT_TRUE(file.read());
    CancelDecider decider;
    return edx::importExchangeFile(run.db(), messenger, decider, file);
}

} // namespace tessarin::test
