#pragma once

#include "core/model/ProjectRecords.h"
#include "core/model/WorkItemRecords.h"

#include <span>
#include <vector>

namespace tessarin {

// A measuring point with what the measurement row read last for it contributes: the layer
// thicknesses derived from the row (surface course already capped), the row's sheet, heights,
// position value and remark.
struct MesspunktEintrag {
    CMesspunkt punkt;
    bool gemessen = false;
    int32_t Aufmassblatt_ID = kNoId;
    float DS = 0, BS = 0, TS2 = 0, TS1 = 0, FS = 0;
    bool dsGekappt = false;
    double Hoehe[kHeights] = {0, 0, 0, 0, 0};
    int32_t LageZurAchse = kNoLageZurAchse;
    // The evaluation shows the remark of the measurement row, not the one of the point.
    std::string messungBemerkungen;
};

// The caps of the work item's special evaluation that apply to the surface course.
struct DeckschichtRegel {
    int32_t spAuswertung = 0;
    int16_t deckschichtId = 0;
};

// The points of one work item in ascending LfdNr. Built in two steps so the store can feed
// the sheets one at a time: reset with the points, then add every sheet with its rows.
class MesspunktList {
public:
    void reset(std::vector<CMesspunkt> points, DeckschichtRegel regel);
    // Rows whose number has no point change nothing; a later row for the same point wins.
    void addSheet(const CAufmassblatt& sheet, std::span<const CMessung> rows);

    const MesspunktEintrag* find(int32_t bauleistungId, float lfdNr) const;
    bool replace(const MesspunktEintrag& eintrag);

    const std::vector<MesspunktEintrag>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    const MesspunktEintrag& operator[](int index) const { return m_entries[index]; }

private:
    int indexOf(float lfdNr) const;

    std::vector<MesspunktEintrag> m_entries;
    // (LfdNr, index into m_entries), sorted by LfdNr, so every row finds its point in log time
    // whatever order the points came in.
    std::vector<std::pair<float, int>> m_byNumber;
    DeckschichtRegel m_regel;
};

} // namespace tessarin
