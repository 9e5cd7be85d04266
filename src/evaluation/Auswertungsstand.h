#pragma once

#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/Ausgleichsberechnung.h"
#include "evaluation/CAuswertung.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tessarin {

class AuswertungsQuelle;
class Messenger;

// What the evaluation view holds once it is active for a work item: the evaluation, the
// compensation set up on it, and the deduction as the deduction wizard's result page shows it.
// The deduction refers to the evaluation, so a state stays where it was built.
struct Auswertungsstand {
    Auswertungsstand() = default;
    Auswertungsstand(const Auswertungsstand&) = delete;
    Auswertungsstand& operator=(const Auswertungsstand&) = delete;

    CAuswertung auswertung;
    Ausgleichsberechnung ausgleich;
    // Null when the deduction was not asked for; while the work item has no deduction record it
    // is there but has priced and deducted nothing.
    std::unique_ptr<Abzugsdurchlauf> abzug;
};

// How far auswertungsstandBilden goes. The spreadsheet export needs only the evaluation with the
// billing thicknesses of the compensation.
enum class Auswertungsumfang { OhneAbzug, MitAbzug };

// Builds the state the way the windows do, reading everything from `quelle`: the full evaluation,
// the compensation in the work item's stored mode, the billing area when one is given, and then
// the deduction with the work item's deduction record. A work item or billing area that does not
// exist is reported through `messenger` and gives false. Nothing is written.
bool auswertungsstandBilden(AuswertungsQuelle& quelle, Messenger& messenger, int32_t bauleistungId,
                            std::optional<int> abrechnungsbereich, Auswertungsstand& stand,
                            Auswertungsumfang umfang = Auswertungsumfang::MitAbzug);

// The deduction of the evaluation in `stand` for its current range, as the deduction wizard's
// result page shows it after a pass without edits. Run again whenever the range changes.
void abzugBilden(AuswertungsQuelle& quelle, Auswertungsstand& stand);

} // namespace tessarin
