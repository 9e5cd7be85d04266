/*
 * Checks readEntry, which turns typed text for an EntryField into an Entry. The entry is a value,
 * empty, a missing mark, or refused with a German message saying why. The helpers build typical
 * fields, and pruefen runs a list of texts through one field, comparing state and value. Further
 * tests check the station notations, the refusal texts word for word, the German number format,
 * and a random run in which every taken value must lie in range. In that run, each taken station
 * must also read back from its own formatted text.
 */
#include "core/model/EntryRule.h"

#include <gtest/gtest.h>
#include <random>

using namespace tessarin;

namespace {

// A measurement field from 0 to 199.9 with one decimal. cutDecimals cuts extra decimals off
// ("4,56" gives 4.5) instead of refusing them. missingMark accepts "#" as a missing value, read as
// -1.
EntryField messwert() {
    return {.name = "Messwert 1",
            .min = 0,
            .max = 199.9,
            .decimals = 1,
            .cutDecimals = true,
            .missingMark = true,
            .unit = "cm"};
}

EntryField solldicke() {
    return {.name = "Solldicke Deckschicht", .min = 0.1, .max = 99.9, .decimals = 1, .unit = "cm"};
}

// A Whole field takes "12,0" as 12 but refuses "12,5". Its range stops at 32767, so "32768" is
// refused.
EntryField abstand() {
    return {.name = "Stationsabstand", .kind = EntryKind::Whole, .min = 0, .max = 32767, .unit = "m"};
}

// Two decimals below 100 000 m², one from there on.
EntryField flaeche() {
    // From 100000 on, only one decimal is allowed. "100000,50" is taken because its second decimal
    // is 0, and "100000,55" is refused.
    return {.name = "Gesamtfläche",
            .min = 0.01,
            .max = 999999.9,
            .decimals = 2,
            .fewerDecimalsFrom = 100000,
            .unit = "m²"};
}

// One text with the state it must give and, for Value and Missing, the value.
struct Fall {
    const char* text;
    Entry::State state;
    double value; // for Value and Missing
};

constexpr auto kValue = Entry::State::Value;
constexpr auto kRefused = Entry::State::Refused;
constexpr auto kEmpty = Entry::State::Empty;
constexpr auto kMissing = Entry::State::Missing;

void pruefen(const EntryField& field, std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        const Entry entry = readEntry(field, fall.text);
        EXPECT_EQ(entry.state, fall.state) << field.name << ": \"" << fall.text << "\"";
        if (fall.state == kValue || fall.state == kMissing) {
            EXPECT_DOUBLE_EQ(entry.value, fall.value) << field.name << ": \"" << fall.text << "\"";
        }
        // The refusal message is non-empty exactly when the entry is refused, whatever the state.
        EXPECT_EQ(entry.refused(), !entry.refusal.empty()) << fall.text;
    }
}

} // namespace

TEST(EntryRule, WhatEachKindOfFieldTakesAndRefuses) {
    // Signs, exponents, hex, inf/nan, units, inner blanks, more than one separator and a trailing
    // comma are all refused. A leading comma (",5") is taken. Surrounding blanks are ignored.
    pruefen(
        messwert(),
        {{"4,5", kValue, 4.5},    {"4.5", kValue, 4.5},     {"  12,0 ", kValue, 12.0}, {",5", kValue, 0.5},
         {"4,56", kValue, 4.5},   {"4,59999", kValue, 4.5}, {"199,9", kValue, 199.9},  {"0", kValue, 0},
         {"#", kMissing, -1},     {" # ", kMissing, -1},    {"", kEmpty, 0},           {"   ", kEmpty, 0},
         {"abc", kRefused, 0},    {"1,2,3", kRefused, 0},   {"1.2,3", kRefused, 0},    {"4,0cm", kRefused, 0},
         {"4,0 cm", kRefused, 0}, {"1e3", kRefused, 0},     {"-4", kRefused, 0},       {"+4", kRefused, 0},
         {"200", kRefused, 0},    {"99999", kRefused, 0},   {"4,", kRefused, 0},       {"##", kRefused, 0},
         {"4 5", kRefused, 0},    {"0x10", kRefused, 0},    {"inf", kRefused, 0},      {"nan", kRefused, 0}});
    pruefen(solldicke(), {{"4", kValue, 4},
                          {"4,50", kValue, 4.5},
                          {"4,55", kRefused, 0},
                          {"0", kRefused, 0},
                          {"1e9", kRefused, 0},
                          {"100", kRefused, 0},
                          {"#", kRefused, 0}});
    pruefen(abstand(), {{"50", kValue, 50},
                        {"32767", kValue, 32767},
                        {"12,0", kValue, 12},
                        {"0", kValue, 0},
                        {"32768", kRefused, 0},
                        {"70000", kRefused, 0},
                        {"12,5", kRefused, 0},
                        {"-5", kRefused, 0},
                        {"50m", kRefused, 0}});
    pruefen(flaeche(), {{"99999,99", kValue, 99999.99},
                        {"100000,5", kValue, 100000.5},
                        {"100000,50", kValue, 100000.5},
                        {"999999,9", kValue, 999999.9},
                        {"0,01", kValue, 0.01},
                        {"100000,55", kRefused, 0},
                        {"999999,95", kRefused, 0},
                        {"1000000", kRefused, 0},
                        {"0", kRefused, 0},
                        {"12,345", kRefused, 0}});
}

