#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

struct CBauleistung;

// The three ways a work item writes its stations. The numbers are the "station format mode"
// the evaluation carries in its header, so they must stay as they are.
enum class StationForm {
    Plus = 0,     // 12 + 034
    Decimal = 1,  // 12,034
    ProfilNr = 2, // 12 (profile numbers, no unit)
};

// Profile numbers win over the notation switch: PlusNotation only means something for kilometres.
StationForm stationFormOf(bool profilNr, bool plusNotation);
StationForm stationFormOf(const CBauleistung& bauleistung);

// Stations are kilometres with the metres in the first three decimals.
inline constexpr int kStationDecimals = 3;

// A request for 0 or fewer decimals gives 1, one for more than 3 gives 3: a station never
// shows more than metres and never shows a bare kilometre with a trailing separator.
int clampStationDecimals(int decimals);

// The station value as its text: "%d" of the whole number for profile numbers, otherwise the
// fixed-point text with the decimal point replaced by " + " or ",".
std::string formatStation(double value, StationForm form, int decimals = kStationDecimals);

inline constexpr std::string_view kDittoMark = "\"";

// Lists of points write a station only where it changes; a row at the same station as the
// row above shows a ditto mark. One formatter per list, fed the rows in order.
class StationDittoFormatter {
public:
    std::string format(double value, StationForm form, int decimals = kStationDecimals);
    // Forget the previous row, e.g. at the top of a new page.
    void reset() { m_previous.reset(); }

private:
    std::optional<double> m_previous;
};

// What the user typed, made readable as a decimal number: "," and "+" become ".", "(", ")" and
// blanks go, and a point followed by exactly two characters gets a "0" after it. The last rule
// is why "12+34" means 12 km 34 m (12.034) and not 12 km 340 m: people type the metres without
// their leading zero, while "12+340" and "12,3" keep their obvious meaning.
std::string cleanStationInput(std::string_view entered);

// The kilometre value of an entered (or shown) station text; unreadable text is 0.
float readStationText(std::string_view entered);

// The value of a text in the given form: profile numbers are whole numbers, kilometres are read
// as readStationText does.
double stationValueOf(std::string_view text, StationForm form);

// An entered station text written again in the work item's form with three decimals. Profile
// numbers are read as a whole number and written "%d". An empty text gives the text of 0.
std::string normaliseStationText(std::string_view entered, StationForm form);

// As normaliseStationText, but an empty field stays empty, so "not entered" survives.
std::string formatStationText(std::string_view text, StationForm form);

} // namespace tessarin
