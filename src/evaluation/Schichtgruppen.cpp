#include "evaluation/Schichtgruppen.h"

#include "core/model/NumberText.h"
#include "evaluation/ReadBack.h"

namespace tessarin {

namespace {

double wert(const CAuswertungszeile& zeile, int spalte) {
    return readBackValue(zeile.WertText[spalte]);
}

void summeSetzen(CAuswertungszeile& zeile, int spalte, double summe) {
    zeile.Wert[spalte] = zeile.hatWert(spalte) ? static_cast<float>(summe) : 0.0f;
    zeile.WertText[spalte] = zeile.Wert[spalte] > 0 ? formatFixed(zeile.Wert[spalte], 1) : std::string();
}

} // namespace

void deckeSetzen(CAuswertungszeile& z, bool ohneDeckschicht, double grenzdickeEinzel) {
    const int s = kSpalteDecke;
    z.kein_Wert[s] = z.kein_Wert[s] || z.kein_Wert[kSpalteBS] || z.kein_Wert[kSpalteDS] || ohneDeckschicht;
    z.fehlender_Messwert[s] =
        z.fehlender_Messwert[s] || z.fehlender_Messwert[kSpalteBS] || z.fehlender_Messwert[kSpalteDS];
    z.Schicht_fehlt[s] = z.Schicht_fehlt[s] || z.Schicht_fehlt[kSpalteBS] || z.Schicht_fehlt[kSpalteDS];
    summeSetzen(z, s, wert(z, kSpalteBS) + wert(z, kSpalteDS));
    // A Decke without value reads as 0 and so counts as below any limit.
    if (wert(z, s) < grenzdickeEinzel)
        z.unter_Grenzdicke[s] = true;
}

void deckePlusTSSetzen(CAuswertungszeile& z, double grenzdickeEinzel, bool mitGrenzpruefung) {
    const int s = kSpalteDeckePlusTS;
    const int schichten[] = {kSpalteTS1, kSpalteTS2, kSpalteBS, kSpalteDS};
    for (int schicht : schichten) {
        z.kein_Wert[s] = z.kein_Wert[s] || z.kein_Wert[schicht];
        z.fehlender_Messwert[s] = z.fehlender_Messwert[s] || z.fehlender_Messwert[schicht];
    }
    // A missing binder course does not matter here, but without surface course or without any
    // base course the group is not built.
    z.Schicht_fehlt[s] = z.Schicht_fehlt[s] || z.Schicht_fehlt[kSpalteDS] ||
                         (z.Schicht_fehlt[kSpalteTS1] && z.Schicht_fehlt[kSpalteTS2]);
    summeSetzen(z, s, wert(z, kSpalteTS1) + wert(z, kSpalteTS2) + wert(z, kSpalteBS) + wert(z, kSpalteDS));
    if (mitGrenzpruefung && grenzdickeEinzel > wert(z, s))
        z.unter_Grenzdicke[s] = true;
}

} // namespace tessarin
