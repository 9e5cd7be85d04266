/*
 * Appends escaped JSON strings and numbers to the writer's buffer, which leeren then hands to the
 * target stream in one write before clearing it.
 */
#include "cli/JsonSchreiber.h"

#include <charconv>
#include <cstdio>

namespace tessarin::cli {

void jsonStringAnhaengen(std::string& ziel, std::string_view text) {
    ziel += '"';
    for (unsigned char ch : text) {
        switch (ch) {
        case '"':
            ziel += "\\\"";
            break;
        case '\\':
            ziel += "\\\\";
            break;
        case '\n':
            ziel += "\\n";
            break;
        case '\r':
            ziel += "\\r";
            break;
        case '\t':
            ziel += "\\t";
            break;
        default:
            if (ch < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
                ziel += escaped;
            } else {
                ziel += static_cast<char>(ch);
            }
        }
    }
    ziel += '"';
}

JsonSchreiber& JsonSchreiber::operator<<(JsonText text) {
    jsonStringAnhaengen(m_puffer, text.wert);
    return *this;
}

JsonSchreiber& JsonSchreiber::operator<<(float zahl) {
    char puffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float.
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    m_puffer.append(puffer, ergebnis.ptr);
    return *this;
}

JsonSchreiber& JsonSchreiber::operator<<(double zahl) {
    char puffer[32];
    // General format with 12 significant digits. The value 0.5999999999999996, for example, prints
    // as 0.6.
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::general, 12);
    m_puffer.append(puffer, ergebnis.ptr);
    return *this;
}

JsonSchreiber& JsonSchreiber::ganzzahl(int64_t zahl) {
    // 24 bytes hold any int64_t, whose longest form, with its sign, has 20 characters.
    char puffer[24];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, zahl);
    m_puffer.append(puffer, ergebnis.ptr);
    return *this;
}

void JsonSchreiber::leeren() {
    // The whole buffer goes to the stream in one write. The buffer is then cleared, while the
    // memory it reserved stays in place.
    m_ziel.write(m_puffer.data(), static_cast<std::streamsize>(m_puffer.size()));
    m_puffer.clear();
}

} // namespace tessarin::cli
