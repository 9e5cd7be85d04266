#pragma once

#include "app/RunFixture.h"
#include "exchange/CDatei.h"
#include "exchange/EdxImport.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <fstream>
#include <iterator>
#include <string>

namespace tessarin::test {

inline const std::string kBeispielprojekt =
    std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";

// A project name conflict is never expected in these tests; one cancels the import.
class CancelDecider : public edx::NameConflictDecider {
public:
    edx::NameConflictDecision decide(const std::string&) override { return {}; }
};

// "ok" when SQLite finds the open database sound.
std::string integrityOf(CDb& db);

// Imports the sample project into the run's database.
edx::ImportResult importSample(TessarinRun& run, Messenger& messenger);

} // namespace tessarin::test
