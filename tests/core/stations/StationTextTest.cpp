/*
 * Tests the text form of stations in three forms: Plus ("km + metres"), Decimal (comma as
 * separator) and ProfilNr (whole profile numbers). formatStation writes a value.
 * normaliseStationText, cleanStationInput and readStationText read user entries, reading two
 * digits after the separator as metres without their leading zero. StationDittoFormatter writes a
 * quote mark in place of a repeated station, and formatStationText keeps empty fields empty. A
 * round-trip test checks that every written text reads back to the same value and the same text.
 */
#include "core/stations/StationText.h"

#include "core/model/BaumassnahmeRecords.h"

#include <gtest/gtest.h>
#include <string>

namespace tessarin {
namespace {

// The first flag alone selects ProfilNr; only when it is false does the second choose Plus over
// Decimal.
TEST(StationFormTest, ProfileNumbersWinOverTheNotation) {
    EXPECT_EQ(stationFormOf(true, true), StationForm::ProfilNr);
    EXPECT_EQ(stationFormOf(true, false), StationForm::ProfilNr);
    EXPECT_EQ(stationFormOf(false, true), StationForm::Plus);
    EXPECT_EQ(stationFormOf(false, false), StationForm::Decimal);

    CBauleistung bauleistung;
    bauleistung.PlusNotation = true;
    EXPECT_EQ(stationFormOf(bauleistung), StationForm::Plus);
    // The evaluation header stores these numbers.
    EXPECT_EQ(static_cast<int>(StationForm::Plus), 0);
    EXPECT_EQ(static_cast<int>(StationForm::Decimal), 1);
    EXPECT_EQ(static_cast<int>(StationForm::ProfilNr), 2);
}

struct FormatCase {
    double value;
    StationForm form;
    int decimals;
    const char* expected;
};

// The decimals are clamped, as the 12.3456 cases show: 0 or below gives one place, 7 gives three.
// ProfilNr cuts the fraction towards zero, so -3.7 becomes "-3".
TEST(FormatStationTest, WritesEachFormWithClampedDecimals) {
    const FormatCase cases[] = {
        {12.034, StationForm::Plus, 3, "12 + 034"},
        {12.034, StationForm::Decimal, 3, "12,034"},
        {12.034, StationForm::ProfilNr, 3, "12"},
        {12.9, StationForm::ProfilNr, 3, "12"}, // "%d" truncates
        {-3.7, StationForm::ProfilNr, 3, "-3"},
        {12.3456, StationForm::Decimal, 0, "12,3"},
        {12.3456, StationForm::Decimal, -4, "12,3"},
        {12.3456, StationForm::Decimal, 2, "12,35"},
        {12.3456, StationForm::Decimal, 7, "12,346"},
        {0.0, StationForm::Plus, 3, "0 + 000"},
        {-0.5, StationForm::Decimal, 3, "-0,500"},
        // Stored stations are floats; their nearest double must still show the intended metres.
        {12.034f, StationForm::Decimal, 3, "12,034"},
        {9999.999f, StationForm::Plus, 3, "9999 + 999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatStation(c.value, c.form, c.decimals), c.expected)
            << c.value << " form " << static_cast<int>(c.form) << " decimals " << c.decimals;
}

// The formatter remembers only the last station it wrote: an equal value yields a lone quote mark,
// and any other value is written in full and becomes the new value to compare with.
TEST(StationDittoFormatterTest, RepeatsOnlyChangedStations) {
    StationDittoFormatter ditto;
    EXPECT_EQ(ditto.format(1.2f, StationForm::Decimal), "1,200");
    EXPECT_EQ(ditto.format(1.2f, StationForm::Decimal), "\"");
    EXPECT_EQ(ditto.format(1.2f, StationForm::Decimal), "\"");
    EXPECT_EQ(ditto.format(1.25f, StationForm::Decimal), "1,250");
    // Going back to an earlier station is a change, not a repeat.
    EXPECT_EQ(ditto.format(1.2f, StationForm::Decimal), "1,200");

    // reset forgets the remembered station, so the next value is written in full, here in another
    // form.
    ditto.reset();
    EXPECT_EQ(ditto.format(1.2f, StationForm::Plus), "1 + 200");
}

struct NormaliseCase {
    const char* entered;
    StationForm form;
    const char* expected;
};

TEST(NormaliseStationTextTest, ReadsEntriesAndWritesTheWorkItemForm) {
    // Traced cases: "12+34" has two digits after the separator and reads as 12.034, "12+340" has
    // three and reads as 12.340, and "12,3" has one and is an ordinary fraction, 12.300. Trailing
    // non-digits are dropped ("12km" gives 12), and unreadable or empty text reads as 0. Decimal
    // rounds to three places.
    const NormaliseCase cases[] = {
        // Two characters after the separator are metres without their leading zero.
        {"12+34", StationForm::Plus, "12 + 034"},
        {"12+34", StationForm::Decimal, "12,034"},
        {"12,34", StationForm::Decimal, "12,034"},
        {"12+340", StationForm::Decimal, "12,340"},
        {"12,3", StationForm::Decimal, "12,300"},
        {"(12 + 345)", StationForm::Decimal, "12,345"},
        {"12 + 034", StationForm::Plus, "12 + 034"},
        // Only a separator after at least one digit triggers the rule.
        {".34", StationForm::Decimal, "0,340"},
        {"-1,5", StationForm::Decimal, "-1,500"},
        {"7", StationForm::Plus, "7 + 000"},
        {"12,3456", StationForm::Decimal, "12,346"},
        {"12km", StationForm::Decimal, "12,000"},
        {"abc", StationForm::Decimal, "0,000"},
        {"", StationForm::Decimal, "0,000"},
        // Profile numbers are whole numbers.
        {"12", StationForm::ProfilNr, "12"},
        {" 12,7", StationForm::ProfilNr, "12"},
        {"-4", StationForm::ProfilNr, "-4"},
        {"x", StationForm::ProfilNr, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normaliseStationText(c.entered, c.form), c.expected)
            << '"' << c.entered << "\" form " << static_cast<int>(c.form);
}

TEST(NormaliseStationTextTest, ReadsTheKilometreValue) {
    // cleanStationInput applies the two-digit rule, drops the brackets and spaces and writes '.'
    // as the separator. readStationText accepts exponents but gives 0 for text that is not a
    // finite float: a doubled sign, "inf", or 1e99, which is beyond float range.
    EXPECT_EQ(cleanStationInput("12+34"), "12.034");
    EXPECT_EQ(cleanStationInput("(12 + 345)"), "12.345");
    EXPECT_EQ(readStationText("12+34"), 12.034f);
    EXPECT_EQ(readStationText("12,3"), 12.3f);
    EXPECT_EQ(readStationText("(12 + 345)"), 12.345f);
    EXPECT_EQ(readStationText("1e2"), 100.0f);
    EXPECT_EQ(readStationText("--1"), 0.0f);
    EXPECT_EQ(readStationText("inf"), 0.0f);
    EXPECT_EQ(readStationText("1e99"), 0.0f);

    // stationValueOf reads a written text in its own form, without the two-digit rule a user entry
    // gets.
    EXPECT_EQ(stationValueOf("12 + 034", StationForm::Plus), 12.034f);
    EXPECT_EQ(stationValueOf("9", StationForm::ProfilNr), 9.0);
}

TEST(NormaliseStationTextTest, ShownStationsReadBackToTheSameValue) {
    // Every text the program writes is read again later (sheet grid, evaluation); a text
    // that ends in two digits after trimming would be misread by the two-digit rule.
    for (int km : {0, 1, 12, 345, 9999}) {
        for (int m = 0; m < 1000; ++m) {
            // Each value is built from whole metres in double and then narrowed to float, the way
            // stations are stored; that gives 5000 values per form.
            const float value = static_cast<float>((km * 1000 + m) / 1000.0);
            for (StationForm form : {StationForm::Plus, StationForm::Decimal}) {
                const std::string text = formatStation(value, form);
                ASSERT_EQ(readStationText(text), value) << text;
                ASSERT_EQ(normaliseStationText(text, form), text);
            }
        }
    }
}

// Unlike normaliseStationText, which writes "0,000" for an empty entry, formatStationText leaves
// an empty field empty in every form.
TEST(FormatStationTextTest, EmptyStaysEmpty) {
    for (StationForm form : {StationForm::Plus, StationForm::Decimal, StationForm::ProfilNr})
        EXPECT_EQ(formatStationText("", form), "");
    EXPECT_EQ(formatStationText("12+34", StationForm::Plus), "12 + 034");
    EXPECT_EQ(formatStationText("0", StationForm::Decimal), "0,000");
    EXPECT_EQ(formatStationText("15", StationForm::ProfilNr), "15");
}

} // namespace
} // namespace tessarin
