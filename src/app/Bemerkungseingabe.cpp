/*
 * Offers the evaluation rows that are measuring points for a remark, and stores a remark twice: in
 * the evaluation row and in the stored point found by the work item and the row's running number.
 */
#include "app/Bemerkungseingabe.h"

#include "core/model/NumberText.h"
#include "evaluation/CAuswertung.h"
#include "store/CDb.h"

namespace tessarin {

std::vector<Bemerkungspunkt> bemerkungspunkte(const CAuswertung& auswertung) {
    std::vector<Bemerkungspunkt> punkte;
    const CAuswZeilenListe& zeilen = auswertung.zeilen();
    for (int i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].Objektzeile)
            punkte.push_back({zeilen[i].LfdNrText, i});
    return punkte;
}

bool bemerkungSpeichern(CDb& db, CAuswertung& auswertung, int zeile, const std::string& bemerkung) {
    CAuswertungszeile& z = auswertung.zeilen()[zeile];
    z.Bemerkung = bemerkung;
    CMesspunkt punkt;
    punkt.Bauleistung_ID = auswertung.bauleistung().Bauleistung_ID;
    // A running-number text that reads as no number looks up point 0.
    punkt.LfdNr = static_cast<float>(readNumber(z.LfdNrText).value_or(0));
    if (!db.read(punkt))
        return false;
    punkt.Bemerkungen = bemerkung;
    return db.update(punkt);
}

} // namespace tessarin
