#include "core/stations/NumberScan.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tessarin {

bool isScanSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

namespace {

std::size_t skipSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isScanSpace(text[pos]))
        ++pos;
    return pos;
}

// from_chars takes a leading '-' but no '+', and it would accept a second sign after one we
// consumed ourselves; sscanf takes exactly one optional sign of either kind.
struct Sign {
    bool negative = false;
    std::size_t pos = 0;
    bool ok = true;
};

Sign takeSign(std::string_view text, std::size_t pos) {
    Sign sign;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        sign.negative = text[pos] == '-';
        ++pos;
    }
    sign.pos = pos;
    sign.ok = pos < text.size() && text[pos] != '+' && text[pos] != '-';
    return sign;
}

} // namespace

float scanFloat(std::string_view text) {
    const Sign sign = takeSign(text, skipSpace(text, 0));
    if (!sign.ok)
        return 0.0f;
    float value = 0.0f;
    const char* first = text.data() + sign.pos;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || ptr == first || !std::isfinite(value))
        return 0.0f;
    return sign.negative ? -value : value;
}

ScannedInt scanIntAt(std::string_view text, std::size_t from) {
    ScannedInt result;
    if (from > text.size())
        return result;
    const Sign sign = takeSign(text, skipSpace(text, from));
    if (!sign.ok)
        return result;
    // Read the magnitude as unsigned so that INT_MIN, whose magnitude int cannot hold, still reads.
    unsigned long long magnitude = 0;
    const char* first = text.data() + sign.pos;
    const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), magnitude);
    if (ec != std::errc() || ptr == first)
        return result;
    const long long limit = sign.negative ? 2147483648LL : 2147483647LL;
    if (magnitude > static_cast<unsigned long long>(limit))
        return result;
    const long long signedValue =
        sign.negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    result.read = true;
    result.value = static_cast<int>(signedValue);
    result.end = static_cast<std::size_t>(ptr - text.data());
    return result;
}

int scanInt(std::string_view text) {
    return scanIntAt(text).value;
}

} // namespace tessarin
