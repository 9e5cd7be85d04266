#include "evaluation/Schichtgruppen.h"

namespace tessarin {

namespace {

void summeSetzen(CAuswertungszeile& zeile, int spalte, double summe) {
    zeile.Wert[spalte] = zeile.hatWert(spalte) ? static_cast<float>(summe) : 0.0f;
}

} // namespace

void deckeSetzen(CAuswertungszeile& z, bool ohneDeckschicht, double grenzdickeEinzel) {
    const int s = kSpalteDecke;
    z.kein_Wert[s] = z.kein_Wert[s] || z.kein_Wert[kSpalteBS] || z.kein_Wert[kSpalteDS] || ohneDeckschicht;
    z.fehlender_Messwert[s] =
        z.fehlender_Messwert[s] || z.fehlender_Messwert[kSpalteBS] || z.fehlender_Messwert[kSpalteDS];
    z.Schicht_fehlt[s] = z.Schicht_fehlt[s] || z.Schicht_fehlt[kSpalteBS] || z.Schicht_fehlt[kSpalteDS];
    summeSetzen(z, s, z.gezeigterWert(kSpalteBS) + z.gezeigterWert(kSpalteDS));
    // A Decke without value reads as 0 and so counts as below any limit.
    if (z.gezeigterWert(s) < grenzdickeEinzel)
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
    summeSetzen(z, s,
                z.gezeigterWert(kSpalteTS1) + z.gezeigterWert(kSpalteTS2) + z.gezeigterWert(kSpalteBS) +
                    z.gezeigterWert(kSpalteDS));
    if (mitGrenzpruefung && grenzdickeEinzel > z.gezeigterWert(s))
        z.unter_Grenzdicke[s] = true;
}

} // namespace tessarin
