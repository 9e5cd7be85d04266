#pragma once

#include "exchange/MitDatei.h"
#include "store/CDb.h"

#include <optional>
#include <vector>

namespace tessarin {

struct MitImportErgebnis {
    std::vector<int32_t> blaetter; // identifiers of the new sheets, in the order made
    bool stationierungAngepasst = false;
};

// Makes one new sheet of the work item per place of the selected readings (all readings when
// none is selected), with a row per station and position letter, and widens the work item's
// station range to the readings (the work item is then saved and the user told). All of it is
// one piece of work: on any failure nothing is stored and `bauleistung` stays as it was.
std::optional<MitImportErgebnis> mitImportieren(CDb& db, CBauleistung& bauleistung, MitDatei& datei);

} // namespace tessarin
