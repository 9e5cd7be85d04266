#pragma once

#include "core/model/BauleistungRecords.h"
#include "evaluation/Spalten.h"

#include <cstdint>
#include <string>

namespace tessarin {

class CAuswertung;

// The layers and layer groups a deduction is computed for (kAbzugspositionen of them).
enum Abzugsposition : int {
    kPosTS1 = 0,
    kPosBS = 1,
    kPosDS = 2,
    kPosDecke = 3,
    kPosDeckePlusTS = 4,
    kPosTS2 = 5,
};

// Where a position keeps its settings: in the deduction record and on the measuring point.
struct Positionsfelder {
    int spalte;
    // Deduction from the single values / from the mean switched on. Decke + TS has no mean
    // deduction (nullptr).
    bool CAbzugsberechnung::*einzel;
    bool CAbzugsberechnung::*mittel;
    // The total area for the mean deduction; Decke + TS takes the area of the whole lot.
    float CAbzugsberechnung::*flaeche;
    float CMesspunkt::*punktflaeche;
};

const Positionsfelder& positionsfelder(int position);

// The position as the pages and messages name it: "Tragschicht 1", …, "Decke + TS".
const char* abzugspositionsname(int position);

// A summary value of the position's column, read back. The binder position also adds the spare
// column, which carries the target of a second binder course.
double positionswert(const CAuswertung& auswertung, int position, std::string Spaltenwerte::*feld);

// A single value cut to two decimals the way the deduction always did: int(x * 100 + 0.5) / 100.
double aufHundertstel(double wert);

} // namespace tessarin
