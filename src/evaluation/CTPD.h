#pragma once

#include "core/model/RuleEditionRecords.h"

#include <string>
#include <string_view>

namespace tessarin {

class AuswertungsQuelle;

// A test-procedure edition: only a name that the measurement sheets print.
class CTPD : public CTPDData {
public:
    bool lesen(AuswertungsQuelle& quelle, int16_t tpdId);
};

// "Vorschrift (Fassung: Fassung)", or the rule name alone when it has no edition text.
std::string editionsAnzeigeText(std::string_view vorschrift, std::string_view fassung);

// The display text of the test-procedure edition with this identifier; empty when it cannot
// be read.
std::string tpdAnzeigeText(AuswertungsQuelle& quelle, int16_t tpdId);

} // namespace tessarin
