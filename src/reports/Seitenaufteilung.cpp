/*
 * Splits report rows into printed pages without drawing. It counts evaluation pages, lays out
 * sheet table lines with objects interleaved, orders all sheets of a work item into one job and
 * maps job pages back to sheet pages. The single-value count and plan share one walk over a line
 * and a page counter, so the plan starts each list where the count placed it.
 */
#include "reports/Seitenaufteilung.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tessarin {

namespace {

// The object loop stops after five objects before any one row.
constexpr int kObjekteVorEinerZeile = 5;

std::pair<float, float> geordnet(float a, float b) {
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

// 29 rows give 1 page, 30 give 2 (1 + ceil(1 / 28)), and 58 give 3.
int auswertungSeitenzahl(int zeilen) {
    if (zeilen <= 0)
        return 0;
    if (zeilen <= kAuswertungZeilenErsteSeite)
        return 1;
    const int rest = zeilen - kAuswertungZeilenErsteSeite;
    return 1 + (rest + kAuswertungZeilenFolgeseite - 1) / kAuswertungZeilenFolgeseite;
}

// For 40 rows, page 2 starts at row 29 and holds 11 rows with 17 empty; page 3 holds none and 28
// empty, since the clamp keeps anzahl from going negative.
Seitenzeilen auswertungSeitenzeilen(int zeilen, int seite) {
    Seitenzeilen s;
    int platz = kAuswertungZeilenErsteSeite;
    if (seite > 1) {
        // One row more than the later pages hold went onto the first page.
        s.erste = (seite - 1) * kAuswertungZeilenFolgeseite + 1;
        platz = kAuswertungZeilenFolgeseite;
    }
    s.anzahl = std::clamp(zeilen - s.erste, 0, platz);
    s.leer = platz - s.anzahl;
    return s;
}

std::vector<Slot> aufmassSlots(std::span<const SlotZeile> zeilen, const BLObjektList& objekte,
                               float stationAnfang, float stationEnde) {
    std::vector<Slot> slots;
    const auto bereich = geordnet(stationAnfang, stationEnde);
    int letztesObjekt = -1;
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const SlotZeile& zeile = zeilen[i];
        // Rows without a station get no objects before them; the index of the last placed object
        // is passed back in on each call, and a negative answer ends the loop.
        for (int n = 0; zeile.station && n < kObjekteVorEinerZeile; ++n) {
            const int naechstes = objekte.nextStartingAtOrBefore(letztesObjekt, *zeile.station, bereich);
            if (naechstes < 0)
                break;
            slots.push_back({SlotArt::Objekt, naechstes});
            letztesObjekt = naechstes;
        }
        // A row number with a fraction, such as 3.5, is an inserted remark row; 3.0 is a
        // measurement.
        const bool eingefuegt = zeile.lfdNr != std::trunc(zeile.lfdNr);
        slots.push_back({eingefuegt ? SlotArt::Bemerkung : SlotArt::Messung, i});
    }
    return slots;
}

// Rounds up: 35 rows and 6 objects are 41 lines, which make 3 pages; nothing gives 0.
int aufmassSeitenzahl(int zeilen, int objekteImBereich) {
    return (zeilen + objekteImBereich + kSlotsProBlattseite - 1) / kSlotsProBlattseite;
}

int objekteImBereich(const BLObjektList& objekte, float stationAnfang, float stationEnde) {
    const auto bereich = geordnet(stationAnfang, stationEnde);
    return objekte.countStartingIn(bereich.first, bereich.second);
}

std::vector<BlattImDruck> druckliste(const MesspunktList& punkte, std::span<const Blattbereich> blaetter,
                                     const BLObjektList& objekte) {
    // Sheets by identifier; with a duplicate identifier, the first sheet is kept.
    std::map<int32_t, const Blattbereich*> bereiche;
    for (const Blattbereich& b : blaetter)
        bereiche.emplace(b.Aufmassblatt_ID, &b);
    std::vector<BlattImDruck> liste;
    std::map<int32_t, size_t> position;
    for (const MesspunktEintrag& eintrag : punkte.entries()) {
        auto bereich = bereiche.find(eintrag.Aufmassblatt_ID);
        // Points on a sheet that is missing from `blaetter` are skipped.
        if (bereich == bereiche.end())
            continue;
        // The position map keeps each sheet at the place where its first point was met.
        auto [it, neu] = position.emplace(eintrag.Aufmassblatt_ID, liste.size());
        if (neu) {
            const Blattbereich& b = *bereich->second;
            // The row counter starts at the sheet's object count, so after the points are added it
            // holds objects and points together; this is why the page count below passes 0
            // objects.
            liste.push_back(
                {b.Aufmassblatt_ID, objekteImBereich(objekte, b.Station_Anfang, b.Station_Ende), 0});
        }
        ++liste[it->second].zeilen;
    }
    for (BlattImDruck& blatt : liste)
        blatt.seiten = aufmassSeitenzahl(blatt.zeilen, 0);
    return liste;
}

int druckSeitenzahl(std::span<const BlattImDruck> liste) {
    int seiten = 0;
    for (const BlattImDruck& blatt : liste)
        seiten += blatt.seiten;
    return seiten;
}

std::optional<Seitenzuordnung> seiteZuordnen(std::span<const BlattImDruck> liste, int seite) {
    if (seite < 1)
        return std::nullopt;
    int davor = 0;
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        // With pages 2 and 3 in the list, job page 4 is sheet 1, page 2, while page 6 or 0 gives
        // nothing.
        if (seite <= davor + liste[i].seiten)
            return Seitenzuordnung{i, seite - davor};
        davor += liste[i].seiten;
    }
    return std::nullopt;
}

