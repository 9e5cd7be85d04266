#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"

namespace tessarin {

// One row of a sheet on its way into the store. Of the measuring point only the station, the
// position and the remark count (areas entered for a point that already exists stay); the
// measurement row is stored as it is. Owners and point numbers are the store's business.
struct AufmassblattRow {
    CMesspunkt punkt;
    CMessung messung;
};

} // namespace tessarin
