#pragma once

#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace tessarin::cli {

// Text that goes into the document as a JSON string literal, escaped and quoted.
struct JsonText {
    std::string_view wert;
};

// Writes a JSON document of any length into a stream through one buffer that is handed on in
// large pieces. Tens of megabytes of evaluation rows are made of millions of small pieces; put
// into the stream one by one, or built as strings of their own first, those pieces would cost
// several times what writing the bytes costs.
class JsonSchreiber {
public:
    explicit JsonSchreiber(std::ostream& ziel) : m_ziel(ziel) { m_puffer.reserve(2 * kStueck); }
    JsonSchreiber(const JsonSchreiber&) = delete;
    JsonSchreiber& operator=(const JsonSchreiber&) = delete;
    ~JsonSchreiber() { leeren(); }

    // Written as it stands: punctuation and keys.
    JsonSchreiber& operator<<(std::string_view roh) {
        m_puffer += roh;
        return *this;
    }
    JsonSchreiber& operator<<(const char* roh) { return *this << std::string_view(roh); }
    JsonSchreiber& operator<<(JsonText text);
    JsonSchreiber& operator<<(bool wert) { return *this << (wert ? "true" : "false"); }
    JsonSchreiber& operator<<(std::signed_integral auto zahl) { return ganzzahl(static_cast<int64_t>(zahl)); }
    // Single values are 32-bit floats: their shortest text is the number the user entered.
    JsonSchreiber& operator<<(float zahl);
    // The compensation computes in 64-bit; twelve digits show its results without the noise of
    // the last bits (0.6 rather than 0.5999999999999996).
    JsonSchreiber& operator<<(double zahl);

    // A point where the buffer may go to the stream, e.g. after each row.
    void absatz() {
        if (m_puffer.size() >= kStueck)
            leeren();
    }
    // Hands everything written so far to the stream.
    void leeren();

private:
    static constexpr std::size_t kStueck = 64 * 1024;

    JsonSchreiber& ganzzahl(int64_t zahl);

    std::ostream& m_ziel;
    std::string m_puffer;
};

// Appends the JSON string literal of UTF-8 text, quotes included.
void jsonStringAnhaengen(std::string& ziel, std::string_view text);

} // namespace tessarin::cli
