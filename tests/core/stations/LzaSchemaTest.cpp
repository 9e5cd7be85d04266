/*
 * Checks texts that list position names separated by semicolons. splitSchema splits them into
 * trimmed names. joinSchema and normaliseSchema write one blank on each side of every semicolon.
 * levellingPositionCount recognises fixed levelling schemas by their whole text, ignoring case,
 * and gives their number of positions. proposedLevellingSchema offers a schema for two to six
 * positions, and lzaTypText names the arrangement types 0 to 2.
 */
#include "core/stations/LzaSchema.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessarin {
namespace {

using Names = std::vector<std::string>;

TEST(LzaSchemaTest, SplitsTrimmedNames) {
    EXPECT_EQ(splitSchema("li ; mi ; re"), (Names{"li", "mi", "re"}));
    EXPECT_EQ(splitSchema("li;mi;re"), (Names{"li", "mi", "re"}));
    EXPECT_EQ(splitSchema("  li  ;\tmi1 "), (Names{"li", "mi1"}));
    // Empty names between semicolons or after a trailing semicolon are kept, while a text of
    // blanks alone gives no names.
    EXPECT_EQ(splitSchema("li ;; re"), (Names{"li", "", "re"}));
    EXPECT_EQ(splitSchema("li ;"), (Names{"li", ""}));
    EXPECT_EQ(splitSchema("li"), (Names{"li"}));
    EXPECT_EQ(splitSchema(""), Names{});
    EXPECT_EQ(splitSchema("   "), Names{});
    // Splitting keeps case, so "LI" and "li" stay two names.
    EXPECT_EQ(splitSchema("LI ; li"), (Names{"LI", "li"}));
}

TEST(LzaSchemaTest, JoinsWithOneBlankAroundEachSemicolon) {
    EXPECT_EQ(joinSchema({"li", "mi", "re"}), "li ; mi ; re");
    EXPECT_EQ(joinSchema({"li"}), "li");
    EXPECT_EQ(joinSchema({}), "");
    EXPECT_EQ(normaliseSchema("li;mi ;  re "), "li ; mi ; re");
    EXPECT_EQ(normaliseSchema("li ; mi ; re"), "li ; mi ; re");
}

TEST(LzaSchemaTest, FindsLevellingSchemasIgnoringCase) {
    const std::pair<const char*, int> cases[] = {
        {"li ; re", 2},
        {"li ; mi ; re", 3},
        {"LI ; Mi ; RE", 3},
        {"li ; mi1 ; mi2 ; re", 4},
        {"re1 ; re2 ; re3 ; re4", 4},
        {"li1 ; li2 ; li3 ; li4", 4},
        // Whole texts only: other spacing, other names or a prefix do not count.
        {"li;re", 0},
        {"li ; re ", 0},
        {"li", 0},
        {"li ; mi1 ; mi2 ; mi3 ; re", 0},
        {"", 0},
    };
    for (const auto& [schema, positions] : cases) {
        // A count of 0 means the text is no levelling schema, so isLevellingSchema must agree with
        // the count.
        EXPECT_EQ(levellingPositionCount(schema), positions) << schema;
        EXPECT_EQ(isLevellingSchema(schema), positions > 0) << schema;
    }
}

TEST(LzaSchemaTest, ProposesASchemaForTwoToSixPositions) {
    EXPECT_EQ(proposedLevellingSchema(1), "");
    EXPECT_EQ(proposedLevellingSchema(2), "li ; re");
    EXPECT_EQ(proposedLevellingSchema(3), "li ; mi ; re");
    EXPECT_EQ(proposedLevellingSchema(4), "li ; mi1 ; mi2 ; re");
    EXPECT_EQ(proposedLevellingSchema(5), "li ; mi1 ; mi2 ; mi3 ; re");
    EXPECT_EQ(proposedLevellingSchema(6), "li ; mi1 ; mi2 ; mi3 ; mi4; re");
    EXPECT_EQ(proposedLevellingSchema(7), "");
    // Each proposal splits into exactly as many names as positions.
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(splitSchema(proposedLevellingSchema(n)).size(), static_cast<std::size_t>(n)) << n;
}

TEST(LzaSchemaTest, NamesTheArrangements) {
    EXPECT_EQ(lzaTypText(0), "Normal");
    EXPECT_EQ(lzaTypText(1), "Ein Messwert pro Station");
    EXPECT_EQ(lzaTypText(2), "Lage zur Achse auf und ab");
    // Types outside 0 to 2 have no name and give empty text.
    EXPECT_EQ(lzaTypText(3), "");
    EXPECT_EQ(lzaTypText(-1), "");
}

} // namespace
} // namespace tessarin