namespace {

// Where a list starts, counted in text lines from the top of the first single-value page, and
// how often the walk lets it run on to a next page.
struct Listenlage {
    int beginn = 0;
    int umbrueche = 0;
};

// S is the number of lines per page, L the line counter over all pages and P the current page;
// `lage` gets each list's start and run-on count in list order.
template <class Lage> int einzelwertseitenDurchlaufen(std::span<const Einzelwertliste> listen, Lage&& lage) {
    constexpr int S = kEinzelwertZeilenJeSeite;
    int L = 0;
    int P = 1;
    for (int i = 0; i < static_cast<int>(listen.size()); ++i) {
        const Einzelwertliste& liste = listen[i];
        const int kopf = listenkopf(liste.art);
        const int weiter = 1 + kopf + listenfortsetzung(liste.art);
        Listenlage l;
        // The heading plus two lines no longer fit on page P, so the list starts at the top of
        // page P + 1.
        if (P * S - L < kopf + 2) {
            l.beginn = P * S;
            L = P * S + liste.zeilen + kopf;
            // Only once, however many pages the list needs.
            if ((P + 1) * S - L < 0) {
                L += weiter;
                ++P;
                l.umbrueche = 1;
            }
        } else {
            l.beginn = L;
            L += liste.zeilen + kopf;
            while (P * S - L <= 0) {
                L += weiter;
                ++P;
                ++l.umbrueche;
            }
        }
        // P follows the last line used: L = 98 is still page 2, while no lists leave L at 0 and
        // give no page.
        P = (L - 1) / S + 1;
        lage(i, l);
    }
    return L > 0 ? P : 0;
}

} // namespace

int listenkopf(Listenart art) {
    return art == Listenart::Ausgleich ? 7 : 9;
}

int listenfortsetzung(Listenart art) {
    return art == Listenart::Ausgleich ? 0 : 1;
}

int einzelwertSeitenzahl(std::span<const Einzelwertliste> listen) {
    return einzelwertseitenDurchlaufen(listen, [](int, const Listenlage&) {});
}

std::vector<Listenstueck> einzelwertseitenPlan(std::span<const Einzelwertliste> listen) {
    constexpr int S = kEinzelwertZeilenJeSeite;
    std::vector<Listenstueck> plan;
    einzelwertseitenDurchlaufen(listen, [&](int i, const Listenlage& lage) {
        const Einzelwertliste& liste = listen[i];
        const int kopf = listenkopf(liste.art);
        const int uebertrag = listenfortsetzung(liste.art);
        const bool abzug = liste.art == Listenart::Abzug;
        int u = lage.beginn;
        int erste = 0;
        int rest = liste.zeilen;
        bool fortsetzung = false;
        // A page the list runs off: its lines, then the closing line; the rest of the heading's
        // lines stay blank.
        for (int b = 0; b < lage.umbrueche; ++b) {
            const int seite = u / S;
            const int ende = (seite + 1) * S;
            const int n = ende - u - kopf - 1 - (fortsetzung ? uebertrag : 0);
            plan.push_back({i, seite + 1, u - seite * S, erste, n, fortsetzung, true,
                            abzug ? Listenschluss::Zwischensumme : Listenschluss::Keiner});
            erste += n;
            rest -= n;
            u = ende;
            fortsetzung = true;
        }
        // The last part; its lines may run on bare where the count gave no continuation.
        const Listenschluss schluss = abzug ? Listenschluss::Summe : Listenschluss::Keiner;
        int seite = u / S;
        // Lines start below the six heading lines above the list and the carry-over: for that
        // list, 49 + 6 + 1 = 56, so its other 21 lines go on page 2, closed by the sum.
        int zeile = u + kListenkopfOben + (fortsetzung ? uebertrag : 0);
        Listenstueck stueck{i, seite + 1, u - seite * S, erste, 0, fortsetzung, true, Listenschluss::Keiner};
        for (;;) {
            const int ende = (seite + 1) * S;
            stueck.anzahl = std::min(rest, ende - zeile);
            rest -= stueck.anzahl;
            zeile += stueck.anzahl;
            // When the last line fills the page and a closing line is due, no room is left for it,
            // so the loop opens a next page where a piece of zero lines carries the closing.
            if (rest == 0 && (zeile < ende || schluss == Listenschluss::Keiner)) {
                stueck.schluss = schluss;
                plan.push_back(stueck);
                return;
            }
            plan.push_back(stueck);
            ++seite;
            // A bare run-on starts at the page's top line, with no heading, oben 0 and no closing
            // yet.
            zeile = seite * S;
            stueck = {.liste = i,
                      .seite = seite + 1,
                      .ersteZeile = stueck.ersteZeile + stueck.anzahl,
                      .fortsetzung = true,
                      .mitKopf = false};
        }
    });
    return plan;
}

} // namespace tessarin
