// The exchange-file import: the reading of fuzz_edx_reader, then the import into a fresh
// database. An import that does not succeed must leave no project behind.
#include "FuzzDatabase.h"
#include "Leser.h"

#include <cstdint>
#include <string_view>

using namespace tessarin;

namespace {

// A new database has no projects, so a conflict can only come from within the file itself;
// cancelling it is as good an answer as any.
class CancelDecider : public edx::NameConflictDecider {
public:
    edx::NameConflictDecision decide(const std::string&) override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FreshDatabase fresh;
    CDatei file;
    if (!fuzz::exchangeFileRead(fuzz::bytesOf(data, size), file))
        return 0;

    fresh.run([&](CDb& db) {
        CancelDecider decider;
        const edx::ImportResult result = edx::importExchangeFile(db, db.messenger(), decider, file);
        const size_t baumassnahmen = fuzz::countOf<CBaumassnahme>(db);
        if (result.outcome == edx::ImportOutcome::Imported) {
            fuzz::require(baumassnahmen == 1, "an import stores exactly one project");
            CBaumassnahme baumassnahme;
            baumassnahme.Baumassnahme_ID = result.baumassnahmeId;
            fuzz::require(db.read(baumassnahme), "the imported project can be read");
        } else {
            fuzz::require(baumassnahmen == 0, "a failed import stores no project");
            fuzz::require(fuzz::countOf<CBauleistung>(db) == 0, "a failed import stores no work item");
            fuzz::require(!db.isChanged(), "a failed import leaves the changed flag as it was");
        }
    });
    return 0;
}
