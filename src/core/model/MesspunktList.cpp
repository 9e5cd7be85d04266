/*
 * Holds a work item's measuring points as entries sorted by LfdNr and fills them with layer
 * thicknesses from measurement sheets. reset sets the surface-course rule and loads the points.
 * addAufmassblatt then matches each sheet row to a point by LfdNr, derives the layers with
 * schichtDicke from the sheet's column sets, and caps the surface course by that rule, so reset
 * must come first. find and replace look an entry up by LfdNr and then check its work item
 * identifier.
 */
#include "core/model/MesspunktList.h"

#include "core/memory/Heap.h"
#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"

#include <algorithm>

namespace tessarin {

// Reserves room for the expected count, so adding that many points does not reallocate.
// adviseHugePages is then given the reserved buffer.
void MesspunktList::reset(DeckschichtRegel regel, size_t expectedPoints) {
    m_regel = regel;
    m_entries.clear();
    m_entries.reserve(expectedPoints);
    adviseHugePages(m_entries.data(), m_entries.capacity() * sizeof(MesspunktEintrag));
}

// The points are moved in one by one through addPoint, so the input need not be sorted.
void MesspunktList::reset(std::vector<CMesspunkt> points, DeckschichtRegel regel) {
    reset(regel, points.size());
    for (CMesspunkt& point : points)
        addPoint(std::move(point));
}

void MesspunktList::addPoint(CMesspunkt point) {
    auto place = m_entries.end();
    // Points that arrive in LfdNr order are appended without a search. An earlier LfdNr is placed
    // after any entries with the same number, so equal numbers keep their arrival order.
    if (!m_entries.empty() && point.LfdNr < m_entries.back().punkt.LfdNr)
        place =
            std::upper_bound(m_entries.begin(), m_entries.end(), point.LfdNr,
                             [](float value, const MesspunktEintrag& e) { return value < e.punkt.LfdNr; });
    m_entries.emplace(place)->punkt = std::move(point);
}

int MesspunktList::indexOf(float lfdNr, int hint) const {
    // The hint is the previous match, and with rows in order the wanted point is usually the next
    // entry. The hint's own LfdNr must be strictly smaller, so that among equal numbers the first
    // entry is returned, as lower_bound would return it.
    const int next = hint + 1;
    if (hint >= 0 && next < size() && m_entries[next].punkt.LfdNr == lfdNr &&
        m_entries[hint].punkt.LfdNr < lfdNr)
        return next;
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), lfdNr,
                               [](const MesspunktEintrag& e, float value) { return e.punkt.LfdNr < value; });
    if (it == m_entries.end() || it->punkt.LfdNr != lfdNr)
        return -1;
    return static_cast<int>(it - m_entries.begin());
}

void MesspunktList::addAufmassblatt(const CAufmassblatt& aufmassblatt, std::span<const CMessung> rows) {
    int index = -1;
    for (const CMessung& row : rows) {
        const int found = indexOf(row.LfdNr, index);
        // A row without a matching point is skipped and leaves the hint unchanged.
        if (found < 0)
            continue;
        index = found;
        MesspunktEintrag& entry = m_entries[index];
        entry.gemessen = true;
        entry.Aufmassblatt_ID = aufmassblatt.Aufmassblatt_ID;
        // Only the surface course is capped; the other layers are stored as schichtDicke gives
        // them, including -1 for a missing value.
        DeckschichtWert ds = deckschichtKappen(schichtDicke(kDS, aufmassblatt.MessType, row.Schicht),
                                               m_regel.spAuswertung, m_regel.deckschichtId);
        entry.DS = ds.value;
        entry.dsGekappt = ds.capped;
        entry.BS = schichtDicke(kBS, aufmassblatt.MessType, row.Schicht);
        entry.TS2 = schichtDicke(kTS2, aufmassblatt.MessType, row.Schicht);
        entry.TS1 = schichtDicke(kTS1, aufmassblatt.MessType, row.Schicht);
        entry.FS = schichtDicke(kFS, aufmassblatt.MessType, row.Schicht);
        std::copy(std::begin(row.Hoehe), std::end(row.Hoehe), std::begin(entry.Hoehe));
        entry.LageZurAchse = row.LageZurAchse;
        entry.messungBemerkungen = row.Bemerkungen;
    }
}

const MesspunktEintrag* MesspunktList::find(int32_t bauleistungId, float lfdNr) const {
    int index = indexOf(lfdNr);
    // The lookup uses LfdNr alone. If the first entry with that number belongs to another work
    // item, the result is null, even when a later entry with the same number would match.
    if (index < 0 || m_entries[index].punkt.Bauleistung_ID != bauleistungId)
        return nullptr;
    return &m_entries[index];
}

bool MesspunktList::replace(const MesspunktEintrag& eintrag) {
    int index = indexOf(eintrag.punkt.LfdNr);
    // Uses the same lookup rule as find; false means no entry was changed, and true means the
    // whole entry was overwritten, including its measured data.
    if (index < 0 || m_entries[index].punkt.Bauleistung_ID != eintrag.punkt.Bauleistung_ID)
        return false;
    m_entries[index] = eintrag;
    return true;
}

} // namespace tessarin
