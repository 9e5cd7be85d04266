#pragma once

#include "store/StoreError.h"

#include <string>

namespace tessarin {

inline constexpr const char* kCurrentVersion = "4.0";
// 09.09.2020, the date of schema version 4.0.
inline constexpr int64_t kCurrentVersionDate = 1599609600;

// Creates a new database of the current version at `path`: every table with its keys and
// defaults, the version row, the defaults row, the measuring methods, the place, the
// counter-poles, the currency, the built-in rule editions and the levelling position schemas.
// Refuses an existing target without touching it; a half-made file is removed again.
store::Status createDatabase(const std::string& path, const std::string& password);

} // namespace tessarin
