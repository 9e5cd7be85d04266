#pragma once

#include "reports/Canvas.h"

namespace tessarin {

class Ausgleichsberechnung;
class CAuswertung;
class CDruck;

// The compensation printout ("Ermittlung der Abrechnungsdicke") is one page of 63 lines in 0.1 mm.
inline constexpr int kAusgleichZeilen = 63;

// Draws it into the printable rectangle: the report header, the table of the layers with their
// target, mean, over- or under-thickness and billing thickness, the two rows entered by hand, the
// protocol lines as remarks, the legend and the signatures. The work item is the evaluation's.
void ausgleichSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung,
                            const Ausgleichsberechnung& ausgleich, const reports::Rect& druckbereich);

} // namespace tessarin
