#pragma once

#include "store/CDb.h"

#include <cstdint>
#include <string>

namespace tessarin::test {

// The sample project of examples/: a road reconstruction with a carriageway lot (surface,
// binder and base course, named objects, a billing area, deduction prices and areas) and a
// cycle-path lot with a combined base and surface course only. Some points fall below the
// limits, so compensation and deduction have work to do. Stored into a new database; the
// result is the project's identifier, -1 when something could not be stored.
int32_t buildBeispielprojekt(CDb& db);

// Where the sample lives in the source tree.
std::string beispielprojektPath();

} // namespace tessarin::test
