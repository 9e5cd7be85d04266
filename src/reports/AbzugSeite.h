#pragma once

#include "reports/AbzugDruck.h"
#include "reports/Canvas.h"
#include "reports/Seitenaufteilung.h"

#include <vector>

namespace tessarin {

class Abzugsdurchlauf;
class CDruck;

// Every page of the deduction printout has 63 lines in 0.1 mm.
inline constexpr int kAbzugZeilen = 63;

// The lists of the single-value pages in the order they are printed: the compensated values of
// TS1, TS2 and BS, then the deductions of TS1, TS2, BS, DS, Decke and Decke + TS; each only when
// its position deducts by single values and the list has lines.
std::vector<Einzelwertliste> einzelwertlisten(const Abzugsdurchlauf& durchlauf);

// Page 1 and the single-value pages; 1 when there are no single values to list.
int abzugDruckseiten(const Abzugsdurchlauf& durchlauf);

// Page `seite` of `seiten`: page 1 with the unit prices, the mean values and the total, the
// others with the single-value lists that the paging puts on them.
void abzugSeiteZeichnen(CDruck& druck, const AbzugDruckdaten& daten, const reports::Rect& druckbereich,
                        int seite, int seiten);

} // namespace tessarin
