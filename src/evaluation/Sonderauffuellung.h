#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "evaluation/CAuswZeilenListe.h"
#include "evaluation/Spalten.h"

#include <array>

namespace tessarin {

// The special evaluations of Sachsen-Anhalt and Autobahn GmbH: when a layer misses its value in
// more than about 5 % of the rows, each missing value counts with the layer's single-value
// limit, shown as "* <limit>". The missing flags stay, so the layer groups of those rows still
// have no value. `fehlend` counts the rows that miss their value, per column.
void sonderauffuellung(const CBauleistung& bauleistung, const Spaltentabelle& spalten,
                       const std::array<int, kSpalten>& fehlend, CAuswZeilenListe& zeilen);

} // namespace tessarin
