#pragma once

#include "store/CDb.h"

namespace tessarin {

// Deletes a sheet as one piece of work: its measurement rows together with the measuring points
// they stand for (the points of the work item with the same running numbers), the sheet record,
// and the gap in the sheet numbers, by lowering the number of every later sheet of the work item
// by one. Either all of it happens and the database is marked as changed, or nothing does: a
// store failure is shown with the store's message and the database is as it was.
//
// False also when no sheet has this identifier (nothing is shown then).
bool deleteAufmassblatt(CDb& db, int32_t aufmassblattId);

} // namespace tessarin
