#pragma once

#include "core/stations/StationText.h"

#include <string>
#include <string_view>

namespace tessarin {

// What a number or station field of the windows accepts. Every such field reads what was typed
// through readEntry() with its own EntryField, so a text is either taken exactly as it reads or
// refused with a message that names the field and what it takes; nothing is guessed. Before,
// "abc" became 0, "4,0cm" became 4,0 and 70 000 m wrapped to 4 464 m in a 16-bit field.
enum class EntryKind : uint8_t {
    Number,  // decimal comma or point: "4,5", "4.5", ",5"
    Whole,   // whole numbers; "12,0" is 12, "12,5" is refused
    Station, // kilometres in the notations of the work item, or profile numbers
};

struct EntryField {
    std::string name{}; // the field as its label says it; the refusal names it
    EntryKind kind = EntryKind::Number;
    double min = 0;   // inclusive; a sign is refused while min is not below 0
    double max = 0;   // inclusive
    int decimals = 1; // Number: decimals a value may have
    // Number: from this value on one decimal fewer is taken (0: the same throughout). A float
    // holds two decimals exactly only below 2^17; above that only one reads back as typed.
    double fewerDecimalsFrom = 0;
    bool cutDecimals = false; // Number: further decimals are cut instead of refused
    bool missingMark = false; // "#" enters the missing mark -1
    std::string unit{};       // shown after the range: "cm", "m", "mm", "m²"
    StationForm form = StationForm::Decimal;
    // Station: a separator followed by exactly two digits means metres without their leading
    // zero ("12+34" is 12,034). The work item's own range is typed in full and goes without.
    bool shortMetres = true;
};

struct Entry {
    enum class State : uint8_t { Empty, Missing, Value, Refused };
    State state = State::Empty;
    double value = 0;      // Value: the number; Missing: -1
    std::string refusal{}; // Refused: the message for the user

    bool refused() const { return state == State::Refused; }
    // The number to store: 0 for an empty field, -1 for the missing mark.
    double valueOr0() const { return state == State::Empty ? 0.0 : value; }
};

// Blanks around the text are ignored; an empty text is Empty.
Entry readEntry(const EntryField& field, std::string_view text);

// What a field shows after it was left: the typed text in its standard form, or, refused, the
// text as typed with the message for the user.
struct FieldText {
    std::string shown{};
    std::string refusal{};
    bool refused() const { return !refusal.empty(); }
};

// Fields whose range is the same wherever they appear.
EntryField stationField(std::string name, StationForm form, bool shortMetres = true);

// A number in German notation for messages: "32.767", "199,9", "9.999,999".
std::string germanNumber(double value, int decimals);

// A name that is empty or only blanks names nothing.
bool isBlankName(std::string_view name);

} // namespace tessarin
