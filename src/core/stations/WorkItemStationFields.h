#pragma once

#include "core/stations/StationText.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

class Messenger;

// Station values must stay below this many kilometres.
inline constexpr float kStationLimitKm = 10000.0f;

inline constexpr std::string_view kStationLimitMessage = "Stationswerte müssen kleiner als 10.000 km sein!";

// The start or end field of the work item dialog after the user leaves it: "," and "+" become
// ".", blanks go, and the value is written in the work item's form. Unlike entries elsewhere
// there is no two-digit rule here: the work item's range is typed in full. An empty field stays
// empty. A value of 10000 or more is refused with a warning and gives no text; the dialog then
// puts the previous text back.
std::optional<std::string> readWorkItemStationField(std::string_view text, StationForm form,
                                                    Messenger& messenger);

// The station spacing in whole metres as the field shows it: nothing for 0 or less, since a
// spacing that small means "no fixed spacing".
std::string spacingText(int metres);

// The spacing field after the user leaves it: read as a whole number, shown as spacingText.
std::string normaliseSpacingText(std::string_view entered);

} // namespace tessarin
