/*
 * Moves surplus thickness at one measuring point from an upper layer to a lower layer that is
 * below its single-value limit. First each layer gives to the next one down (DS to BS, BS to TS2,
 * TS2 to TS1). Then, unless the work item allows compensation only to the next layer, the pairs
 * that skip a layer give too.
 */
#include "evaluation/Einzelwertausgleich.h"

#include "evaluation/Abzugspositionen.h"
#include "evaluation/Ausgleichsberechnung.h"
#include "evaluation/ReadBack.h"

#include <algorithm>

namespace tessarin {

namespace {

struct Uebertrag {
    int geber;
    int empfaenger;
    int paar;
};

void uebertragen(CAbrechnungszeile& zeile, const CAuswertung& auswertung, const Uebertrag& u) {
    float& geber = zeile.Wert[u.geber];
    float& empfaenger = zeile.Wert[u.empfaenger];
    if (!(geber > 0) || !(empfaenger > 0))
        return;
    if (!auswertung.einzelabzugAktiv(u.geber) || !auswertung.einzelabzugAktiv(u.empfaenger))
        return;
    const auto& spalteGeber = auswertung.spalte(positionsfelder(u.geber).spalte);
    const auto& spalteEmpfaenger = auswertung.spalte(positionsfelder(u.empfaenger).spalte);
    const float mehr = static_cast<float>(geber - readBack(spalteGeber.Solldicke));
    const float fehlt = static_cast<float>(empfaenger - readBack(spalteEmpfaenger.Grenzdicke_Einzel));
    if (!(fehlt < 0) || !(mehr > 0))
        return;
    const float menge = std::min(mehr, -fehlt);
    zeile.Ausgleich[u.paar] = menge;
    zeile.ausgeglichen[u.empfaenger] = true;
    geber = static_cast<float>(aufHundertstel(geber - menge));
    empfaenger = static_cast<float>(aufHundertstel(empfaenger + menge));
}

} // namespace

void einzelwertAusgleich(CAbrechnungszeile& zeile, const CAuswertung& auswertung) {
    static constexpr Uebertrag direkt[] = {
        {kPosDS, kPosBS, kDSnachBS}, {kPosBS, kPosTS2, kBSnachTS2}, {kPosTS2, kPosTS1, kTS2nachTS1}};
    static constexpr Uebertrag weiter[] = {
        {kPosDS, kPosTS2, kDSnachTS2}, {kPosDS, kPosTS1, kDSnachTS1}, {kPosBS, kPosTS1, kBSnachTS1}};
    for (const Uebertrag& u : direkt)
        uebertragen(zeile, auswertung, u);
    // Only the direct pairs run when compensation is limited to the next layer.
    if (ausgleichNurNaechsteSchicht(auswertung.bauleistung()))
        return;
    for (const Uebertrag& u : weiter)
        uebertragen(zeile, auswertung, u);
}

} // namespace tessarin
