#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessarin {

// One bit per layer; a value column of a sheet spans the OR of the layers it measures.
enum Schicht : uint32_t {
    kDS = 1,  // Deckschicht
    kBS = 2,  // Binderschicht
    kTS1 = 4, // Tragschicht 1
    kTS2 = 8, // Tragschicht 2 (directly under BS, above TS1)
    kFS = 16, // Fundationsschicht
};

struct SchichtKombination {
    std::string_view text;
    uint8_t value;
};

// The layer sets a measurement column may span, in the order the column choice offers them.
inline constexpr std::array<SchichtKombination, 19> kSchichtKombinationen{{
    {"nicht gemessen", 0},
    {"DS", 1},
    {"DS+BS", 3},
    {"DS+BS+TS2", 11},
    {"DS+BS+TS1", 7},
    {"DS+BS+TS2+TS1", 15},
    {"DS+BS+TS2+1+FS", 31},
    {"DS+TS2", 9},
    {"DS+TS2+TS1", 13},
    {"BS", 2},
    {"BS+TS2", 10},
    {"BS+TS2+TS1", 14},
    {"BS+TS2+TS1+FS", 30},
    {"TS2", 8},
    {"TS2+TS1", 12},
    {"TS2+TS1+FS", 28},
    {"TS1", 4},
    {"TS1+FS", 20},
    {"FS", 16},
}};

// Text of a layer set; the empty text for a set that is not one of the combinations.
std::string_view schichtKombinationText(uint8_t value);

// Position of a layer set in the offered order, or -1.
int schichtKombinationIndex(uint8_t value);

} // namespace tessarin
