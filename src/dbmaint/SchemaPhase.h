#pragma once

#include "dbmaint/UpdateContext.h"

namespace tessarin {

// How a phase of the update ended.
enum class PhaseResult {
    Done,   // go on
    Failed, // the run fails; what was done stays until the run is rolled back
    Error,  // a store failure that ends the whole update
};

// The schema phase for a database of version `number`: from the entry for that version on,
// every entry adds its fields and tables. A failing entry before 16 fails the run; from entry
// 17 on a failing entry only ends the phase, so a database that already has some of the
// fields can still be brought up to date.
PhaseResult runSchemaPhase(UpdateContext& context, int number);

} // namespace tessarin
