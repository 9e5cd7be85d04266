// What the deduction printout asks of Abzugsrechnung.
#include "core/model/NumberText.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/Abzugsrechnung.h"
#include "evaluation/ReadBack.h"

#include <algorithm>

namespace tessarin {

namespace {

// The k-th line (from 1) of a list that has the flag of a position.
const CAbrechnungszeile* nteZeile(const std::vector<CAbrechnungszeile>& zeilen, int position, int nummer,
                                  std::array<bool, kAbzugspositionen> CAbrechnungszeile::*flag) {
    // nummer counts down only on lines that carry the flag for `position`, so nummer 2 gives the
    // second flagged line. A nummer of 0 or below, or one past the count, never reaches 0 here and
    // gives nullptr.
    for (const CAbrechnungszeile& zeile : zeilen)
        if ((zeile.*flag)[position] && --nummer == 0)
            return &zeile;
    return nullptr;
}

// Counts the same lines that nteZeile walks, so nteZeile finds a line for every nummer from 1 up
// to this count.
int anzahlMit(const std::vector<CAbrechnungszeile>& zeilen, int position,
              std::array<bool, kAbzugspositionen> CAbrechnungszeile::*flag) {
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(),
                                          [&](const CAbrechnungszeile& z) { return (z.*flag)[position]; }));
}

// Zero and negative values print as an empty cell.
std::string wennPositiv(double wert, int stellen) {
    return wert > 0 ? formatFixed(wert, stellen) : std::string();
}

// What a receiving layer got from TS2, from BS and from DS.
struct Empfang {
    int spalte;
    int vonTS2, vonBS, vonDS; // Ausgleichspaar, -1 when that layer never gives to it
};

// Only TS1, TS2 and BS receive. Any other position gives nullptr, and ausgleichszeile then returns
// seven empty texts for it.
const Empfang* empfangDer(int position) {
    static constexpr Empfang ts1{kSpalteTS1, kTS2nachTS1, kBSnachTS1, kDSnachTS1};
    // A layer never gives to itself, and TS2 never gives to BS, hence the -1 entries.
    static constexpr Empfang ts2{kSpalteTS2, -1, kBSnachTS2, kDSnachTS2};
    static constexpr Empfang bs{kSpalteBS, -1, -1, kDSnachBS};
    switch (position) {
    case kPosTS1:
        return &ts1;
    case kPosTS2:
        return &ts2;
    case kPosBS:
        return &bs;
    }
    return nullptr;
}

} // namespace

int Abzugsrechnung::anzahlAbzugszeilen(int position) const {
    return anzahlMit(m_abzugszeilen, position, &CAbrechnungszeile::unter_Grenzdicke);
}

Abzugsauskunft Abzugsrechnung::abzugszeile(int position, int nummer) const {
    const CAbrechnungszeile* zeile =
        nteZeile(m_abzugszeilen, position, nummer, &CAbrechnungszeile::unter_Grenzdicke);
    if (!zeile)
        return {};
    // A missing line gives an empty Abzugsauskunft. Otherwise the result is the value rounded to
    // hundredths, the area as read back, and the line's running-number text.
    return {aufHundertstel(zeile->Wert[position]), readBack(zeile->Flaeche[position]), zeile->LfdNrText};
}

int Abzugsrechnung::anzahlAusgleichszeilen(int position) const {
    return anzahlMit(m_ausgleichszeilen, position, &CAbrechnungszeile::ausgeglichen);
}

std::array<std::string, 7> Abzugsrechnung::ausgleichszeile(int position, int nummer) const {
    const Empfang* empfang = empfangDer(position);
    const CAbrechnungszeile* zeile =
        empfang ? nteZeile(m_ausgleichszeilen, position, nummer, &CAbrechnungszeile::ausgeglichen) : nullptr;
    if (!zeile)
        return {};
    // A column stays empty for a layer that never gives to this one, and also for a pair whose
    // amount is 0 or less.
    const auto erhalten = [&](int paar) {
        return paar < 0 ? std::string() : wennPositiv(zeile->Ausgleich[paar], 1);
    };
    // The last column shows how far the value falls short of the single-value limit of the
    // receiving layer's column. For example, limit 4.00 and value 3.25 give 0.75 to two places; a
    // value at or above the limit leaves the column empty.
    const double grenze = readBack(m_auswertung.spalte(empfang->spalte).Grenzdicke_Einzel);
    return {zeile->LfdNrText,
            formatFixed(zeile->Messwert[position], 1),
            erhalten(empfang->vonTS2),
            erhalten(empfang->vonBS),
            erhalten(empfang->vonDS),
            formatFixed(zeile->Wert[position], 1),
            wennPositiv(grenze - zeile->Wert[position], 2)};
}

} // namespace tessarin
