/*
 * Tests the field helpers of the exchange format. ";", CR, LF and tab are escaped as tokens,
 * numbers are parsed leniently, FieldReader reads ";"-separated fields, and LineWriter builds
 * lines with a fixed field count.
 */
#include "exchange/EdxFields.h"

#include <climits>
#include <gtest/gtest.h>

using namespace tessarin::edx;

TEST(EdxFields, TextsAreEscapedAndComeBackUnchanged) {
    const std::string remark = "Riss;\r\nnachmessen\tbis 12:00;";
    const std::string escaped = escapeText(remark);
    EXPECT_EQ(escaped, "Riss{#SK#}{#CR#}{#LF#}nachmessen{#TAB#}bis 12:00{#SK#}");
    EXPECT_EQ(unescapeText(escaped), remark);
    // A token that stood in the text itself comes back as its character.
    EXPECT_EQ(unescapeText("a{#SK#}b{#LF#}{#XY#}{#TAB"), "a;b\n{#XY#}{#TAB");
}

TEST(EdxFields, IntegersAreReadUpToTheFirstOtherCharacter) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},
        {"42", 42},
        {"  42x", 42},
        {"-7", -7},
        {"+3", 3},
        {"1.9", 1},
        {"abc", 0},
        {"- 5", 0},
        {"\t12", 12},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& [field, value] : cases)
        EXPECT_EQ(readInt(field), value) << field;
    // Only "-1" reads as true; "0" and the empty field read as false.
    EXPECT_TRUE(readFlag("-1"));
    EXPECT_FALSE(readFlag("0"));
    EXPECT_FALSE(readFlag(""));
}

TEST(EdxFields, DecimalsAcceptCommaOrPointBeforeTheFirstTabOrLetter) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},           {"2.5", 2.5},  {"2,5", 2.5}, {"  -0,25", -0.25}, {"1,234.5", 1.234},
        {"3,5\t7,1", 3.5}, {"1e3", 1000}, {"x1,5", 0},  {"abc", 0},         {"12.", 12},
        {"inf", 0},        {"nan", 0},    {"1e39", 0},  {"-1e39", 0},
    };
    for (const auto& [field, value] : cases)
        EXPECT_DOUBLE_EQ(readDec(field), value) << field;
}

TEST(EdxFields, ShortLinesReadAsEmptyFieldsAndWrittenLinesKeepTheirFieldCount) {
    FieldReader fields("7;Name{#SK#}1;;2,5");
    EXPECT_EQ(fields.count(), 4u);
    EXPECT_EQ(fields.integer(0), 7);
    EXPECT_EQ(fields.text(1), "Name;1");
    EXPECT_TRUE(fields.isEmpty(2));
    EXPECT_FLOAT_EQ(fields.dec(3), 2.5f);
    // An index beyond the count reads as empty and as 0 instead of failing.
    EXPECT_TRUE(fields.isEmpty(400));
    EXPECT_EQ(fields.integer(400), 0);
    // The count is the number of separators plus one, so an empty line has one field.
    EXPECT_EQ(fieldCount(""), 1u);
    EXPECT_EQ(fieldCount(";;"), 3u);

    LineWriter line(6);
    line.integer(0, -3);
    line.text(1, "a;b");
    line.flag(2, true);
    // The value 2.25 is written with three decimals as "2.250". decUnlessZero leaves a zero empty,
    // and with a trailing false it leaves field 5 empty even for 4.0.
    line.dec(3, 2.25, 3);
    line.decUnlessZero(4, 0.0, 1);
    line.decUnlessZero(5, 4.0, 1, false);
    EXPECT_EQ(line.str(), "-3;a{#SK#}b;1;2.250;;");
}
