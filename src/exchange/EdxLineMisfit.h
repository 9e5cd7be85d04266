#pragma once

#include "exchange/EdxLayout.h"
#include "exchange/EdxLineFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessarin::edx {

// The first whole-number field of a record line of `section` whose value the stored record
// cannot hold; none when every one fits.
std::optional<FieldMisfit> lineMisfit(const Section& section, std::string_view line);

// Why the import stops at such a field, for the user: the line of the file (counted from 1),
// the field and the value as the file has them, and what the field holds.
std::string misfitText(size_t lineNumber, const FieldMisfit& misfit);

} // namespace tessarin::edx
