/*
 * Maps each deduction position to its evaluation column and to the members of the record and the
 * measuring point that hold its switches and areas. It also names the positions and reads a
 * position's summary value from its column. The table is indexed by the Abzugsposition values, so
 * its rows follow the enum order from 0 to 5.
 */
#include "evaluation/Abzugspositionen.h"

#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"

#include <array>

namespace tessarin {

const Positionsfelder& positionsfelder(int position) {
    using A = CAbzugsberechnung;
    using P = CMesspunkt;
    static const std::array<Positionsfelder, kAbzugspositionen> felder{{
        {kSpalteTS1, &A::Einzel_TS, &A::Mittel_TS, &A::Flaeche_TS, &P::Flaeche_TS},
        {kSpalteBS, &A::Einzel_BS, &A::Mittel_BS, &A::Flaeche_BS, &P::Flaeche_BS},
        {kSpalteDS, &A::Einzel_DS, &A::Mittel_DS, &A::Flaeche_DS, &P::Flaeche_DS},
        {kSpalteDecke, &A::Einzel_Decke, &A::Mittel_Decke, &A::Flaeche_Decke, &P::Flaeche_Decke},
        {kSpalteDeckePlusTS, &A::Einzel_Gesamt, nullptr, &A::Flaeche_GesamtesLos, &P::Flaeche_Gesamt},
        {kSpalteTS2, &A::Einzel_TS2, &A::Mittel_TS2, &A::Flaeche_TS2, &P::Flaeche_TS2},
    }};
    // at() throws std::out_of_range for a position outside 0 to kAbzugspositionen − 1.
    return felder.at(position);
}

const char* abzugspositionsname(int position) {
    switch (position) {
    case kPosTS1:
        return "Tragschicht 1";
    case kPosTS2:
        return "Tragschicht 2";
    case kPosBS:
        return "Binderschicht";
    case kPosDS:
        return "Deckschicht";
    case kPosDecke:
        return "Decke";
    // Any value not listed above, kPosDeckePlusTS included, is named "Decke + TS".
    default:
        return "Decke + TS";
    }
}

double positionswert(const CAuswertung& auswertung, int position, std::string Spaltenwerte::*feld) {
    const int spalte = positionsfelder(position).spalte;
    double wert = readBack(auswertung.spalte(spalte).*feld);
    if (position == kPosBS)
        wert += readBack(auswertung.spalte(kSpalteReserve).*feld);
    return wert;
}

double aufHundertstel(double wert) {
    // Worked example: 3.456 becomes 345.6 + 0.5 = 346.1, truncated to 346, which gives 3.46.
    return static_cast<int>(wert * 100 + 0.5) / 100.0;
}

} // namespace tessarin
