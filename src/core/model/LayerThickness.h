#pragma once

#include "core/model/BaumassnahmeRecords.h"

#include <cstdint>
#include <string>

namespace tessarin {

// Thickness of the layer set `wanted` in one measurement row, from the sheet's column sets
// (MessType1..5) and the row's values (Schicht1..5). A value counts only when it is above 0;
// -1 (the missing mark) propagates so that a layer derived from a missing value stays missing.
float schichtDicke(uint32_t wanted, const uint8_t (&columnSets)[kValueColumns],
                   const float (&values)[kValueColumns]);

// A surface-course value after the caps of the work item's special evaluation.
struct DeckschichtWert {
    float value = 0;
    bool capped = false;
};

// Option 1 caps the surface course at 4.8 cm; option 2 caps "SMA 11 S" at 5.5 cm and
// "SMA 8 S" at 4.5 cm. The small tolerance keeps a value that is 4.8 up to float noise uncapped.
DeckschichtWert deckschichtKappen(float value, int32_t spAuswertung, int16_t deckschichtId);

// Text of a layer value: "%.1f", "#" for the missing mark, empty for any other value of 0
// or less, and "* 4,8" style for a capped value.
std::string schichtWertText(float value, bool capped = false);

} // namespace tessarin
