/*
 * Reads a base-course rule edition and gives its single-value limit as text and its mean shortfall
 * as a factor and a text.
 */
#include "evaluation/CZTVT.h"

#include "core/model/NumberText.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/Faktoren.h"

namespace tessarin {

bool CZTVT::lesen(AuswertungsQuelle& quelle, int16_t ztvtId) {
    CZTVTData gelesen;
    if (!quelle.leseZTVT(ztvtId, gelesen))
        return false;
    static_cast<CZTVTData&>(*this) = gelesen;
    return true;
}

std::string CZTVT::einzelText() const {
    // Example: an ED_ATS of 2.5 gives "SD - 2.5".
    return "SD - " + formatFixed(ED_ATS, 1);
}

float CZTVT::mittelFaktor() const {
    return prozentFaktor(AD_ATS);
}

std::string CZTVT::mittelFaktorText() const {
    return faktorTextImmer(mittelFaktor());
}

} // namespace tessarin
