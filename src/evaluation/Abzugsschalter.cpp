/*
 * Decides, per deduction position, whether the layer checkbox on the total-area or partial-area
 * page can be used and whether it starts on. It bases this on the work item's layer structure, its
 * evaluation scheme and a built-in ZTV Asphalt.
 */
#include "evaluation/Abzugsschalter.h"

#include "evaluation/Abzugspositionen.h"
#include "evaluation/Schichtaufbau.h"

namespace tessarin {

bool duenneDeckschicht(const CBauleistung& bl) {
    return bl.Deckschicht_ID == 34 || bl.Deckschicht_ID == 35 || bl.Deckschicht_ID == 41 ||
           bl.Deckschicht_ID == 42;
}

std::array<Schichtschalter, kAbzugspositionen> schichtschalter(const CBauleistung& bl, Abzugsseite seite,
                                                               bool eingebauteZTVAsphalt) {
    const Schichtaufbau aufbau(bl);
    const bool teilflaechen = seite == Abzugsseite::Teilflaechen;
    std::array<bool, kAbzugspositionen> moeglich{};
    moeglich[kPosTS1] = aufbau.TS1;
    moeglich[kPosTS2] = aufbau.TS2;
    // Sachsen-Anhalt deducts nothing for the binder course.
    moeglich[kPosBS] = aufbau.BS && bl.SpAuswertung != kSpSachsenAnhalt;
    // On the partial-area page, a thin surface layer leaves DS unusable.
    moeglich[kPosDS] = aufbau.DS && !(teilflaechen && duenneDeckschicht(bl));
    // Decke needs a binder course, and only when aufbau.zweistufig is false.
    moeglich[kPosDecke] = aufbau.BS && !aufbau.zweistufig;
    moeglich[kPosDeckePlusTS] = teilflaechen && (aufbau.TS1 || aufbau.TS2) && (aufbau.BS || aufbau.DS);

    std::array<Schichtschalter, kAbzugspositionen> schalter;
    for (int p = 0; p < kAbzugspositionen; ++p)
        schalter[p] = {moeglich[p], moeglich[p]};
    if (teilflaechen && eingebauteZTVAsphalt)
        schalter[kPosBS].ein = false;
    return schalter;
}

} // namespace tessarin
