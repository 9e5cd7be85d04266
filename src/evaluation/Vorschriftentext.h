#pragma once

#include "evaluation/CZTVA.h"
#include "evaluation/CZTVT.h"

#include <cstdint>
#include <string>

namespace tessarin {

// The line that names the rules an evaluation follows, e.g. "ZTV Asphalt - StB 07 / 13
// (Fassung: 13)" or "gemäß ZTVT - StB 95 und ZTV BEA (Fassung: 09/13)", with the special
// requirements of the work item's special evaluation appended.
std::string vorschriftentext(const CZTVT& ztvt, const CZTVA& ztva, int32_t spAuswertung);

} // namespace tessarin
