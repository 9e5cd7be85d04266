/*
 * Turns the texts of the sheet grid into rows to be stored: cells are trimmed of spaces, value
 * cells are parsed with a cut after one decimal, and a station is carried down to the rows below
 * it.
 */
#include "core/model/AufmassblattRowReading.h"

#include "core/stations/NumberScan.h"

#include <algorithm>

namespace tessarin {
namespace {

std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

float readValueCell(std::string_view text) {
    text = withoutBlanks(text);
    if (text == "#")
        return kMissingValue;
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    // Cut the text itself, so that 4.3 stays 4.3 and no binary fraction turns it into 4.2.
    if (const size_t point = number.find('.'); point != std::string::npos && point + 2 < number.size())
        number.resize(point + 2);
    // "-2,5" reads as 0, because negatives are clamped here, after the cut.
    return std::max(scanFloat(number), 0.0f);
}

std::vector<AufmassblattRow> readAufmassblattRows(std::span<const AufmassblattRowTexts> grid,
                                                  StationForm form) {
    std::vector<AufmassblattRow> rows;
    std::string_view shownStation;
    for (const AufmassblattRowTexts& texts : grid) {
        const std::string_view station = withoutBlanks(texts.station);
        // The untrimmed text is kept and only normalised when a row uses it.
        if (!station.empty() && station != kGridDitto)
            shownStation = texts.station;
        // The station is taken before this test, so a row without a position that shows a station
        // still passes it on to the rows below.
        if (texts.position.empty())
            continue;
        AufmassblattRow row;
        row.punkt.Station =
            static_cast<float>(stationValueOf(normaliseStationText(shownStation, form), form));
        row.punkt.LZA = texts.position;
        row.punkt.Bemerkungen = row.messung.Bemerkungen = texts.remark;
        for (int column = 0; column < kValueColumns; ++column)
            row.messung.Schicht[column] = readValueCell(texts.values[column]);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace tessarin
