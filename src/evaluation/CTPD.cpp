/*
 * Reads a test-procedure edition from the source and builds the name text that the measurement
 * sheets print for it.
 */
#include "evaluation/CTPD.h"

#include "evaluation/AuswertungsQuelle.h"

namespace tessarin {

bool CTPD::lesen(AuswertungsQuelle& quelle, int16_t tpdId) {
    CTPDData gelesen;
    if (!quelle.leseTPD(tpdId, gelesen))
        return false;
    // Only the data base is assigned, and only after a successful read, so a failed read leaves
    // the object as it was.
    static_cast<CTPDData&>(*this) = gelesen;
    return true;
}

std::string editionsAnzeigeText(std::string_view vorschrift, std::string_view fassung) {
    std::string text(vorschrift);
    if (!fassung.empty())
        text.append(" (Fassung: ").append(fassung).append(")");
    return text;
}

std::string tpdAnzeigeText(AuswertungsQuelle& quelle, int16_t tpdId) {
    CTPD edition;
    if (!edition.lesen(quelle, tpdId))
        return {};
    return editionsAnzeigeText(edition.Vorschrift, edition.Fassung);
}

} // namespace tessarin
