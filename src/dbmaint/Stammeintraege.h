#pragma once

#include <array>
#include <string_view>

namespace tessarin {

// Entries of the reference lists that every database carries: a new database starts with
// them and the updates add them to older ones where they are missing.

// The measuring methods; a method whose name contains "Nivellement" makes a levelling sheet.
inline constexpr std::array<std::string_view, 4> kMessmethoden{"elektromagnetisch", "Wirbelstromverfahren",
                                                               "Puls-Induktionsverfahren", "Nivellement"};
// The counter-poles, numbered from 1 in this order in a table that had none.
inline constexpr std::array<std::string_view, 10> kGegenpole{
    "AL 30x50",     "AL 30x60", "AL 30x70", "AL 30x100", "AL 33x33",
    "AL 16,5x16,5", "AL RO 07", "AL RO 12", "AL RO 30",  "ST RO 30"};
inline constexpr std::string_view kMusterstadt = "Musterstadt";

} // namespace tessarin
