/*
 * Parses fixed-column survey lines of record type 66 into height elements and groups them into at
 * most six lateral columns. d66Felder splits a line into numeric fields. d66Lesen keeps the lines
 * whose record type and level code match and turns each into up to six position/height pairs.
 * d66Aufbereiten sorts the elements, assigns them to columns and counts them per level and column.
 */
#include "exchange/D66Datei.h"

#include "core/stations/LzaSchema.h"

#include <algorithm>
#include <numeric>

namespace tessarin {
namespace {

// Where each field starts; a field runs up to the start of the next.
constexpr std::array<size_t, 17> kFeldgrenzen{0,  7,  9,  18, 20, 28, 35,  43, 50,
                                              58, 65, 73, 80, 88, 95, 103, 110};
constexpr int kSatzart = 66;
// Field 3 is not read; pair n takes its position from field 4 + 2(n-1) and its height from the
// field after it, so pair 6 uses fields 14 and 15.
constexpr int kFeldSatzart = 0, kFeldCode = 1, kFeldStation = 2, kFeldErstesPaar = 4;
constexpr int kPaare = 6;

bool leer(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool verwendet(const CImpIList& codes, int code) {
    // A code of 0 never counts as used, so an unused level matches no line.
    return code != 0 && std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

CImpIList ebenencodesFuer(const CBauleistung& bl, CImpIList codes) {
    if (bl.Deckschicht_ID == 0)
        codes[kEbeneDS] = 0;
    if (bl.Binderschicht_ID == 0)
        codes[kEbeneBS] = 0;
    if (bl.Tragschicht2_ID == 0)
        codes[kEbeneTS2] = 0;
    if (bl.Tragschicht_ID == 0)
        codes[kEbeneTS1] = 0;
    return codes;
}

D66Zeile d66Felder(std::string_view line) {
    D66Zeile zeile;
    // The fields end where only blanks follow.
    const auto letztes = std::find_if_not(line.rbegin(), line.rend(), leer);
    // Length up to the last character that is not blank; fields that start beyond it are not
    // counted.
    const size_t inhalt = static_cast<size_t>(line.rend() - letztes);
    for (size_t feld = 0; feld + 1 < kFeldgrenzen.size(); ++feld) {
        const size_t anfang = kFeldgrenzen[feld];
        if (anfang >= inhalt)
            break;
        // Digits make the number whatever stands between them; a "-" anywhere makes it negative.
        int64_t wert = 0;
        bool negativ = false;
        // Digits are joined and everything else is skipped: "12-3" reads as -123 and "1.5" as 15.
        for (char c : line.substr(anfang, kFeldgrenzen[feld + 1] - anfang)) {
            if (c >= '0' && c <= '9') {
                wert = wert * 10 + (c - '0');
                zeile.ziffern[feld] = true;
            } else if (c == '-') {
                negativ = true;
            }
        }
        // Nine digits at most: the value always fits.
        zeile.wert[feld] = static_cast<int32_t>(negativ ? -wert : wert);
        zeile.anzahl = static_cast<int>(feld) + 1;
    }
    return zeile;
}

void d66Lesen(std::string_view bytes, const CImpIList& codes, d66Liste& liste) {
    while (!bytes.empty()) {
        const size_t ende = bytes.find('\n');
        const std::string_view line = bytes.substr(0, ende);
        bytes = ende == std::string_view::npos ? std::string_view{} : bytes.substr(ende + 1);

        const D66Zeile z = d66Felder(line);
        // Lines with fewer than six fields are skipped, because the first pair's height (field 5)
        // must be present.
        if (z.anzahl <= 5 || z.wert[kFeldSatzart] != kSatzart || !verwendet(codes, z.wert[kFeldCode]))
            continue;
        for (int paar = 1; paar <= kPaare; ++paar) {
            const int lageFeld = kFeldErstesPaar + 2 * (paar - 1);
            // Pair 1 is always taken; a later pair needs its height field reached and a digit in
            // its position field, so pair 2 needs at least eight fields.
            if (paar > 1 && (z.anzahl <= lageFeld + 1 || !z.ziffern[lageFeld]))
                continue;
            liste.push_back(
                {z.wert[kFeldStation], paar, z.wert[kFeldCode], z.wert[lageFeld + 1], z.wert[lageFeld]});
        }
    }
}

std::string D66Daten::vorgeschlagenesSchema() const {
    return proposedLevellingSchema(static_cast<int>(spalten.size()));
}

D66Daten d66Aufbereiten(d66Liste elemente, const CImpIList& codes) {
    D66Daten daten;
    // Elements that are equal in station, pair and code keep their file order.
    std::stable_sort(elemente.begin(), elemente.end(), [](const d66Element& a, const d66Element& b) {
        if (a.station != b.station)
            return a.station < b.station;
        if (a.paar != b.paar)
            return a.paar < b.paar;
        return a.code > b.code;
    });
    daten.elemente = std::move(elemente);
    if (daten.elemente.empty())
        return daten;
    daten.kleinsteStation = daten.elemente.front().station;
    daten.groessteStation = daten.elemente.back().station;

    // Columns in the order they open, then ordered across the road.
    std::vector<d66Spalte> geoeffnet;
    std::vector<int> spalte;
    for (const d66Element& e : daten.elemente) {
        // An element joins the first opened column with the same position or the same pair number.
        // Otherwise it opens a new column while fewer than six exist, and failing that it gets no
        // column.
        auto it = std::find_if(geoeffnet.begin(), geoeffnet.end(),
                               [&](const d66Spalte& s) { return s.lage == e.lage || s.paar == e.paar; });
        if (it == geoeffnet.end() && geoeffnet.size() < kD66HoechstensSpalten)
            it = geoeffnet.insert(geoeffnet.end(), d66Spalte{e.lage, e.paar});
        spalte.push_back(it == geoeffnet.end() ? -1 : static_cast<int>(it - geoeffnet.begin()));
    }
    std::vector<int> reihenfolge(geoeffnet.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](int a, int b) { return geoeffnet[a].lage < geoeffnet[b].lage; });
    // Maps the opening index to the sorted index: positions opened as 0, -3000, 3000 give [1, 0,
    // 2].
    std::vector<int> neuerIndex(geoeffnet.size());
    for (size_t i = 0; i < reihenfolge.size(); ++i) {
        neuerIndex[reihenfolge[i]] = static_cast<int>(i);
        daten.spalten.push_back(geoeffnet[reihenfolge[i]]);
    }
    for (size_t i = 0; i < spalte.size(); ++i) {
        const int s = spalte[i] < 0 ? -1 : neuerIndex[spalte[i]];
        daten.spalte.push_back(s);
        // The level is the first list entry with the element's code; elements with no column or
        // with a code not in the list are not counted.
        const auto ebene = std::find(codes.begin(), codes.end(), daten.elemente[i].code);
        if (s >= 0 && ebene != codes.end())
            ++daten.statistik[ebene - codes.begin()][s];
    }
    return daten;
}

} // namespace tessarin
