#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/stations/StationText.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// The objects of a work item must cover its station range without a gap or an overlap: the
// first starts at the work item's start, the last ends at its end, and each starts where the one
// before it ends (kilometres) or on the next profile number. The first fault in list order gives
// the warning the user is shown; none for a work item without objects or one whose objects fit.
// Stations are compared in whole metres, the precision in which they are entered.
std::optional<std::string> objektfolgeFehler(const std::vector<CBLObjekt>& objekte, double anfang,
                                             double ende, StationForm form);

} // namespace tessarin
