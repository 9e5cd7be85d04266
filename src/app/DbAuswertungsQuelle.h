#pragma once

#include "evaluation/AuswertungsQuelle.h"
#include "store/CDb.h"

#include <optional>

namespace tessarin {

// The evaluation's inputs read from the database. Failures of the store have been shown by the
// database when a read gives false. A source serves one evaluation and what is computed on it
// (compensation, deduction), so it reads a work item's point list once: with a hundred thousand
// points that read takes ten times as long as the evaluation.
class DbAuswertungsQuelle : public AuswertungsQuelle {
public:
    explicit DbAuswertungsQuelle(CDb& db) : m_db(db) {}

    bool leseBauleistung(int32_t bauleistungId, CBauleistung& bauleistung) override;
    bool leseZTVA(int16_t ztvaId, CZTVAData& edition) override;
    bool leseZTVT(int16_t ztvtId, CZTVTData& edition) override;
    bool leseTPD(int16_t tpdId, CTPDData& edition) override;
    bool leseAbrBereich(int16_t abrBerId, CAbrBereich& bereich) override;
    bool leseAbzugsberechnung(int32_t bauleistungId, CAbzugsberechnung& abzug) override;
    const MesspunktList& punktliste(const CBauleistung& bauleistung) override;
    bool leseObjekte(int32_t bauleistungId, BLObjektList& objekte) override;
    // The points were written; the next punktliste() reads them again.
    void punkteVergessen() { m_punkteDerBauleistung.reset(); }

private:
    CDb& m_db;
    MesspunktList m_punkte;
    std::optional<int32_t> m_punkteDerBauleistung;
};

} // namespace tessarin
