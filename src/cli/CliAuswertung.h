#pragma once

#include <cstdint>
#include <optional>

namespace tessarin {
class Ausgleichsberechnung;
class CAuswertung;
class CDb;
class DbAuswertungsQuelle;
class Messenger;
} // namespace tessarin

namespace tessarin::cli {

// The evaluation of a work item as the evaluation view computes it on activation (with the
// billing thicknesses of the compensation), narrowed to a billing area as the billing-area
// choice narrows it when one is given. A work item or billing
// area that does not exist is reported and gives false.
bool auswertungBilden(CDb& db, Messenger& messenger, int32_t bauleistungId,
                      std::optional<int> abrechnungsbereich, CAuswertung& auswertung);
// The same from `quelle`, keeping the compensation sheet for those who show it; whatever is
// computed on the evaluation afterwards reads from the same source.
bool auswertungBilden(DbAuswertungsQuelle& quelle, Messenger& messenger, int32_t bauleistungId,
                      std::optional<int> abrechnungsbereich, CAuswertung& auswertung,
                      Ausgleichsberechnung& ausgleich);

} // namespace tessarin::cli
