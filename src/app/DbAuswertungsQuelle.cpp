/*
 * Reads the evaluation's inputs through CDb; a single helper looks up each record by its key
 * field. The point list is cached per work item identifier in m_punkte. Repeated calls for the
 * same item return that list without another read, until punkteVergessen clears the identifier.
 */
#include "app/DbAuswertungsQuelle.h"

namespace tessarin {
namespace {

// Reads the record whose key `id` names; the caller's record changes only when it was found.
template <class Rec, class Id> bool lesen(CDb& db, Id Rec::*key, Id id, Rec& out) {
    Rec record;
    // The member pointer sets only the key field of an otherwise default record, which read then
    // fills.
    record.*key = id;
    if (!db.read(record))
        return false;
    out = record;
    return true;
}

} // namespace

bool DbAuswertungsQuelle::leseBauleistung(int32_t bauleistungId, CBauleistung& bauleistung) {
    return lesen(m_db, &CBauleistung::Bauleistung_ID, bauleistungId, bauleistung);
}

bool DbAuswertungsQuelle::leseZTVA(int16_t ztvaId, CZTVAData& edition) {
    return lesen(m_db, &CZTVAData::ZTV_Asphalt_ID, ztvaId, edition);
}

bool DbAuswertungsQuelle::leseZTVT(int16_t ztvtId, CZTVTData& edition) {
    return lesen(m_db, &CZTVTData::ZTVT_ID, ztvtId, edition);
}

bool DbAuswertungsQuelle::leseTPD(int16_t tpdId, CTPDData& edition) {
    return lesen(m_db, &CTPDData::TPD_ID, tpdId, edition);
}

bool DbAuswertungsQuelle::leseAbrBereich(int16_t abrBerId, CAbrBereich& bereich) {
    return lesen(m_db, &CAbrBereich::AbrBer_ID, abrBerId, bereich);
}

bool DbAuswertungsQuelle::leseAbzugsberechnung(int32_t bauleistungId, CAbzugsberechnung& abzug) {
    // Keyed by the work item, so this reads the deduction stored for that item.
    return lesen(m_db, &CAbzugsberechnung::Bauleistung_ID, bauleistungId, abzug);
}

const MesspunktList& DbAuswertungsQuelle::punktliste(const CBauleistung& bauleistung) {
    // A call for another work item replaces the cached list.
    if (m_punkteDerBauleistung == bauleistung.Bauleistung_ID)
        return m_punkte;
    // A failed load leaves a default list, and the identifier is still remembered, so the load is
    // not retried until the points are forgotten.
    if (!m_db.loadPointList(bauleistung, m_punkte))
        m_punkte = MesspunktList{};
    m_punkteDerBauleistung = bauleistung.Bauleistung_ID;
    return m_punkte;
}

bool DbAuswertungsQuelle::leseObjekte(int32_t bauleistungId, BLObjektList& objekte) {
    return m_db.loadObjects(bauleistungId, objekte);
}

} // namespace tessarin
