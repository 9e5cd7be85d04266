#pragma once

#include "app/Blattraster.h"
#include "core/model/BLObjektList.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/ReferenceRecords.h"
#include "core/stations/StationText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

// What the rows of a sheet grid are generated from: the work item with its objects and the
// positions of its schema, and the sheet with its range.
struct Blattkontext {
    CBauleistung bauleistung;
    CAufmassblatt blatt;
    BLObjektList objekte;
    std::vector<std::string> lagen;
    // The measuring points of the work item over all its sheets: the grid has room for as many.
    int64_t messpunkte = 0;
    // What the header's lists offer.
    std::vector<CGegenpol> gegenpole;
    std::vector<CGeraetetyp> geraete;

    StationForm form() const { return stationFormOf(bauleistung); }
    bool absteigend() const { return (bauleistung.Flags & kFlagStationenAbsteigend) != 0; }
    std::string stationText(float station) const { return formatStation(station, form()); }
};

// A stored row of the sheet with the station and position of its point.
struct GespeicherteZeile {
    CMessung messung;
    float station = 0;
    std::string lage;
};

// The positions and stations of generated rows. Each arrangement of the points walks the
// positions differently: "Normal" gives every station one row per position, "Ein Messwert pro
// Station" moves on after every row with the positions in turn, "auf und ab" moves on after
// every row with the positions running back and forth (li, mi, re, mi, li, ...).
class Lagenzyklus {
public:
    Lagenzyklus(const Blattkontext& kontext, float station);

    float station() const { return m_station; }
    int lage() const { return m_lage; }
    void weiter();
    // Continues from a stored row at this station and position.
    void setze(float station, int lage);
    bool imBereich() const;

private:
    const Blattkontext& m_kontext;
    int m_anzahl;
    int m_lage = 0;
    int m_richtung = 1;
    float m_station;
};

// Rows of a sheet grid in the number of rows the sheet may need: the stored rows in their order,
// generated rows over the rest of the sheet's range in the running direction, object rows where
// objects start and blank rows after them. At least `mindestens` rows.
Blattraster blattzeilenErzeugen(const Blattkontext& kontext,
                                const std::vector<GespeicherteZeile>& gespeichert, int mindestens);

// The stations of the sheet's range times the positions of the schema.
int64_t stationsplaetze(const Blattkontext& kontext);

// The number of rows the sheet grid is made with before generating: the stations of the range
// times the positions, but at least the work item's measuring points, plus the stored rows, plus
// 100 free rows.
int rasterGroesse(const Blattkontext& kontext, int gespeicherteZeilen);

// The text of a point number ("%g").
std::string nummerText(float lfdNr);

} // namespace tessarin
