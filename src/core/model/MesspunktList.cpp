#include "core/model/MesspunktList.h"

#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"

#include <algorithm>

namespace tessarin {

void MesspunktList::reset(std::vector<CMesspunkt> points, DeckschichtRegel regel) {
    m_regel = regel;
    m_entries.clear();
    m_entries.reserve(points.size());
    for (auto& point : points) {
        MesspunktEintrag& entry = m_entries.emplace_back();
        entry.punkt = std::move(point);
    }
    m_byNumber.clear();
    m_byNumber.reserve(m_entries.size());
    for (int i = 0; i < size(); ++i)
        m_byNumber.emplace_back(m_entries[i].punkt.LfdNr, i);
    // Stable, so that of two points with the same number the first one is found, as a scan would.
    std::stable_sort(m_byNumber.begin(), m_byNumber.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

int MesspunktList::indexOf(float lfdNr) const {
    auto it = std::lower_bound(m_byNumber.begin(), m_byNumber.end(), lfdNr,
                               [](const auto& entry, float value) { return entry.first < value; });
    if (it == m_byNumber.end() || it->first != lfdNr)
        return -1;
    return it->second;
}

void MesspunktList::addSheet(const CAufmassblatt& sheet, std::span<const CMessung> rows) {
    for (const CMessung& row : rows) {
        int index = indexOf(row.LfdNr);
        if (index < 0)
            continue;
        MesspunktEintrag& entry = m_entries[index];
        entry.gemessen = true;
        entry.Aufmassblatt_ID = sheet.Aufmassblatt_ID;
        DeckschichtWert ds = deckschichtKappen(schichtDicke(kDS, sheet.MessType, row.Schicht),
                                               m_regel.spAuswertung, m_regel.deckschichtId);
        entry.DS = ds.value;
        entry.dsGekappt = ds.capped;
        entry.BS = schichtDicke(kBS, sheet.MessType, row.Schicht);
        entry.TS2 = schichtDicke(kTS2, sheet.MessType, row.Schicht);
        entry.TS1 = schichtDicke(kTS1, sheet.MessType, row.Schicht);
        entry.FS = schichtDicke(kFS, sheet.MessType, row.Schicht);
        std::copy(std::begin(row.Hoehe), std::end(row.Hoehe), std::begin(entry.Hoehe));
        entry.LageZurAchse = row.LageZurAchse;
        entry.messungBemerkungen = row.Bemerkungen;
    }
}

const MesspunktEintrag* MesspunktList::find(int32_t bauleistungId, float lfdNr) const {
    int index = indexOf(lfdNr);
    if (index < 0 || m_entries[index].punkt.Bauleistung_ID != bauleistungId)
        return nullptr;
    return &m_entries[index];
}

bool MesspunktList::replace(const MesspunktEintrag& eintrag) {
    int index = indexOf(eintrag.punkt.LfdNr);
    if (index < 0 || m_entries[index].punkt.Bauleistung_ID != eintrag.punkt.Bauleistung_ID)
        return false;
    m_entries[index] = eintrag;
    return true;
}

} // namespace tessarin