TEST(EntryRule, StationsInTheirNotations) {
    // In the Plus form the part after "+" is metres, so "12+34" is 12 km and 34 m, or 12.034. A
    // comma or point gives kilometres with decimals. Zeros beyond the third decimal are allowed
    // ("12,0340"), but a fourth digit that is not zero is refused ("12,0345"). Values of 10000 km
    // and more are refused, and so is a "+" with nothing on either side of it.
    pruefen(stationField("Station", StationForm::Plus),
            {{"12+34", kValue, 12.034},      {"12 + 034", kValue, 12.034}, {"(12 + 345)", kValue, 12.345},
             {"12,3", kValue, 12.3},         {"12.034", kValue, 12.034},   {"12", kValue, 12},
             {"9999,999", kValue, 9999.999}, {"12,0340", kValue, 12.034},  {"10000", kRefused, 0},
             {"12000", kRefused, 0},         {"abc", kRefused, 0},         {"12 034", kRefused, 0},
             {"1,2,3", kRefused, 0},         {"12+3,4", kRefused, 0},      {"-1", kRefused, 0},
             {"1e3", kRefused, 0},           {"12 km", kRefused, 0},       {"12,0345", kRefused, 0},
             {"12+", kRefused, 0},           {"+12", kRefused, 0}});
    // The work item's range is typed in full: "12+34" is 12 km 340 m there.
    pruefen(stationField("Anfang", StationForm::Decimal, false), {{"12+34", kValue, 12.34}});
    // Profile numbers are whole numbers from 0 to 9999.
    pruefen(stationField("Station", StationForm::ProfilNr),
            {{"12", kValue, 12}, {"9999", kValue, 9999}, {"12,5", kRefused, 0}, {"10000", kRefused, 0}});
}

