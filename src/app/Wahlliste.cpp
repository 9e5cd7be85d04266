/*
 * Turns contractor and client records into list entries, and keeps a drop-down's choice as an
 * index, falling back to a remembered identifier when no entry matches it.
 */
#include "app/Wahlliste.h"

namespace tessarin {

Wahleintrag wahleintrag(const CAuftragnehmer& an) {
    return {an.Auftragnehmer_ID, an.AN1, an.AN2, an.AN3};
}

Wahleintrag wahleintrag(const CAuftraggeber& ag) {
    return {ag.Auftraggeber_ID, ag.AG1, ag.AG2, ag.AG3};
}

void Wahlliste::fuellen(std::vector<Wahleintrag> eintraege, int32_t gespeicherteId) {
    m_eintraege = std::move(eintraege);
    waehleId(gespeicherteId);
}

void Wahlliste::waehle(int index) {
    // Also resets m_ohneEintrag, so a choice made by hand never falls back to an earlier stored
    // identifier: index 5 in a three-entry list gives index -1 and id() -1.
    m_index = index >= 0 && index < static_cast<int>(m_eintraege.size()) ? index : -1;
    m_ohneEintrag = -1;
}

void Wahlliste::waehleId(int32_t id) {
    m_index = -1;
    m_ohneEintrag = id;
    // Linear search; with duplicate identifiers the lowest index wins, and if none matches,
    // m_ohneEintrag still holds id for id().
    for (int i = 0; i < static_cast<int>(m_eintraege.size()); ++i)
        if (m_eintraege[i].id == id) {
            m_index = i;
            return;
        }
}

int32_t Wahlliste::id() const {
    return m_index < 0 ? m_ohneEintrag : m_eintraege[m_index].id;
}

const Wahleintrag& Wahlliste::gewaehlt() const {
    static const Wahleintrag kKeiner;
    return m_index < 0 ? kKeiner : m_eintraege[m_index];
}

} // namespace tessarin
