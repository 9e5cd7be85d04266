#pragma once

#include "evaluation/CAuswertungszeile.h"

namespace tessarin {

// The layer groups of a row, from the texts of their layers: a replaced or capped layer counts
// with the value its text shows. The flags are only ever set, so running this again on a row
// whose layers changed adds to what was found before.

// Decke = BS + DS. Without a surface mix type the row has no Decke value.
void deckeSetzen(CAuswertungszeile& zeile, bool ohneDeckschicht, double grenzdickeEinzel);

// Decke + TS = TS1 + TS2 + BS + DS.
void deckePlusTSSetzen(CAuswertungszeile& zeile, double grenzdickeEinzel, bool mitGrenzpruefung);

} // namespace tessarin
