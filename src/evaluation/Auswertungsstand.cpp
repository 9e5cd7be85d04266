#include "evaluation/Auswertungsstand.h"

#include "core/messenger/Messenger.h"
#include "evaluation/AuswertungsQuelle.h"

#include <cstdint>
#include <string>

namespace tessarin {
namespace {

bool abrechnungsbereichWaehlen(AuswertungsQuelle& quelle, Messenger& messenger, int32_t bauleistungId, int id,
                               CAuswertung& auswertung) {
    CAbrBereich bereich;
    if (id >= INT16_MIN && id <= INT16_MAX && quelle.leseAbrBereich(static_cast<int16_t>(id), bereich) &&
        bereich.Bauleistung_ID == bauleistungId &&
        auswertung.abrechnungsbereichWaehlen(quelle, bereich.AbrBer_ID))
        return true;
    messenger.message("Die Bauleistung " + std::to_string(bauleistungId) + " hat keinen Abrechnungsbereich " +
                          std::to_string(id) + ".",
                      Icon::Error);
    return false;
}

} // namespace

void abzugBilden(AuswertungsQuelle& quelle, Auswertungsstand& stand) {
    CAuswertung& auswertung = stand.auswertung;
    CAbzugsberechnung record;
    record.Bauleistung_ID = auswertung.bauleistung().Bauleistung_ID;
    const bool mitAbzug = quelle.leseAbzugsberechnung(record.Bauleistung_ID, record);
    stand.abzug = std::make_unique<Abzugsdurchlauf>(auswertung, record);
    // Until the deduction wizard has stored a record, nothing is priced or deducted.
    if (mitAbzug)
        stand.abzug->durchlaufen(quelle);
}

bool auswertungsstandBilden(AuswertungsQuelle& quelle, Messenger& messenger, int32_t bauleistungId,
                            std::optional<int> abrechnungsbereich, Auswertungsstand& stand,
                            Auswertungsumfang umfang) {
    // A deduction of an earlier build refers to the evaluation that is about to change.
    stand.abzug.reset();
    CAuswertung& auswertung = stand.auswertung;
    if (!auswertung.auswerten(quelle, bauleistungId)) {
        messenger.message("Die Bauleistung " + std::to_string(bauleistungId) + " gibt es nicht.",
                          Icon::Error);
        return false;
    }
    // The view sets the compensation up right after every full evaluation; the billing
    // thicknesses it writes stay when a billing area narrows the range.
    stand.ausgleich.einrichten(auswertung, quelle);
    if (abrechnungsbereich &&
        !abrechnungsbereichWaehlen(quelle, messenger, bauleistungId, *abrechnungsbereich, auswertung))
        return false;
    if (umfang == Auswertungsumfang::OhneAbzug)
        return true;
    abzugBilden(quelle, stand);
    return true;
}

} // namespace tessarin
