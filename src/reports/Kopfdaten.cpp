/*
 * Loads what a report header shows of a work item. It reads the work item record first, then each
 * record its identifiers point to through CDb::read, keeping defaults or empty texts wherever a
 * read fails.
 */
#include "reports/Kopfdaten.h"

#include "store/CDb.h"

namespace tessarin {

std::string gegenpolText(CDb& db, int16_t gegenpolId) {
    CGegenpol gegenpol;
    gegenpol.Gegenpol_ID = gegenpolId;
    return db.read(gegenpol) ? gegenpol.Gegenpol : std::string();
}

bool kopfdatenLaden(CDb& db, int32_t bauleistungId, int abrBerId, Kopfdaten& kopf) {
    // Cleared first, so nothing from an earlier call survives a failed read.
    kopf = Kopfdaten{};
    kopf.bauleistung.Bauleistung_ID = bauleistungId;
    if (!db.read(kopf.bauleistung))
        return false;
    const CBauleistung& bl = kopf.bauleistung;
    kopf.projekt.Baumassnahme_ID = bl.Baumassnahme_ID;
    if (!db.read(kopf.projekt))
        kopf.projekt = CBaumassnahme{};

    CQSNr qsnr;
    qsnr.QSNr_ID = bl.QSNr_ID;
    if (db.read(qsnr))
        kopf.qsnr = qsnr.QSNr;

    int16_t auftraggeberId = bl.Auftraggeber_ID;
    // With a billing area, its client replaces the work item's; an unreadable area leaves kNoId as
    // the client identifier.
    if (abrBerId >= 0) {
        CAbrBereich bereich;
        bereich.AbrBer_ID = static_cast<int16_t>(abrBerId);
        auftraggeberId = db.read(bereich) ? bereich.Auftraggeber_ID : int16_t{kNoId};
    }
    kopf.auftraggeber.Auftraggeber_ID = auftraggeberId;
    if (!db.read(kopf.auftraggeber))
        kopf.auftraggeber = CAuftraggeber{};
    kopf.auftragnehmer.Auftragnehmer_ID = bl.Auftragnehmer_ID;
    if (!db.read(kopf.auftragnehmer))
        kopf.auftragnehmer = CAuftragnehmer{};

    CMessmethode methode;
    methode.Messmethode_ID = bl.Messmethode_ID;
    if (db.read(methode))
        kopf.messmethode = methode.Messmethode;
    kopf.gegenpol = gegenpolText(db, bl.Gegenpol_ID);
    // True once the work item itself was read, whatever the other reads gave.
    return true;
}

} // namespace tessarin
