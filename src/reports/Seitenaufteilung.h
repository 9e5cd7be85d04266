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

// ---- deduction report: the single-value pages ----

// The text lines of a single-value page below its head.
inline constexpr int kEinzelwertZeilenJeSeite = 49;

// A compensated list takes 7 lines of heading and nothing more where it runs on; a deduction
// list takes 9, and one more on a page where it runs on (the carry-over).
enum class Listenart { Ausgleich, Abzug };

struct Einzelwertliste {
    Listenart art = Listenart::Abzug;
    // The deduction position the list belongs to; the paging does not look at it.
    int position = 0;
    int zeilen = 0;
};

int listenkopf(Listenart art);
int listenfortsetzung(Listenart art);
// Of the heading lines, these stand above the first line of a list: a blank, the title, a blank
// and the three lines of the table head. The rest follow its last line.
inline constexpr int kListenkopfOben = 6;

// How the part of a list on one page closes.
enum class Listenschluss { Keiner, Zwischensumme, Summe };

// The part of a list that stands on one single-value page.
struct Listenstueck {
    int liste = 0;            // index into the lists
    int seite = 0;            // single-value page, from 1
    int oben = 0;             // its first text line on the page, 0 to 48
    int ersteZeile = 0;       // index of its first line in the list
    int anzahl = 0;           // lines on this page
    bool fortsetzung = false; // the list began on an earlier page
    // False for lines that simply run on at the top of a page: a list that starts on a fresh
    // page is given one continuation only, however long it is (see einzelwertseitenPlan).
    bool mitKopf = true;
    Listenschluss schluss = Listenschluss::Keiner;
    bool operator==(const Listenstueck&) const = default;
};

// The pages of the lists in the order given (every list has lines), as the printout has always
// counted them. A line counter L and a page counter P go through the lists; for a list of k lines
// with heading H:
//   - when the heading and two lines no longer fit on page P (P * 49 - L < H + 2), the list
//     starts on the next page: L = P * 49 + k + H, and if it does not fit there either it runs
//     on once: L += 1 + H (+1 for a deduction list), P += 1;
//   - otherwise L += k + H, and while P * 49 - L <= 0 the list runs on: L += 1 + H (+1), P += 1;
//   - then P = (L - 1) / 49 + 1.
// The number of pages is P, or 0 without lines.
int einzelwertSeitenzahl(std::span<const Einzelwertliste> listen);

// The same walk, telling where each list stands. A page a list runs off ends with one line to
// close it (the subtotal of a deduction list); the next page repeats the heading, the carry-over
// of a deduction list and goes on with the lines. Where the walk gave a list that starts on a
// fresh page fewer continuations than it needs, its lines run on at the tops of the pages that
// the count leaves it, without a heading, so that no line is lost and no page added.
std::vector<Listenstueck> einzelwertseitenPlan(std::span<const Einzelwertliste> listen);

} // namespace tessarin
