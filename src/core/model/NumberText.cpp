#include "core/model/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace tessarin {

namespace {

constexpr int kFastDecimals = 3;
constexpr double kFastLimit = 1e15;

// A double times 10^d for d up to 3 needs at most 53 + 7 significant bits, so in a long double
// with a 64-bit mantissa the product is exact, and rounding it to an integer (ties to even) is
// exactly the rounding of the decimal text that to_chars makes from the double's exact value.
// Adding and taking away 2^63 does that rounding for magnitudes below 2^62; nearbyintl would
// save and restore the whole floating-point environment each time. Stations, thicknesses and
// areas are written hundreds of thousands of times per evaluation or export, and this takes a
// third of the time of the general algorithm.
bool fastFixed(char*& out, char* last, double value, int decimals) {
    static constexpr uint64_t kScale[kFastDecimals + 1] = {1, 10, 100, 1000};
    if (std::numeric_limits<long double>::digits < 64 || decimals < 0 || decimals > kFastDecimals ||
        !(std::fabs(value) < kFastLimit))
        return false;
    constexpr long double kGanzzahlig = 0x1p63L;
    const long double scaled = std::fabs(static_cast<long double>(value) * kScale[decimals]);
    const uint64_t units = static_cast<uint64_t>((scaled + kGanzzahlig) - kGanzzahlig);
    char text[32];
    char* end = text;
    if (std::signbit(value)) // to_chars keeps the sign of -0.0 and of what rounds to 0
        *end++ = '-';
    end = std::to_chars(end, text + sizeof text, units / kScale[decimals]).ptr;
    if (decimals > 0) {
        *end++ = '.';
        uint64_t fraction = units % kScale[decimals];
        for (int d = decimals - 1; d >= 0; --d, fraction /= 10)
            end[d] = static_cast<char>('0' + fraction % 10);
        end += decimals;
    }
    const auto length = static_cast<size_t>(end - text);
    if (length > static_cast<size_t>(last - out))
        return false;
    std::memcpy(out, text, length);
    out += length;
    return true;
}

} // namespace

std::to_chars_result charsFixed(char* first, char* last, double value, int decimals) {
    if (char* out = first; fastFixed(out, last, value, decimals))
        return {out, std::errc{}};
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

std::string formatFixed(double value, int decimals) {
    char buffer[64];
    auto result = charsFixed(buffer, buffer + sizeof buffer, value, decimals);
    if (result.ec != std::errc{})
        return {};
    return std::string(buffer, result.ptr);
}

std::string withDecimalSeparator(std::string text, char separator) {
    for (char& ch : text)
        if (ch == '.')
            ch = separator;
    return text;
}

std::string withDecimalComma(std::string text) {
    const auto ziffer = [](char ch) { return ch >= '0' && ch <= '9'; };
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && ziffer(text[i - 1]) && ziffer(text[i + 1]))
            text[i] = ',';
    return text;
}

std::optional<double> readNumber(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n' ||
                                   text[start] == '\r' || text[start] == '\v' || text[start] == '\f'))
        ++start;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    // from_chars does not accept a leading '+', which "%f" does.
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
        if (first != last && (*first == '+' || *first == '-'))
            return std::nullopt;
    }
    double value = 0;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc{} || result.ptr == first)
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

std::tm dateParts(int32_t seconds) {
    std::time_t time = seconds == 0 ? std::time_t{946684800} : std::time_t{seconds};
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

} // namespace

std::string dateText(int32_t seconds) {
    const std::tm parts = dateParts(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", parts.tm_mday, parts.tm_mon + 1,
                  parts.tm_year + 1900);
    return buffer;
}

int32_t todaySeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
    parts.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&parts));
}

std::string dateSortKey(int32_t seconds) {
    const std::tm parts = dateParts(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday);
    return buffer;
}

} // namespace tessarin
