/*
 * Stores what the deduction pages produce through a CDb. Each save opens a transaction, writes and
 * commits, and hands a failed begin or commit to m_db.fail. Saving point areas first makes the
 * evaluation source forget its cached point list. mischgutname maps a deduction position to the
 * name of the work item's mix in the matching catalogue table.
 */
#include "app/DbAbzugsablage.h"

#include "app/DbAuswertungsQuelle.h"
#include "core/model/Mischgutkataloge.h"
#include "evaluation/Abzugspositionen.h"
#include "store/CDb.h"

namespace tessarin {

bool DbAbzugsablage::abzugSpeichern(const CAbzugsberechnung& abzug, bool neu) {
    store::Transaction transaktion(m_db.database());
    if (!transaktion.status())
        return m_db.fail(transaktion.status());
    CAbzugsberechnung record = abzug;
    // A failed add or update returns without commit.
    if (!(neu ? m_db.add(record) : m_db.update(record)))
        return false;
    const store::Status status = transaktion.commit();
    return status ? true : m_db.fail(status);
}

bool DbAbzugsablage::standardSpeichern(const CStandard& standard) {
    store::Transaction transaktion(m_db.database());
    if (!transaktion.status())
        return m_db.fail(transaktion.status());
    if (!m_db.writeStandard(standard))
        return false;
    const store::Status status = transaktion.commit();
    return status ? true : m_db.fail(status);
}

void DbAbzugsablage::punktflaechenSpeichern(int32_t bauleistungId, const std::vector<Punktflaechen>& punkte) {
    // Done before any write, so even a save that fails part way leaves the cache cleared and the
    // next punktliste() reads the database again.
    m_quelle.punkteVergessen();
    store::Transaction transaktion(m_db.database());
    if (!transaktion.status()) {
        m_db.fail(transaktion.status());
        return;
    }
    for (const Punktflaechen& flaechen : punkte) {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = bauleistungId;
        punkt.LfdNr = flaechen.lfdNr;
        // The stored point is read first by work item and running number, so all fields but the
        // areas keep their stored values.
        if (!m_db.read(punkt))
            continue;
        // Each of the kAbzugspositionen positions gets its area through the member pointer that
        // positionsfelder gives for it.
        for (int p = 0; p < kAbzugspositionen; ++p)
            punkt.*positionsfelder(p).punktflaeche = flaechen.flaeche[p];
        // A failed update ends the save without commit, and the later points are not written.
        if (!m_db.update(punkt))
            return;
    }
    if (const store::Status status = transaktion.commit(); !status)
        m_db.fail(status);
}

std::string mischgutname(const CBauleistung& bl, int position) {
    // Only the four layer positions have a mix; TS1 and TS2 both look in the base-course table,
    // each with its own identifier.
    switch (position) {
    case kPosTS1:
        return std::string(CTable_Tragschicht().name(bl.Tragschicht_ID));
    case kPosTS2:
        return std::string(CTable_Tragschicht().name(bl.Tragschicht2_ID));
    case kPosBS:
        return std::string(CTable_Binderschicht().name(bl.Binderschicht_ID));
    case kPosDS:
        return std::string(CTable_Deckschicht().name(bl.Deckschicht_ID));
    default:
        return {};
    }
}

} // namespace tessarin
