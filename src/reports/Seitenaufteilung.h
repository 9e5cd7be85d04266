#pragma once

#include "core/model/BLObjektList.h"
#include "core/model/MesspunktList.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessarin {

// Which rows go on which page, apart from drawing them.

// ---- evaluation report ----

inline constexpr int kAuswertungZeilenErsteSeite = 29;
inline constexpr int kAuswertungZeilenFolgeseite = 28;

// Pages for this many evaluation rows; no rows, no page.
int auswertungSeitenzahl(int zeilen);

// The rows of one printed page (1-based), counted from the first row of the evaluated range,
// and the empty rows that fill the page up.
struct Seitenzeilen {
    int erste = 0;
    int anzahl = 0;
    int leer = 0;
};
Seitenzeilen auswertungSeitenzeilen(int zeilen, int seite);

// ---- measurement sheet ----

inline constexpr int kSlotsProBlattseite = 20;

enum class SlotArt { Messung, Objekt, Bemerkung };

// One table line of a sheet: a measurement row, a remark row (an inserted row with a fractional
// number, index into the rows too) or an object row (index into the object list).
struct Slot {
    SlotArt art;
    int index;
    bool operator==(const Slot&) const = default;
};

// A measurement row with the station of its point, if it has one.
struct SlotZeile {
    float lfdNr = 0;
    std::optional<float> station;
};

// The table lines of a sheet over all its pages. Before each row come the objects that start
// inside the sheet's range, not after the row's station and after the last object placed, at
// most five before one row.
std::vector<Slot> aufmassSlots(std::span<const SlotZeile> zeilen, const BLObjektList& objekte,
                               float stationAnfang, float stationEnde);

// Pages of a sheet: its rows plus the objects starting inside its range, 20 a page.
int aufmassSeitenzahl(int zeilen, int objekteImBereich);

// Objects whose start lies in the sheet's range, whichever way round the range is given.
int objekteImBereich(const BLObjektList& objekte, float stationAnfang, float stationEnde);

// ---- all sheets of a work item as one job ----

struct BlattImDruck {
    int32_t Aufmassblatt_ID = -1;
    int zeilen = 0;
    int seiten = 0;
    bool operator==(const BlattImDruck&) const = default;
};

struct Blattbereich {
    int32_t Aufmassblatt_ID = -1;
    float Station_Anfang = 0;
    float Station_Ende = 0;
};

// The sheets in the order in which their first point is met in the point list; each counts the
// objects starting in its range and the points that lie on it.
std::vector<BlattImDruck> druckliste(const MesspunktList& punkte, std::span<const Blattbereich> blaetter,
                                     const BLObjektList& objekte);

int druckSeitenzahl(std::span<const BlattImDruck> liste);

// Page n (1-based) of the job as the sheet's index in the list and the page within the sheet.
struct Seitenzuordnung {
    int blatt = 0;
    int seiteImBlatt = 0;
    bool operator==(const Seitenzuordnung&) const = default;
};
std::optional<Seitenzuordnung> seiteZuordnen(std::span<const BlattImDruck> liste, int seite);

} // namespace tessarin
