/*
 * Loads and stores the three selected ids under the profile's last-selection section and applies
 * the choices reported by the project and work item lists. Choosing a project queries its work
 * items ordered by identifier and takes the first one. Both choosers mark the database changed.
 */
#include "app/Auswahlzustand.h"

#include <algorithm>
#include <vector>

namespace tessarin {

using store::ListQuery;

Auswahl letzteAuswahl(const Profile& profile) {
    using namespace profile_keys;
    return Auswahl{profile.intValue(kLastSelection, kBM, kNoId), profile.intValue(kLastSelection, kBL, kNoId),
                   profile.intValue(kLastSelection, kAB, kNoId)};
}

void merkeAuswahl(Profile& profile, const Auswahl& auswahl) {
    using namespace profile_keys;
    profile.setIntValue(kLastSelection, kBM, auswahl.baumassnahme);
    profile.setIntValue(kLastSelection, kBL, auswahl.bauleistung);
    profile.setIntValue(kLastSelection, kAB, auswahl.aufmassblatt);
}

bool Auswahlzustand::baumassnahmeGewaehlt(int32_t id) {
    // An unchanged id returns before anything is touched, including the changed flag.
    if (id == m_auswahl.baumassnahme)
        return false;
    m_auswahl.baumassnahme = id;
    m_auswahl.bauleistung = kNoId;
    std::vector<CBauleistung> bauleistungen;
    // A failing query or a project without work items leaves bauleistung at the kNoId set just
    // above.
    if (m_db.list(ListQuery::where("Baumassnahme_ID", id).orderBy("Bauleistung_ID"), bauleistungen) &&
        !bauleistungen.empty())
        m_auswahl.bauleistung = bauleistungen.front().Bauleistung_ID;
    m_db.setChanged(true);
    return true;
}

bool Auswahlzustand::bauleistungGewaehlt(int32_t id) {
    if (id == m_auswahl.bauleistung)
        return false;
    m_auswahl.bauleistung = id;
    m_db.setChanged(true);
    return true;
}

// Unlike the two choosers, this adjustment leaves the changed flag alone.
bool Auswahlzustand::bauleistungUnter(std::span<const int32_t> eintraege) {
    if (std::find(eintraege.begin(), eintraege.end(), m_auswahl.bauleistung) != eintraege.end())
        return true;
    m_auswahl.bauleistung = eintraege.empty() ? kNoId : eintraege.front();
    return false;
}

} // namespace tessarin
