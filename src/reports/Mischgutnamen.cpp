/*
 * Names a work item's first or second base course from its two course identifiers, where 0 means
 * no course.
 */
#include "reports/Mischgutnamen.h"

#include "core/model/BaumassnahmeRecords.h"
#include "core/model/Mischgutkataloge.h"

namespace tessarin {

std::string tragschichtBezeichnung(const CBauleistung& bl, bool zweite) {
    const int16_t diese = zweite ? bl.Tragschicht2_ID : bl.Tragschicht_ID;
    const int16_t andere = zweite ? bl.Tragschicht_ID : bl.Tragschicht2_ID;
    if (diese == 0)
        return {};
    const bool tragdeck = CTable_Tragschicht().kind(diese) == kArtAsphalttragdeckschicht;
    std::string name = tragdeck ? "Tragdeckschicht" : "Tragschicht";
    // Numbered only when both courses exist: both set with zweite true gives "Tragschicht 2".
    if (andere != 0)
        name += zweite ? " 2" : " 1";
    return name;
}

} // namespace tessarin
