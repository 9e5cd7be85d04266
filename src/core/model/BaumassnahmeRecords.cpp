/*
 * Derives a work item's large-lot flag from its lot type and area.
 */
#include "core/model/BaumassnahmeRecords.h"

namespace tessarin {

bool CBauleistung::derivedGrossesBaulos() const {
    if (BaulosTyp == 3)
        return BaulosM2 > 6000;
    return BaulosTyp == 2;
}

} // namespace tessarin
