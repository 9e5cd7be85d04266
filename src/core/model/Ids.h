#pragma once

#include <cstdint>

namespace tessarin {

// Identifier meaning "none": a fresh record has every identifier set to it, and a reference
// holding it (or a value not found in its list) is shown as an empty text.
inline constexpr int kNoId = -1;

// Stored default of Messung.LageZurAchse: no position set.
inline constexpr int32_t kNoLageZurAchse = -99999999;

// The explicit mark of a missing thickness value, entered and shown as "#".
inline constexpr float kMissingValue = -1.0f;

} // namespace tessarin
