#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "evaluation/CZTVA.h"
#include "evaluation/CZTVT.h"
#include "evaluation/Spalten.h"

namespace tessarin {

// The target thickness of every column from the work item. A layer that is not built, and a
// target that comes to exactly 0, leave the column without target; such a column gets no limits
// and no mean.
void solldickenSetzen(const CBauleistung& bauleistung, Spaltentabelle& spalten);

// The single-value and billing limits of every column with a target, and the factor texts
// that say how they follow from the target. The asphalt edition's flags must already be set
// from the work item.
void grenzdickenSetzen(const CBauleistung& bauleistung, const CZTVA& ztva, const CZTVT& ztvt,
                       Spaltentabelle& spalten);

} // namespace tessarin
