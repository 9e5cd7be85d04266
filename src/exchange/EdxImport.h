#pragma once

#include "core/messenger/Messenger.h"
#include "exchange/CDatei.h"
#include "store/CDb.h"

#include <cstdint>
#include <string>

namespace tessarin::edx {

// What the user decides when a stored project has the name of the project to be imported.
struct NameConflictDecision {
    enum class Kind { Rename, Replace, Cancel };
    Kind kind = Kind::Cancel;
    std::string newName; // the name to import under, for Rename
};

// Asks the user about a name conflict. The window layer shows the conflict and rename dialogs,
// the CLI answers from its flags, tests from a script.
class NameConflictDecider {
public:
    virtual ~NameConflictDecider() = default;
    // `name` is the name under which the project would be imported; a stored project has it.
    virtual NameConflictDecision decide(const std::string& name) = 0;
};

// The check of the import dialog: the file holds the project's begin line and the line after
// it has exactly the fields of a project line.
bool isExchangeFile(const CDatei& file);

// The text the import dialog shows for a file: name, client, contractor and remarks of the
// project, or the warning that the file is no exchange file.
std::string importPreview(const CDatei& file);

enum class ImportOutcome { Imported, Refused, Cancelled, Failed };

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::Failed;
    int32_t baumassnahmeId = kNoId;
};

// Imports the project of an exchange file (its lines already read) into the open database as a
// new project. Everything happens in one transaction: a refused file, a cancelled name conflict
// or a failure while storing leaves the database (and its changed flag) as it was, reference
// entries and a replaced project included. Only points that cannot be stored are reported and
// left out while the rest of the project is stored.
ImportResult importExchangeFile(CDb& db, Messenger& messenger, NameConflictDecider& decider, CDatei& file);

} // namespace tessarin::edx
