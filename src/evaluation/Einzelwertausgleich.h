#pragma once

#include "evaluation/CAbrechnungszeile.h"

namespace tessarin {

// The compensation of under-thickness at one measuring point: a TS1, TS2 or BS value below its
// single-value limit is raised, at most up to that limit, by what the layers above have beyond
// their target at the same point. Decke and Decke + TS keep their values.
void einzelwertAusgleich(CAbrechnungszeile& zeile, const CAuswertung& auswertung);

} // namespace tessarin
