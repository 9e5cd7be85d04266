#pragma once

#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/Ausgleichsberechnung.h"
#include "evaluation/CAuswertung.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tessarin {
class CDb;
class Messenger;
} // namespace tessarin

namespace tessarin::cli {

// What the evaluation view holds once it is active for a work item: the evaluation, the
// compensation set up on it, and the deduction as the deduction wizard's result page shows it
// (empty while the work item has no deduction record).
struct Auswertungsstand {
    CAuswertung auswertung;
    Ausgleichsberechnung ausgleich;
    std::unique_ptr<Abzugsdurchlauf> abzug;
};

// Builds it the way the windows do, narrowed to a billing area when one is given. A work item or
// billing area that does not exist is reported and gives false. Nothing is written.
bool auswertungsstandBilden(CDb& db, Messenger& messenger, int32_t bauleistungId,
                            std::optional<int> abrechnungsbereich, Auswertungsstand& stand);

} // namespace tessarin::cli
