/*
 * Builds an evaluation state for one work item: the evaluation and the compensation from a
 * store-backed source, then a deduction run over the evaluation and the stored deduction record.
 * It returns false only when the evaluation fails, and stand.abzug is then not touched.
 */
#include "cli/Auswertungsstand.h"

#include "app/DbAuswertungsQuelle.h"
#include "cli/CliAuswertung.h"
#include "evaluation/CZTVA.h"

namespace tessarin::cli {

bool auswertungsstandBilden(CDb& db, Messenger& messenger, int32_t bauleistungId,
                            std::optional<int> abrechnungsbereich, Auswertungsstand& stand) {
    CAuswertung& a = stand.auswertung;
    DbAuswertungsQuelle quelle(db);
    if (!auswertungBilden(quelle, messenger, bauleistungId, abrechnungsbereich, a, stand.ausgleich))
        return false;
    CAbzugsberechnung record;
    record.Bauleistung_ID = bauleistungId;
    // A missing record still gives a deduction run, built over the record with only its key set.
    const bool mitAbzug = db.read(record);
    stand.abzug = std::make_unique<Abzugsdurchlauf>(a, record);
    // Until the deduction wizard has stored a record, nothing is priced or deducted.
    if (mitAbzug)
        stand.abzug->durchlaufen(istEingebauteZTVAsphalt(quelle, a.bauleistung()),
                                 quelle.punktliste(a.bauleistung()));
    return true;
}

} // namespace tessarin::cli
