#include "core/model/NumberText.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace tessarin {

std::string formatFixed(double value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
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

std::string dateText(int32_t seconds) {
    std::time_t time = seconds == 0 ? std::time_t{946684800} : std::time_t{seconds};
    std::tm parts{};
    localtime_r(&time, &parts);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", parts.tm_mday, parts.tm_mon + 1,
                  parts.tm_year + 1900);
    return buffer;
}

} // namespace tessarin
