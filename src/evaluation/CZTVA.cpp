/*
 * Reads an asphalt rule edition and turns its stored percentages into thickness factors per layer
 * group. flagsSetzen must run before any factor is asked for. The factors for surface and combined
 * courses depend on the lot size, porosity and single-layer flags it copies in from the work item.
 * Single-value factors ignore the lot size; mean factors choose between the large-lot and
 * small-lot fields.
 */
#include "evaluation/CZTVA.h"

#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/Faktoren.h"
#include "evaluation/Schichtaufbau.h"

namespace tessarin {

bool CZTVA::lesen(AuswertungsQuelle& quelle, int16_t ztvaId) {
    CZTVAData gelesen;
    if (!quelle.leseZTVA(ztvaId, gelesen))
        return false;
    static_cast<CZTVAData&>(*this) = gelesen;
    return true;
}

void CZTVA::flagsSetzen(const CBauleistung& bauleistung) {
    Schichtaufbau aufbau(bauleistung);
    grossesBaulos = bauleistung.GrossesBaulos;
    offenporig = aufbau.offenporig;
    nurTS2 = aufbau.nurTS2;
}

float CZTVA::einzelFaktor(Schichtgruppe gruppe) const {
    switch (gruppe) {
    case Schichtgruppe::DEBIATS:
        return prozentFaktor(ED_DEBIATS);
    case Schichtgruppe::DEATS:
        return prozentFaktor(ED_DEATS);
    case Schichtgruppe::DEBI:
        return prozentFaktor(ED_DEBI);
    case Schichtgruppe::DE:
        return prozentFaktor(offenporig ? kED_DE_offenporig : ED_DE);
    case Schichtgruppe::TDS:
        return prozentFaktor(ED_TDS);
    }
    // This is reached only for a value outside the enumerators; a factor of 1 leaves the target
    // thickness unchanged.
    return 1;
}

float CZTVA::mittelFaktor(Schichtgruppe gruppe) const {
    switch (gruppe) {
    case Schichtgruppe::DEBIATS:
        return prozentFaktor(grossesBaulos ? AD_GR_DEBIATS : AD_KL_DEBIATS);
    case Schichtgruppe::DEATS:
        return prozentFaktor(grossesBaulos ? AD_GR_DEATS : AD_KL_DEATS);
    case Schichtgruppe::DEBI:
        return prozentFaktor(grossesBaulos ? AD_GR_DEBI : AD_KL_DEBI);
    case Schichtgruppe::DE:
        if (offenporig)
            return prozentFaktor(grossesBaulos ? kAD_GR_DE_offenporig : kAD_KL_DE_offenporig);
        return prozentFaktor(grossesBaulos ? AD_GR_DE : AD_KL_DE);
    case Schichtgruppe::TDS:
        // A combined course that is the only layer takes the fixed value whatever the lot size.
        if (nurTS2)
            return prozentFaktor(kAD_TDS_nurTS2);
        return prozentFaktor(grossesBaulos ? AD_GR_TDS : AD_KL_TDS);
    }
    return 1;
}

double CZTVA::verguetungsFaktor() const {
    // Example: a vergueteter_ME of 10 gives 1.10.
    return (100.0 + vergueteter_ME) / 100.0;
}

std::string CZTVA::einzelFaktorText(Schichtgruppe gruppe) const {
    return faktorText(einzelFaktor(gruppe));
}

std::string CZTVA::mittelFaktorText(Schichtgruppe gruppe) const {
    return faktorText(mittelFaktor(gruppe));
}

bool CZTVA::mitTragschichtRegel() const {
    // An edition without Fassung text counts here like the two listed ones, and any user-defined
    // edition qualifies before the text is checked.
    return eigene_Def || Fassung.empty() || Fassung == "94" || Fassung == "98" || Vorschrift == "ZTV BEA";
}

bool istEingebauteZTVAsphalt(AuswertungsQuelle& quelle, const CBauleistung& bauleistung) {
    CZTVA edition;
    // A failed read gives false before the name is checked.
    return edition.lesen(quelle, bauleistung.ZTV_Asphalt_ID) && !edition.eigene_Def &&
           edition.Vorschrift.find("ZTV Asphalt") != std::string::npos;
}

} // namespace tessarin
