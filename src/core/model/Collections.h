#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"

#include <vector>

namespace tessarin {

// Typed collections. Values own themselves, so the owner-frees-elements rule holds by
// construction.
using CArrayME = std::vector<CMessung>;     // rows of one sheet in LfdNr order
using CArrayMpkt = std::vector<CMesspunkt>; // points of a work item
using CArrayObj = std::vector<CBLObjekt>;   // objects as read from the store
using CArrayAbrBer = std::vector<CAbrBereich>;
using CArrayAbzug = std::vector<CAbzugsberechnung>;

} // namespace tessarin
