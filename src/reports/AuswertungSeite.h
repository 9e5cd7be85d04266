#pragma once

#include "reports/Canvas.h"

namespace tessarin {

class CAuswertung;
class CDruck;
class Laufsummen;

// Lines of the printed evaluation pages: the last page holds the sums and signatures, the others
// end right below their subtotals. Both use the line height of a 63-line page.
inline constexpr int kAuswertungZeilenLetzteSeite = 63;
inline constexpr int kAuswertungZeilenSonst = 56;

// The evaluated range of the evaluation as one long page for the screen, in 0.1 mm units: the
// rectangle (0, 0, 1850, -43 × (rows + 34)) with rows + 34 lines.
reports::Rect auswertungBildschirmbereich(const CAuswertung& auswertung);
int auswertungBildschirmzeilen(const CAuswertung& auswertung);
void auswertungBildschirmZeichnen(CDruck& druck, const CAuswertung& auswertung);
// The same page with only the rows on the lines from `ersteLinie` to `letzteLinie` drawn (line 0
// is the top of the page): what a window shows of a long evaluation.
void auswertungBildschirmZeichnen(CDruck& druck, const CAuswertung& auswertung, int ersteLinie,
                                  int letzteLinie);

// The printed pages of the evaluated range.
int auswertungDruckseiten(const CAuswertung& auswertung);

// Printed page `seite` of `seiten` in 0.1 mm units: 29 rows on the first page, 28 on the others,
// carry-over and subtotals between the pages, sums and signatures on the last.
void auswertungSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung, const reports::Rect& druckbereich,
                             int seite, int seiten);
// The same with the running sums of the evaluation, which a job of many pages keeps for all of them.
void auswertungSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung, const Laufsummen& laufsummen,
                             const reports::Rect& druckbereich, int seite, int seiten);

} // namespace tessarin
