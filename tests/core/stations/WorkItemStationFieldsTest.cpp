/*
 * Tests how a work item's station range and spacing fields are read. readWorkItemStationField
 * rewrites the entry in the work item's form without the two-digit rule. It leaves blank input
 * empty, and for 10,000 km or more it returns no value after exactly one warning. spacingText and
 * normaliseSpacingText reduce the spacing to a positive whole number or an empty text.
 */
#include "core/stations/WorkItemStationFields.h"

#include "support/ScriptedMessenger.h"

#include <gtest/gtest.h>

namespace tessarin {
namespace {

struct FieldCase {
    const char* text;
    StationForm form;
    const char* expected;
};

// Unlike normaliseStationText, here "12+34" reads as 12.340, and blank or space-only entries stay
// empty instead of becoming zero.
TEST(WorkItemStationFieldTest, ReformatsWithoutTheTwoDigitRule) {
    const FieldCase cases[] = {
        {"9999.999", StationForm::Decimal, "9999,999"},
        {"9999,999", StationForm::Plus, "9999 + 999"},
        // The work item's range is typed in full: "12+34" is 12 km 340 m here.
        {"12+34", StationForm::Decimal, "12,340"},
        {"12 + 034", StationForm::Plus, "12 + 034"},
        {"12,7", StationForm::ProfilNr, "12"},
        {"-3", StationForm::Decimal, "-3,000"},
        {"abc", StationForm::Decimal, "0,000"},
        {"", StationForm::Decimal, ""},
        {" ", StationForm::Plus, ""},
    };
    for (const auto& c : cases) {
        test::ScriptedMessenger messenger;
        const auto text = readWorkItemStationField(c.text, c.form, messenger);
        ASSERT_TRUE(text.has_value()) << c.text;
        EXPECT_EQ(*text, c.expected) << c.text;
        EXPECT_TRUE(messenger.shown().empty()) << c.text;
    }
}

TEST(WorkItemStationFieldTest, RefusesTenThousandKilometresAndMore) {
    for (const char* text : {"10000", "10000,0", "10 000", "9999,9999", "12345+6"}) {
        // The limit is checked for Decimal and ProfilNr alike, whatever separator or spacing the
        // entry uses.
        for (StationForm form : {StationForm::Decimal, StationForm::ProfilNr}) {
            test::ScriptedMessenger messenger;
            // A refused entry yields nullopt, which tells the caller to keep the field's previous
            // content.
            EXPECT_FALSE(readWorkItemStationField(text, form, messenger).has_value()) << text;
            ASSERT_EQ(messenger.shown().size(), 1u) << text;
            EXPECT_EQ(messenger.shown()[0].text, "Stationswerte müssen kleiner als 10.000 km sein!");
            EXPECT_EQ(messenger.shown()[0].icon, Icon::Warning);
            EXPECT_FALSE(messenger.shown()[0].question.has_value());
        }
    }
}

// Zero, negatives and unreadable text give an empty spacing. A fraction is cut to its whole part
// ("25,7" gives "25"), and leading spaces are ignored.
TEST(StationSpacingTest, ZeroOrLessIsEmpty) {
    EXPECT_EQ(spacingText(0), "");
    EXPECT_EQ(spacingText(-20), "");
    EXPECT_EQ(spacingText(50), "50");

    EXPECT_EQ(normaliseSpacingText("0"), "");
    EXPECT_EQ(normaliseSpacingText("-5"), "");
    EXPECT_EQ(normaliseSpacingText("abc"), "");
    EXPECT_EQ(normaliseSpacingText(""), "");
    EXPECT_EQ(normaliseSpacingText(" 25"), "25");
    EXPECT_EQ(normaliseSpacingText("25,7"), "25");
}

} // namespace
} // namespace tessarin
