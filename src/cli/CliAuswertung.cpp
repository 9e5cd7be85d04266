/*
 * Builds an evaluation for the CLI commands in two layers. The database overload wraps the
 * database in a DbAuswertungsQuelle and a local compensation, then forwards. The source overload
 * evaluates the work item, sets up the compensation and optionally narrows to a billing area.
 * Every failure is reported through the messenger as an error and returns false.
 */
#include "cli/CliAuswertung.h"

#include "app/DbAuswertungsQuelle.h"
#include "evaluation/Ausgleichsberechnung.h"
#include "evaluation/CAuswertung.h"

#include <cstdint>
#include <string>

namespace tessarin::cli {

// The compensation here is local and dropped on return; callers that need the compensation sheet
// use the second overload.
bool auswertungBilden(CDb& db, Messenger& messenger, int32_t bauleistungId,
                      std::optional<int> abrechnungsbereich, CAuswertung& auswertung) {
    DbAuswertungsQuelle quelle(db);
    Ausgleichsberechnung ausgleich;
    return auswertungBilden(quelle, messenger, bauleistungId, abrechnungsbereich, auswertung, ausgleich);
}

bool auswertungBilden(DbAuswertungsQuelle& quelle, Messenger& messenger, int32_t bauleistungId,
                      std::optional<int> abrechnungsbereich, CAuswertung& auswertung,
                      Ausgleichsberechnung& ausgleich) {
    // A failed evaluation is reported as a work item that does not exist.
    if (!auswertung.auswerten(quelle, bauleistungId)) {
        messenger.message("Die Bauleistung " + std::to_string(bauleistungId) + " gibt es nicht.",
                          Icon::Error);
        return false;
    }
    // The view sets the compensation up right after every full evaluation; the billing
    // thicknesses it writes stay when a billing area narrows the range.
    ausgleich.einrichten(auswertung, quelle);
    if (!abrechnungsbereich)
        return true;
    CAbrBereich bereich;
    const int id = *abrechnungsbereich;
    // The checks run in order: int16 range, the area exists, it belongs to this work item,
    // narrowing succeeds. Any failure gives the same message. E.g. 40000 exceeds INT16_MAX and is
    // refused rather than cast into a different id.
    if (id < INT16_MIN || id > INT16_MAX || !quelle.leseAbrBereich(static_cast<int16_t>(id), bereich) ||
        bereich.Bauleistung_ID != bauleistungId ||
        !auswertung.abrechnungsbereichWaehlen(quelle, bereich.AbrBer_ID)) {
        messenger.message("Die Bauleistung " + std::to_string(bauleistungId) +
                              " hat keinen Abrechnungsbereich " + std::to_string(id) + ".",
                          Icon::Error);
        return false;
    }
    return true;
}

} // namespace tessarin::cli
