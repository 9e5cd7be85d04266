#pragma once

#include "dbmaint/DataPhase.h"

namespace tessarin {

class CDb;

enum class UpdateResult {
    Updated, // every phase ran; the version row names the version reached
    Failed,  // "Update fehlgeschlagen!" was shown; the database is as it was
    Error,   // a store failure was shown; the database is as it was and must not be used
};

// Brings a database of version `number` (10 to 39, as the version check read it) to the
// current schema: the schema phase, the data phase with its labels going to `progress`, and
// the new version text and date in the first Version row. The whole run is one transaction,
// so a run that does not get through leaves the database exactly as it was, ready to be
// updated again. An update that got through counts as a change of the database.
UpdateResult runSchemaUpdate(CDb& db, int number, const UpdateProgress& progress);

} // namespace tessarin
