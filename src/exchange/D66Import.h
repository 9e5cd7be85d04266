#pragma once

#include "exchange/D66Datei.h"
#include "store/CDb.h"

#include <optional>

namespace tessarin {

// Makes one new sheet of the work item from levelling data: a row per station and lateral
// column with the layer thicknesses from the height differences and the heights themselves.
// Refused with a warning when another sheet already covers the new range. The sheet and its rows
// are stored as one piece of work; the result is the new sheet's identifier.
std::optional<int32_t> d66Importieren(CDb& db, const CBauleistung& bauleistung, const D66Daten& daten,
                                      const CImpIList& codes);

} // namespace tessarin
