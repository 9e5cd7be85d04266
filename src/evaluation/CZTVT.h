#pragma once

#include "core/model/RuleEditionRecords.h"

#include <string>

namespace tessarin {

class AuswertungsQuelle;

// A base-course rule edition: a single value of an asphalt base course may fall short of the
// target by ED_ATS centimetres, the mean by AD_ATS percent.
class CZTVT : public CZTVTData {
public:
    bool lesen(AuswertungsQuelle& quelle, int16_t ztvtId);

    // "SD - 2.5"; written even for 0, because the rule is always stated in centimetres.
    std::string einzelText() const;
    float mittelFaktor() const;
    // "0.90 x SD", and "1.00 x SD" too: the base-course rule always shows its mean factor.
    std::string mittelFaktorText() const;
};

} // namespace tessarin
