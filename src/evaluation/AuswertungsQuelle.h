#pragma once

#include "core/model/BLObjektList.h"
#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/MesspunktList.h"
#include "core/model/RuleEditionRecords.h"

#include <cstdint>

namespace tessarin {

// Everything the evaluation, the compensation and the deduction read about a work item.
// DbAuswertungsQuelle (src/app) reads it from the store; the tests and the benchmarks keep the
// records in memory. Every read follows the rule of the store's read by key: found fills the
// caller's record and gives true, not found (or a store error, which the implementation has
// already shown) gives false and leaves the record as it was.
class AuswertungsQuelle {
public:
    virtual ~AuswertungsQuelle() = default;

    virtual bool leseBauleistung(int32_t bauleistungId, CBauleistung& bauleistung) = 0;
    virtual bool leseZTVA(int16_t ztvaId, CZTVAData& edition) = 0;
    virtual bool leseZTVT(int16_t ztvtId, CZTVTData& edition) = 0;
    virtual bool leseTPD(int16_t tpdId, CTPDData& edition) = 0;
    virtual bool leseAbrBereich(int16_t abrBerId, CAbrBereich& bereich) = 0;
    // The deduction record the deduction wizard stored for the work item; a work item has at
    // most one.
    virtual bool leseAbzugsberechnung(int32_t bauleistungId, CAbzugsberechnung& abzug) = 0;

    // The point list of the work item, built from its points, its sheets and their rows (the caps
    // of the surface course follow the work item's special evaluation). The list is lent, not
    // copied (the store's source reads it once and keeps it): it stays valid until the next call.
    // A list that cannot be read is empty.
    virtual const MesspunktList& punktliste(const CBauleistung& bauleistung) = 0;
    // The objects of the work item, sorted and numbered.
    virtual bool leseObjekte(int32_t bauleistungId, BLObjektList& objekte) = 0;
};

} // namespace tessarin
