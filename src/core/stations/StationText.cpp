/*
 * Converts station values to and from text in the three station forms, with a point as the decimal
 * separator regardless of the locale. Output goes through formatStation: profile numbers give
 * their whole number, and the other forms give a fixed-point text whose point is replaced. Input
 * is first cleaned by cleanStationInput and then read with scanFloat or scanInt.
 * normaliseStationText reads and then writes again, so typed text comes back in its canonical
 * form.
 */
#include "core/stations/StationText.h"

#include "core/model/BaumassnahmeRecords.h"
#include "core/model/NumberText.h"
#include "core/stations/NumberScan.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

namespace tessarin {

StationForm stationFormOf(bool profilNr, bool plusNotation) {
    if (profilNr)
        return StationForm::ProfilNr;
    return plusNotation ? StationForm::Plus : StationForm::Decimal;
}

StationForm stationFormOf(const CBauleistung& bauleistung) {
    return stationFormOf(bauleistung.ProfilNr, bauleistung.PlusNotation);
}

// Examples: 0 gives 1, 2 stays 2, 5 gives 3.
int clampStationDecimals(int decimals) {
    if (decimals <= 0)
        return 1;
    return decimals > 3 ? 3 : decimals;
}

namespace {

// "%d" of a double is the truncated whole number. A value beyond int would be undefined in C;
// here it sticks to the nearest end instead, and NaN counts as 0.
int wholeNumber(double value) {
    // NaN is tested first because every comparison with NaN is false. Without this test NaN would
    // reach the final cast.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// "%.<d>f" with a point whatever LC_NUMERIC says; to_chars rounds like printf does.
std::string fixedText(double value, int decimals) {
    char buffer[400]; // enough for any finite double in fixed notation with 3 decimals
    const auto [ptr, ec] = charsFixed(buffer, buffer + sizeof buffer, value, decimals);
    // If the conversion reports an error, the text is "0" without any decimals.
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

} // namespace

// Example: 12.034 with 3 decimals gives "12.034" from fixedText. The point then becomes " + " for
// Plus ("12 + 034") or "," for Decimal ("12,034"). For ProfilNr the result is "12".
std::string formatStation(double value, StationForm form, int decimals) {
    if (form == StationForm::ProfilNr)
        return std::to_string(wholeNumber(value));

    std::string text = fixedText(value, clampStationDecimals(decimals));
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, form == StationForm::Plus ? " + " : ",");
    return text;
}

std::string StationDittoFormatter::format(double value, StationForm form, int decimals) {
    // The comparison is exact double equality. The first row after construction or reset() always
    // shows its full text.
    if (m_previous && *m_previous == value)
        return std::string(kDittoMark);
    m_previous = value;
    return formatStation(value, form, decimals);
}

std::string cleanStationInput(std::string_view entered) {
    std::string text;
    // The extra byte leaves room for the zero that the two-character rule may insert.
    text.reserve(entered.size() + 1);
    for (char c : entered) {
        switch (c) {
        case ',':
        case '+':
            text += '.';
            break;
        case '(':
        case ')':
        case ' ':
        case '\t':
            break;
        default:
            text += c;
        }
    }
    const auto point = text.find('.');
    // Example: "12+34" becomes "12.34"; two characters follow the point, so the result is
    // "12.034". "12+340" and "12,3" stay as they are. A leading point (point 0) is left alone. The
    // rule counts characters, not digits, and only the first point is looked at.
    if (point != std::string::npos && point > 0 && text.size() - point - 1 == 2)
        text.insert(point + 1, 1, '0');
    return text;
}

float readStationText(std::string_view entered) {
    return scanFloat(cleanStationInput(entered));
}

double stationValueOf(std::string_view text, StationForm form) {
    if (form == StationForm::ProfilNr)
        return scanInt(text);
    return readStationText(text);
}

// An empty text reads as 0, giving "0" for ProfilNr, "0,000" for Decimal and "0 + 000" for Plus.
std::string normaliseStationText(std::string_view entered, StationForm form) {
    if (form == StationForm::ProfilNr)
        return std::to_string(scanInt(entered));
    return formatStation(readStationText(entered), form, kStationDecimals);
}

std::string formatStationText(std::string_view text, StationForm form) {
    if (text.empty())
        return {};
    return normaliseStationText(text, form);
}

} // namespace tessarin
