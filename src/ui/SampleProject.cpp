#include "ui/SampleProject.h"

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

bool hasProjects(CDb& db) {
    std::vector<CBaumassnahme> projects;
    return !db.list(store::ListQuery{}, projects) || !projects.empty();
}

} // namespace

std::optional<std::string> sampleProjectFile(const std::string& programDir) {
    const fs::path program(programDir);
    for (const fs::path& dir : {program / "examples", program / ".." / "share" / "tessarin" / "examples",
                                fs::path(TESSARIN_EXAMPLES_DIR)}) {
        std::error_code error;
        if (fs::is_regular_file(dir / kSampleProjectFile, error))
            return (dir / kSampleProjectFile).string();
    }
    return std::nullopt;
}

bool offerSampleProject(TessarinRun& run, Messenger& messenger, const std::string& file) {
    CDb& db = run.db();
    if (hasProjects(db) || messenger.ask(Question::LoadSampleProject, kSampleQuestion, Buttons::YesNo,
                                         Icon::Question) != Answer::Yes)
        return false;
    CDatei exchangeFile(file);
    exchangeFile.read(); // a file that cannot be read is refused by the import with its message
    CancelOnConflict decider;
    const edx::ImportResult result = edx::importExchangeFile(db, messenger, decider, exchangeFile);
    if (result.outcome != edx::ImportOutcome::Imported)
        return false;
    // The sample becomes current as a project chosen in the list does, with its first work item.
    run.auswahl().baumassnahmeGewaehlt(result.projectId);
    return true;
}

} // namespace tessarin
