#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/BaumassnahmeRecords.h"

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
// the points and then the sheets one at a time, without a copy of either in between: reset,
// add the points, then add every sheet with its rows.
class MesspunktList {
public:
    void reset(DeckschichtRegel regel, size_t expectedPoints = 0);
    void reset(std::vector<CMesspunkt> points, DeckschichtRegel regel);
    // The store hands the points over in ascending LfdNr; one that comes out of order is put in
    // its place, after the points with the same number.
    void addPoint(CMesspunkt point);
    // Rows whose number has no point change nothing; a later row for the same point wins.
    void addAufmassblatt(const CAufmassblatt& aufmassblatt, std::span<const CMessung> rows);

    const MesspunktEintrag* find(int32_t bauleistungId, float lfdNr) const;
    bool replace(const MesspunktEintrag& eintrag);

    const std::vector<MesspunktEintrag>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    const MesspunktEintrag& operator[](int index) const { return m_entries[index]; }

private:
    // The first point with this number, -1 when there is none. The rows of a sheet come in the
    // order of their points, so the point after `hint` is tried before searching.
    int indexOf(float lfdNr, int hint = -1) const;

    std::vector<MesspunktEintrag> m_entries;
    DeckschichtRegel m_regel;
};

} // namespace tessarin
