#pragma once

#include "core/model/BauleistungRecords.h"

#include <string>
#include <vector>

namespace tessarin {

class Messenger;

// The station texts of the work item dialog that a change of the station format throws away.
struct BauleistungStationTexts {
    std::string anfang;
    std::string ende;
    std::string abstand;
};

enum class StationFormatChange {
    Refused,  // the work item has sheets; the switch goes back
    Declined, // the user said No or Cancel; the switch goes back
    Changed,  // the user said Yes; the texts are emptied and the objects reset
};

// Switching a work item between kilometres and profile numbers. Stations already written in
// one format mean nothing in the other, so the switch is refused once sheets exist and
// otherwise costs every station entered so far: the start, end and spacing texts are emptied
// and every object gets start and end 0. Nothing changes unless the user answers Yes.
StationFormatChange changeStationFormat(bool hasAufmassblaetter, Messenger& messenger,
                                        BauleistungStationTexts& texts, std::vector<CBLObjekt>& objekte);

} // namespace tessarin