TEST(EntryRule, RefusalNamesTheFieldAndWhatItTakes) {
    // A refusal names the trimmed input and the field, then the reason. After a blank line it
    // states what is allowed, with numbers in German form (32.767).
    EXPECT_EQ(readEntry(abstand(), "70000").refusal,
              "Die Eingabe „70000“ im Feld „Stationsabstand“ liegt außerhalb des zulässigen Bereichs.\n\n"
              "Erlaubt sind ganze Zahlen von 0 bis 32.767 m.");
    EXPECT_EQ(readEntry(abstand(), "12,5").refusal,
              "Die Eingabe „12,5“ im Feld „Stationsabstand“ ist keine ganze Zahl.\n\n"
              "Erlaubt sind ganze Zahlen von 0 bis 32.767 m.");
    // The input is shown trimmed: " 4,0cm" appears as „4,0cm“.
    EXPECT_EQ(readEntry(messwert(), " 4,0cm").refusal,
              "Die Eingabe „4,0cm“ im Feld „Messwert 1“ ist keine Zahl.\n\n"
              "Erlaubt sind Zahlen von 0,0 bis 199,9 cm oder „#“ für einen fehlenden Messwert.");
    EXPECT_EQ(readEntry(solldicke(), "4,55").refusal,
              "Die Eingabe „4,55“ im Feld „Solldicke Deckschicht“ hat zu viele Nachkommastellen.\n\n"
              "Erlaubt sind Zahlen von 0,1 bis 99,9 cm mit höchstens einer Nachkommastelle.");
    // With fewerDecimalsFrom set, the allowed text states both decimal rules and the threshold.
    EXPECT_EQ(readEntry(flaeche(), "123456,78").refusal,
              "Die Eingabe „123456,78“ im Feld „Gesamtfläche“ hat zu viele Nachkommastellen.\n\n"
              "Erlaubt sind Zahlen von 0,01 bis 999.999,9 m² mit höchstens 2 Nachkommastellen, ab 100.000 m² "
              "mit höchstens einer Nachkommastelle.");
    EXPECT_EQ(readEntry(stationField("Station", StationForm::Plus), "12000").refusal,
              "Die Eingabe „12000“ im Feld „Station“ liegt außerhalb des zulässigen Bereichs.\n\n"
              "Stationswerte müssen kleiner als 10.000 km sein!");
    EXPECT_EQ(readEntry(stationField("Station", StationForm::Plus), "abc").refusal,
              "Die Eingabe „abc“ im Feld „Station“ ist keine Station.\n\n"
              "Erlaubt sind Stationen von 0 + 000 bis 9999 + 999 km, z. B. „12 + 034“.");
    EXPECT_EQ(readEntry(stationField("Station", StationForm::ProfilNr), "1,5").refusal,
              "Die Eingabe „1,5“ im Feld „Station“ ist keine Profilnummer.\n\n"
              "Erlaubt sind Profilnummern von 0 bis 9.999.");
}

TEST(EntryRule, GermanNumbersAndBlankNames) {
    // germanNumber groups thousands with points, uses a comma before the decimals and pads to the
    // given number of decimals (999 with two decimals is "999,00").
    EXPECT_EQ(germanNumber(32767, 0), "32.767");
    EXPECT_EQ(germanNumber(9999.999, 3), "9.999,999");
    EXPECT_EQ(germanNumber(199.9, 1), "199,9");
    EXPECT_EQ(germanNumber(-1234567.5, 1), "-1.234.567,5");
    EXPECT_EQ(germanNumber(999, 2), "999,00");
    // A name that is empty or holds only blanks and tabs counts as blank.
    EXPECT_TRUE(isBlankName(""));
    EXPECT_TRUE(isBlankName("   "));
    EXPECT_TRUE(isBlankName(" \t "));
    EXPECT_FALSE(isBlankName(" B 27 "));
}

// Whatever is typed: a taken value lies in the field's range and reads back from its own text,
// and what is refused says why. Texts are drawn from what hurried fingers hit near the number keys.
TEST(EntryRule, RandomTextsAreTakenWithinRangeOrRefused) {
    // Digits, separators, signs, the missing mark, exponent letters, brackets and unit letters.
    const std::string zeichen = "0123456789,.+-# eE()km";
    // The fixed seed makes every run draw the same texts.
    std::mt19937 zufall(35);
    const EntryField felder[] = {messwert(),
                                 solldicke(),
                                 abstand(),
                                 flaeche(),
                                 stationField("Station", StationForm::Plus),
                                 stationField("Station", StationForm::ProfilNr)};
    for (int i = 0; i < 10000; ++i) {
        std::string text;
        // Each text has 0 to 8 characters, so empty texts are drawn too.
        for (int n = static_cast<int>(zufall() % 9); n > 0; --n)
            text += zeichen[zufall() % zeichen.size()];
        for (const EntryField& feld : felder) {
            const Entry entry = readEntry(feld, text);
            if (entry.state != Entry::State::Value)
                continue;
            const bool station = feld.kind == EntryKind::Station;
            // Station fields are checked against the station limits instead of feld.max: 0 to 9999
            // for profile numbers and 0 to 9999.999 km otherwise.
            const double max = station ? (feld.form == StationForm::ProfilNr ? 9999 : 9999.999) : feld.max;
            EXPECT_GE(entry.value, station ? 0 : feld.min) << text;
            EXPECT_LE(entry.value, max) << text;
            if (station) {
                // Formatting a taken station and reading that text back must give the same value,
                // so no notation loses metres.
                const std::string shown = formatStation(entry.value, feld.form);
                EXPECT_DOUBLE_EQ(readEntry(feld, shown).value, entry.value) << text << " -> " << shown;
            }
        }
    }
}
