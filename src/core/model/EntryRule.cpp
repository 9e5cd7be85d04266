/*
 * Parses the text typed into a number, whole-number or station field against that field's
 * EntryField. The result is a value, the missing mark, or a refusal whose German message names the
 * field, the fault and the allowed range. Plain numbers go through readDigits and stations through
 * readStationDigits; both split the text into sign, whole digits and decimals. Trailing decimal
 * zeros are dropped before decimals are counted, and the digits are converted with from_chars.
 * Range and decimal checks follow the conversion; reasonText and allowedText build the refusal,
 * and germanNumber formats its numbers.
 */
#include "core/model/EntryRule.h"

#include "core/model/NumberText.h"
#include "core/stations/BauleistungStationFields.h"

#include <charconv>
#include <optional>

namespace tessarin {
namespace {

// Upper bound for stations in kilometres; it is also shown as the top of the allowed range.
constexpr double kStationMaxKm = 9999.999;
constexpr double kProfilMax = 9999;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only space and tab count here, so trimmed() leaves line breaks in place; isBlankName adds them
// separately.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number as typed: its whole part, its decimals and whether a minus sign led it.
struct Digits {
    bool negative = false;
    std::string whole;
    std::string decimals;
};

// Consumes the leading digits from the caller's view and returns them. A text that does not start
// with a digit gives an empty result and stays unchanged.
std::string_view takeDigits(std::string_view& text) {
    size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    const std::string_view digits = text.substr(0, n);
    text.remove_prefix(n);
    return digits;
}

// Digits with at most one decimal separator of `separators`, optionally led by "-"; anything
// else (letters, units, exponents, a second separator) makes it no number.
std::optional<Digits> readDigits(std::string_view text, std::string_view separators) {
    // Examples: ",5" gives whole "" and decimals "5". "5," and "-" give no number, and so do "1e3"
    // and "4,0cm", because text is left over.
    Digits d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    d.whole = takeDigits(text);
    if (!text.empty() && separators.find(text.front()) != std::string_view::npos) {
        text.remove_prefix(1);
        d.decimals = takeDigits(text);
        if (d.decimals.empty())
            return std::nullopt;
    }
    if (!text.empty() || (d.whole.empty() && d.decimals.empty()))
        return std::nullopt;
    return d;
}

// A station: kilometres and metres around one separator ("," "." or "+", blanks allowed around
// it), the whole optionally in brackets.
std::optional<Digits> readStationDigits(std::string_view text) {
    // Brackets come off only as a matching outer pair. No minus sign is accepted here, so the
    // caller handles negative stations. Example: "( 12 + 34 )" gives whole "12" and decimals "34".
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = trimmed(text.substr(1, text.size() - 2));
    Digits d;
    d.whole = takeDigits(text);
    if (d.whole.empty())
        return std::nullopt;
    text = trimmed(text);
    if (text.empty())
        return d;
    if (text.front() != ',' && text.front() != '.' && text.front() != '+')
        return std::nullopt;
    text = trimmed(text.substr(1));
    d.decimals = takeDigits(text);
    if (d.decimals.empty() || !text.empty())
        return std::nullopt;
    return d;
}

// Trailing zeros carry no value, so "12,50" counts as one decimal and "12,0" as none.
void dropTrailingZeros(std::string& decimals) {
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
}

double valueOf(const Digits& d) {
    // An empty whole part becomes "0", so ",5" converts as "0.5". The sign is applied afterwards
    // because the text holds only digits.
    std::string text = d.whole.empty() ? "0" : d.whole;
    if (!d.decimals.empty())
        text += "." + d.decimals;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d.negative ? -value : value;
}

enum class Reason { NoNumber, OutOfRange, TooManyDecimals };

// Range and decimal faults share one wording; only "no number" depends on the field kind.
std::string reasonText(const EntryField& field, Reason reason) {
    switch (reason) {
    case Reason::OutOfRange:
        return "liegt außerhalb des zulässigen Bereichs";
    case Reason::TooManyDecimals:
        return "hat zu viele Nachkommastellen";
    case Reason::NoNumber:
        break;
    }
    switch (field.kind) {
    case EntryKind::Whole:
        return "ist keine ganze Zahl";
    case EntryKind::Station:
        return field.form == StationForm::ProfilNr ? "ist keine Profilnummer" : "ist keine Station";
    case EntryKind::Number:
        break;
    }
    return "ist keine Zahl";
}

std::string withUnit(const std::string& number, const EntryField& field) {
    return field.unit.empty() ? number : number + " " + field.unit;
}

std::string allowedText(const EntryField& field, Reason reason, double value) {
    switch (field.kind) {
    case EntryKind::Station:
        if (field.form == StationForm::ProfilNr)
            return "Erlaubt sind Profilnummern von 0 bis " + germanNumber(kProfilMax, 0) + ".";
        if (reason == Reason::OutOfRange && value > kStationMaxKm)
            return std::string(kStationLimitMessage);
        return "Erlaubt sind Stationen von " + formatStation(0, field.form) + " bis " +
               formatStation(kStationMaxKm, field.form) + " km, z. B. „" + formatStation(12.034, field.form) +
               "“.";
    case EntryKind::Whole:
        return "Erlaubt sind ganze Zahlen von " + germanNumber(field.min, 0) + " bis " +
               withUnit(germanNumber(field.max, 0), field) + ".";
    case EntryKind::Number:
        break;
    }
    // The lower decimal limit is mentioned only if the range reaches it. Example: decimals 2,
    // fewerDecimalsFrom 1000 and max 5000 show the maximum with one decimal and add that from
    // 1.000 on at most one decimal is taken.
    const bool fewer = field.fewerDecimalsFrom > 0 && field.max >= field.fewerDecimalsFrom;
    std::string text = "Erlaubt sind Zahlen von " + germanNumber(field.min, field.decimals) + " bis " +
                       withUnit(germanNumber(field.max, field.decimals - (fewer ? 1 : 0)), field);
    const auto hoechstens = [](int decimals) {
        return decimals == 1 ? std::string(" mit höchstens einer Nachkommastelle")
                             : " mit höchstens " + std::to_string(decimals) + " Nachkommastellen";
    };
    if (!field.cutDecimals)
        text += hoechstens(field.decimals);
    if (fewer)
        text += ", ab " + withUnit(germanNumber(field.fewerDecimalsFrom, 0), field) +
                hoechstens(field.decimals - 1);
    if (field.missingMark)
        text += " oder „#“ für einen fehlenden Messwert";
    return text + ".";
}

// value is read only by the station message, to choose the limit text when a station is above
// kStationMaxKm.
Entry refused(const EntryField& field, std::string_view typed, Reason reason, double value = 0) {
    Entry entry;
    entry.state = Entry::State::Refused;
    entry.refusal = "Die Eingabe „" + std::string(typed) + "“ im Feld „" + field.name + "“ " +
                    reasonText(field, reason) + ".\n\n" + allowedText(field, reason, value);
    return entry;
}

Entry value(double v) {
    Entry entry;
    entry.state = Entry::State::Value;
    entry.value = v;
    return entry;
}

Entry readStation(const EntryField& field, std::string_view text) {
    std::optional<Digits> d = readStationDigits(text);
    const bool profil = field.form == StationForm::ProfilNr;
    // A text that reads as a valid station once its leading minus is removed is refused as out of
    // range, not as "no station".
    if (!d && !text.empty() && text.front() == '-' && readStationDigits(text.substr(1)))
        return refused(field, text, Reason::OutOfRange);
    if (!d || (profil && !d->decimals.empty()))
        return refused(field, text, Reason::NoNumber);
    // Example: in "12+34" the decimals "34" become "034", which reads as 12,034 km. "12,30"
    // likewise becomes "030", then "03" after zero dropping, and reads as 12,03.
    if (field.shortMetres && d->decimals.size() == 2)
        d->decimals.insert(0, "0");
    dropTrailingZeros(d->decimals);
    // The decimal count is checked before the value, so a station with too many decimals is
    // refused for that even when it is also above the maximum.
    if (d->decimals.size() > static_cast<size_t>(kStationDecimals))
        return refused(field, text, Reason::TooManyDecimals);
    const double v = valueOf(*d);
    if (v > (profil ? kProfilMax : kStationMaxKm))
        return refused(field, text, Reason::OutOfRange, v);
    return value(v);
}

} // namespace

// The checks run in this order: blank gives Empty, "#" gives Missing where allowed, then parsing,
// the decimal count, the range and the reduced-decimals rule. The first failing step decides the
// message.
Entry readEntry(const EntryField& field, std::string_view text) {
    text = trimmed(text);
    if (text.empty())
        return {};
    if (field.missingMark && text == "#") {
        Entry missing;
        missing.state = Entry::State::Missing;
        missing.value = -1;
        return missing;
    }
    if (field.kind == EntryKind::Station)
        return readStation(field, text);

    std::optional<Digits> d = readDigits(text, ",.");
    if (!d)
        return refused(field, text, Reason::NoNumber);
    dropTrailingZeros(d->decimals);
    // Whole fields allow no decimals after zero dropping, so "12,0" reads as 12 while "12,5" is
    // refused as not a whole number.
    const size_t allowed = field.kind == EntryKind::Whole ? 0 : static_cast<size_t>(field.decimals);
    if (d->decimals.size() > allowed) {
        if (field.kind == EntryKind::Whole)
            return refused(field, text, Reason::NoNumber);
        if (!field.cutDecimals)
            return refused(field, text, Reason::TooManyDecimals);
        // Decimals are cut, not rounded: with one decimal allowed, "4,57" becomes 4,5.
        d->decimals.resize(allowed);
    }
    double v = valueOf(*d);
    // Assigning 0 clears the sign of negative zero, so "-0" and "-0,0" store a plain 0.
    if (v == 0)
        v = 0; // "-0" is 0
    // A sign is refused only here, as a value below min; the range is checked on the value after
    // any cut.
    if (v < field.min || v > field.max)
        return refused(field, text, Reason::OutOfRange);
    // Only values at or above fewerDecimalsFrom that use every allowed decimal are refused.
    // Example: with decimals 2 and fewerDecimalsFrom 1000, "1500,2" passes and "1500,25" is
    // refused. With cutDecimals, "1500,257" is first cut to "1500,25" and then refused.
    if (field.fewerDecimalsFrom > 0 && v >= field.fewerDecimalsFrom && !d->decimals.empty() &&
        d->decimals.size() >= allowed)
        return refused(field, text, Reason::TooManyDecimals);
    return value(v);
}

// min and max stay 0 because readStation checks against its own limits and never reads them.
EntryField stationField(std::string name, StationForm form, bool shortMetres) {
    EntryField field;
    field.name = std::move(name);
    field.kind = EntryKind::Station;
    field.form = form;
    field.shortMetres = shortMetres;
    return field;
}

// formatFixed gives the digits with a point. The point becomes a comma, and grouping dots go in
// every three digits to its left, without counting a leading minus. Example: -32767 with 0
// decimals gives "-32.767", and 9999.999 with 3 gives "9.999,999".
std::string germanNumber(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    const size_t point = text.find('.');
    if (point != std::string::npos)
        text[point] = ',';
    const size_t sign = text.front() == '-' ? 1 : 0;
    for (size_t at = point == std::string::npos ? text.size() : point; at > sign + 3; at -= 3)
        text.insert(at - 3, ".");
    return text;
}

// Carriage return and line feed also count as blank, and an empty name is blank.
bool isBlankName(std::string_view name) {
    for (char c : name)
        if (!isBlank(c) && c != '\r' && c != '\n')
            return false;
    return true;
}

} // namespace tessarin
