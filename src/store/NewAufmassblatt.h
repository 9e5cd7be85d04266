#pragma once

#include "core/model/AufmassblattDefaults.h"
#include "store/CDb.h"

namespace tessarin {

// A new sheet of the work item as it starts: the number behind the work item's highest sheet
// number, date 0, the work item's station range, the column codes without the layers the work
// item lacks, and the default place of sheets. False after a message when the work item's
// sheets cannot be read or the highest sheet number is taken.
bool newAufmassblatt(CDb& db, const CBauleistung& bauleistung, CAufmassblatt& aufmassblatt,
                     const Spaltencodes& codes = kStandardSpaltencodes);

// Narrows a new sheet to the stations no other sheet of the work item covers yet. When none are
// left the warning "Keine Stationsnummern mehr frei" is shown and the result is false.
bool newAufmassblattRange(CDb& db, const CBauleistung& bauleistung, CAufmassblatt& aufmassblatt);

} // namespace tessarin
