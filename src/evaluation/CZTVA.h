#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "core/model/RuleEditionRecords.h"

#include <string>

namespace tessarin {

class AuswertungsQuelle;

// The layer groups of an asphalt edition: DE surface course alone, DEBI surface plus binder
// course (Decke), DEATS surface plus asphalt base course, DEBIATS all three, TDS combined base
// and surface course.
enum class Schichtgruppe { DEBIATS, DEATS, DEBI, DE, TDS };

// An asphalt rule edition (ZTV Asphalt, ZTV LW, ZTV BEA or the user's own) with the values
// that belong to it in every installation and the three facts about the work item it is
// applied to. The factors multiply the target thickness.
class CZTVA : public CZTVAData {
public:
    // Porous asphalt always gets these shortfalls, whatever an edition stores for DE.
    static constexpr float kED_DE_offenporig = 15;
    static constexpr float kAD_GR_DE_offenporig = 10;
    static constexpr float kAD_KL_DE_offenporig = 15;
    // A combined course that is the only layer may fall short by this much on average.
    static constexpr float kAD_TDS_nurTS2 = 25;

    bool grossesBaulos = false;
    bool offenporig = false;
    bool nurTS2 = false;

    // Fills the stored fields from the edition with this identifier; without one everything
    // stays as it was and the result is false.
    bool lesen(AuswertungsQuelle& quelle, int16_t ztvaId);
    void flagsSetzen(const CBauleistung& bauleistung);

    float einzelFaktor(Schichtgruppe gruppe) const;
    float mittelFaktor(Schichtgruppe gruppe) const;
    // The over-thickness of the top layer that is still paid for. In double, like the
    // compensation that applies it: a mean exactly at the paid limit must not be cut by float
    // noise.
    double verguetungsFaktor() const;

    std::string einzelFaktorText(Schichtgruppe gruppe) const;
    std::string mittelFaktorText(Schichtgruppe gruppe) const;

    // Older, user-defined and ZTV BEA editions name the base-course rule beside themselves in the
    // rule text; the current built-in editions include it.
    bool mitTragschichtRegel() const;
};

// The work item's asphalt edition can be read, is built in and is a ZTV Asphalt.
bool istEingebauteZTVAsphalt(AuswertungsQuelle& quelle, const CBauleistung& bauleistung);

} // namespace tessarin
