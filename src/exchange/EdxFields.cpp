/*
 * Provides the field-level encoding of the exchange lines. escapeText() and unescapeText() replace
 * line breaks, tabs and semicolons by brace tokens, so a field never contains the separator or a
 * line break. The readers turn field text into numbers, clamping or zeroing values that do not fit
 * instead of failing. FieldReader splits a line at semicolons and keeps the ends of the first
 * kPickedOut fields. LineWriter fills fields by index and joins them with ';'.
 */
#include "exchange/EdxFields.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

namespace tessarin::edx {
namespace {

struct Token {
    char character;
    std::string_view text;
};
// ';' must be escaped because it separates the fields of a line.
constexpr std::array<Token, 4> kTokens{
    {{'\n', "{#LF#}"}, {'\r', "{#CR#}"}, {'\t', "{#TAB#}"}, {';', "{#SK#}"}}};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// Each character is checked against the four tokens, for example "a;b" becomes "a{#SK#}b". '{'
// itself is not escaped.
std::string escapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        bool replaced = false;
        for (const Token& token : kTokens)
            if (c == token.character) {
                out += token.text;
                replaced = true;
                break;
            }
        if (!replaced)
            out += c;
    }
    return out;
}

std::string unescapeText(std::string_view text) {
    // Without '{' there can be no token, so the text is returned unchanged.
    if (text.find('{') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        // Tokens are looked for only at a '{'; a '{' that starts no token is copied as it is.
        if (text[i] == '{')
            for (const Token& token : kTokens)
                if (text.substr(i, token.text.size()) == token.text) {
                    out += token.character;
                    i += token.text.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

int32_t readInt(std::string_view field) {
    // Values outside the int32_t range are clamped to its nearest end.
    return static_cast<int32_t>(std::clamp<int64_t>(readWideInt(field), std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Skips leading blanks, takes an optional sign, then reads digits up to the first non-digit: "
// -12x" gives -12, and a field with no digits gives 0.
int64_t readWideInt(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && isBlank(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    constexpr int64_t kLimit = 100000000000000000; // ten times it still fits
    int64_t value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (field[i] - '0'), kLimit);
    return negative ? -value : value;
}

bool readFlag(std::string_view field) {
    return readInt(field) != 0;
}

// A decimal comma is accepted, for example "1,5" reads as 1.5. Unparsable, non-finite or
// beyond-float values give 0, so the result always fits a float.
double readDec(std::string_view field) {
    std::string replaced;
    if (field.find(',') != std::string_view::npos) {
        // Only the part before the first tab or letter can hold a decimal point to replace.
        size_t end = 0;
        while (end < field.size() && field[end] != '\t' && !isAsciiLetter(field[end]))
            ++end;
        replaced = field;
        std::replace(replaced.begin(), replaced.begin() + static_cast<std::ptrdiff_t>(end), ',', '.');
        field = replaced;
    }
    std::optional<double> value = readNumber(field);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > FLT_MAX)
        return 0;
    return *value;
}

// Counts every field in m_count but stores the ends of only the first kPickedOut fields. For "a;b"
// the ends are 1 and 3 with a count of 2, and an empty line is one empty field.
FieldReader::FieldReader(std::string_view line) : m_line(line) {
    size_t start = 0;
    while (true) {
        const size_t end = line.find(';', start);
        ++m_count;
        if (m_picked < kPickedOut)
            m_ends[m_picked++] = end == std::string_view::npos ? line.size() : end;
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

std::string_view FieldReader::raw(size_t index) const {
    // A field beyond the picked-out ones reads as empty, the same as an empty field.
    if (index >= m_picked)
        return {};
    // Every picked-out field lies inside the line: no bounds check of substr() needed.
    const size_t start = index == 0 ? 0 : m_ends[index - 1] + 1;
    return std::string_view(m_line.data() + start, m_ends[index] - start);
}

// Counts separators plus one, so "" gives 1 and ";" gives 2.
size_t fieldCount(std::string_view line) {
    size_t count = 1;
    for (size_t at = line.find(';'); at != std::string_view::npos; at = line.find(';', at + 1))
        ++count;
    return count;
}

void LineWriter::dec(size_t index, double value, int decimals) {
    m_fields[index] = formatFixed(value, decimals);
}

// A zero value or an absent owner clears the field, so a value written earlier under the same
// index does not remain.
void LineWriter::decUnlessZero(size_t index, double value, int decimals, bool present) {
    if (value != 0 && present)
        dec(index, value, decimals);
    else
        m_fields[index].clear();
}

// Empty fields still get their separator, so every line has one field per slot of m_fields.
std::string LineWriter::str() const {
    std::string line;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (i)
            line += ';';
        line += m_fields[i];
    }
    return line;
}

} // namespace tessarin::edx
