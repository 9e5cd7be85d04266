#pragma once

#include "core/model/AufmassblattRow.h"
#include "core/stations/StationText.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// What one row of the sheet grid shows: the station, the position, the five value cells and the
// remark, as texts.
struct AufmassblattRowTexts {
    std::string station;
    std::string position;
    std::array<std::string, kValueColumns> values;
    std::string remark;
};

// The grid's mark for "same station as the row above".
inline constexpr std::string_view kGridDitto = "\"\"";

// A value cell: "#" is the missing mark -1; otherwise a decimal comma counts as a point, the
// number is cut (not rounded) after its first decimal and a negative number becomes 0. An empty
// or unreadable cell is 0.
float readValueCell(std::string_view text);

// The measurement rows of the grid, in grid order. A row without a position is none (object rows
// and blank rows); a station cell that is empty or a ditto mark takes the station of the nearest
// row above that shows one. The remark goes to the point and to its measurement row, which the
// evaluation and the printed sheet show.
std::vector<AufmassblattRow> readAufmassblattRows(std::span<const AufmassblattRowTexts> grid,
                                                  StationForm form);

} // namespace tessarin
