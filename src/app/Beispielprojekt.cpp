#include "app/Beispielprojekt.h"

#include "app/TessarinRun.h"
#include "exchange/EdxImport.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace tessarin {

namespace {

// An empty database has no project of the same name; should one appear after all, the sample
// is not worth a question.
class CancelOnConflict : public edx::NameConflictDecider {
public:
    edx::NameConflictDecision decide(const std::string&) override { return {}; }
};

bool hatBaumassnahmen(CDb& db) {
    std::vector<CBaumassnahme> baumassnahmen;
    return !db.list(store::ListQuery{}, baumassnahmen) || !baumassnahmen.empty();
}

} // namespace

std::optional<std::string> beispielprojektDatei(const std::string& programDir) {
    const fs::path program(programDir);
    for (const fs::path& dir : {program / "examples", program / ".." / "share" / "tessarin" / "examples",
                                fs::path(TESSARIN_EXAMPLES_DIR)}) {
        std::error_code error;
        if (fs::is_regular_file(dir / kBeispielprojektDatei, error))
            return (dir / kBeispielprojektDatei).string();
    }
    return std::nullopt;
}

bool beispielprojektAnbieten(TessarinRun& run, Messenger& messenger, const std::string& file) {
    CDb& db = run.db();
    if (hatBaumassnahmen(db) || messenger.ask(Question::LoadBeispielprojekt, kBeispielprojektFrage,
                                              Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    CDatei exchangeFile(file);
    exchangeFile.read(); // a file that cannot be read is refused by the import with its message
    CancelOnConflict decider;
    const edx::ImportResult result = edx::importExchangeFile(db, messenger, decider, exchangeFile);
    if (result.outcome != edx::ImportOutcome::Imported)
        return false;
    // The sample becomes current as a project chosen in the list does, with its first work item.
    run.auswahl().baumassnahmeGewaehlt(result.baumassnahmeId);
    return true;
}

} // namespace tessarin
