/*
 * Checks how sheet texts become rows. readValueCell reads one value cell, and readAufmassblattRows
 * reads a whole grid of row texts. It drops every row that has no position, and it gives each kept
 * row the last station read in or above it.
 */
#include "core/model/AufmassblattRowReading.h"

#include <gtest/gtest.h>

using namespace tessarin;

TEST(AufmassblattRowReading, ValueCells) {
    // "4,56" gives 4.5, so extra decimals are cut off rather than rounded. Negative or unreadable
    // text gives 0, and "#" gives the missing mark.
    const std::pair<const char*, float> cases[] = {
        {"4,56", 4.5f}, {"4.3", 4.3f}, {" 12,0 ", 12.0f}, {"#", kMissingValue}, {"-3", 0.0f},
        {"-0,5", 0.0f}, {"", 0.0f},    {"abc", 0.0f},     {"7", 7.0f},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(readValueCell(text), value) << text;
}

TEST(AufmassblattRowReading, RowsWithoutPositionAreSkippedAndStationsComeFromAbove) {
    auto row = [](const char* station, const char* position, const char* value, const char* remark = "") {
        AufmassblattRowTexts texts;
        texts.station = station;
        texts.position = position;
        texts.values[0] = value;
        texts.remark = remark;
        return texts;
    };
    const std::vector<AufmassblattRowTexts> grid{
        row("", "li", "4,0"), // nothing above: station 0
        row("1 + 050", "mi", "4,1", "Riss 0.5"),
        row("\"\"", "re", "#"),
        row("1 + 100", "", "", "Brücke"), // an object row: no measurement, but a station
        row("", "li", "3,99"),
        row("", "", ""), // a blank row
    };
    // In the Plus form, "1 + 050" is 1 km and 50 m, so the station is 1.05.
    const std::vector<AufmassblattRow> rows = readAufmassblattRows(grid, StationForm::Plus);
    // Six rows go in. The object row and the blank row have no position and give no row, so four
    // come out.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].punkt.Station, 0.0f);
    EXPECT_EQ(rows[1].punkt.Station, 1.05f);
    EXPECT_EQ(rows[2].punkt.Station, 1.05f);
    // The "li" row has no station of its own. It takes 1.1 from the object row above it, even
    // though that object row is dropped.
    EXPECT_EQ(rows[3].punkt.Station, 1.1f);
    EXPECT_EQ(rows[2].punkt.LZA, "re");
    EXPECT_EQ(rows[2].messung.Schicht[0], kMissingValue);
    // "3,99" is cut to 3.9, as in the value cells above.
    EXPECT_EQ(rows[3].messung.Schicht[0], 3.9f);
    EXPECT_EQ(rows[1].punkt.Bemerkungen, "Riss 0.5");
    EXPECT_EQ(rows[1].messung.Bemerkungen, "Riss 0.5");
}
