#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin::edx {

// The field forms of the exchange file's record lines. A record line is a sequence of fields
// separated by ";"; texts are escaped so that they can hold line breaks, tabs and ";".

// Line feed, carriage return, tab and ";" become "{#LF#}", "{#CR#}", "{#TAB#}" and "{#SK#}".
std::string escapeText(std::string_view text);
// The four tokens become their characters again, wherever they stand.
std::string unescapeText(std::string_view text);

// Leading blanks, an optional sign, then the digits up to the first other character; no
// digits give 0. Values beyond 32 bits stop at the nearest limit.
int32_t readInt(std::string_view field);
// The same number without the 32-bit limit (it stops near the 64-bit one), to tell whether a
// field's value fits the type it is stored in.
int64_t readWideInt(std::string_view field);
// Any non-zero integer is true.
bool readFlag(std::string_view field);
// Every "." or "," before the first tab or letter is a decimal point; then the number is read
// like "%f" in the C locale. An empty or unreadable field, and a value that no stored number
// can hold (infinite, not a number, beyond the float range), gives 0.
double readDec(std::string_view field);

// The fields of one record line; a field beyond the end of a short line reads as empty. Only
// the first fields are picked out (more than any record has); the ones after them read as empty
// too, so a line of thousands of fields costs no more than a normal one.
class FieldReader {
public:
    static constexpr size_t kPickedOut = 192;

    explicit FieldReader(std::string_view line);

    // All fields of the line, picked out or not.
    size_t count() const { return m_count; }
    std::string_view raw(size_t index) const;
    bool isEmpty(size_t index) const { return raw(index).empty(); }

    std::string text(size_t index) const { return unescapeText(raw(index)); }
    int32_t integer(size_t index) const { return readInt(raw(index)); }
    bool flag(size_t index) const { return readFlag(raw(index)); }
    float dec(size_t index) const { return static_cast<float>(readDec(raw(index))); }

private:
    std::string_view m_line;
    size_t m_count = 0;
    size_t m_picked = 0;
    size_t m_ends[kPickedOut]; // where each picked-out field ends in the line
};

// The number of fields of a line: one more than its ";" count.
size_t fieldCount(std::string_view line);

// A record line of a fixed number of fields, each empty until it is set.
class LineWriter {
public:
    explicit LineWriter(size_t fieldCount) : m_fields(fieldCount) {}

    void text(size_t index, std::string_view value) { m_fields[index] = escapeText(value); }
    void integer(size_t index, int64_t value) { m_fields[index] = std::to_string(value); }
    void flag(size_t index, bool value) { m_fields[index].assign(1, value ? '1' : '0'); }
    // "%.*f" with "." as decimal point.
    void dec(size_t index, double value, int decimals);
    // The same, but the field stays empty for 0 and when `present` is false.
    void decUnlessZero(size_t index, double value, int decimals, bool present = true);

    std::string str() const;

private:
    std::vector<std::string> m_fields;
};

} // namespace tessarin::edx
