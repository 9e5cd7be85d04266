#pragma once

#include "evaluation/Abzugsassistent.h"

namespace tessarin {

class CDb;
class DbAuswertungsQuelle;

// The deduction pages' writes into the database, each in one transaction. The source of the
// evaluation forgets the point list it read, so the next page reads the areas just written.
class DbAbzugsablage : public Abzugsablage {
public:
    DbAbzugsablage(CDb& db, DbAuswertungsQuelle& quelle) : m_db(db), m_quelle(quelle) {}

    bool abzugSpeichern(const CAbzugsberechnung& abzug, bool neu) override;
    bool standardSpeichern(const CStandard& standard) override;
    // A point that cannot be read is left alone; its line's areas are lost for the next opening.
    void punktflaechenSpeichern(int32_t bauleistungId, const std::vector<Punktflaechen>& punkte) override;

private:
    CDb& m_db;
    DbAuswertungsQuelle& m_quelle;
};

// The name of a layer's mix, which heads its column on the price page; empty without one.
std::string mischgutname(const CBauleistung& bauleistung, int abzugsposition);

} // namespace tessarin
