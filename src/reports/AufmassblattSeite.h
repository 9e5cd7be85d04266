#pragma once

#include "reports/Canvas.h"

namespace tessarin {

class CDruck;
struct AufmassblattDaten;

// Lines of a measurement sheet page.
inline constexpr int kAufmassblattZeilen = 47;

// Draws page `seite` of a measurement sheet (1-based; 0 counts as 1) on a 0.01 mm page: header,
// title, parties, the sheet block, the table of 20 row slots and the foot with the device data
// and the signature fields. The options "without header" and "without client/contractor" come
// from the print options.
void aufmassblattSeiteZeichnen(CDruck& druck, const AufmassblattDaten& daten,
                               const reports::Rect& druckbereich, int seite);

} // namespace tessarin
