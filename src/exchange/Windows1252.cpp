#include "exchange/Windows1252.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

namespace tessarin {
namespace {

constexpr char kReplacement = '?';

// The length of the run of ASCII bytes at the start of `text`, looked at eight bytes at a time:
// exchange files are nearly all ASCII, which both encodings share.
size_t asciiPrefix(std::string_view text) {
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080u)
            break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

// Windows-1252 is Latin-1 except for 0x80–0x9F, five of which it leaves undefined (0 here).
constexpr std::array<char16_t, 32> kC1{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

struct Utf8Character {
    uint8_t length = 0;
    std::array<char, 3> bytes{};
};

constexpr Utf8Character utf8Of(unsigned byte) {
    const char32_t c = byte < 0x80 || byte >= 0xA0 ? byte : kC1[byte - 0x80];
    if (c == 0 && byte != 0)
        return {1, {kReplacement}};
    if (c < 0x80)
        return {1, {static_cast<char>(c)}};
    if (c < 0x800)
        return {2, {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}};
    return {3,
            {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))}};
}

constexpr std::array<Utf8Character, 256> kUtf8 = [] {
    std::array<Utf8Character, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte)
        table[byte] = utf8Of(byte);
    return table;
}();

// The bytes of the one character that iconv refused, so that exactly it is replaced: a UTF-8
// lead byte with its continuation bytes.
size_t refusedLength(std::string_view rest) {
    size_t length = 1;
    while (length < rest.size() && length < 4 && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

std::optional<std::string> toWindows1252(std::string_view utf8) {
    if (asciiPrefix(utf8) == utf8.size())
        return std::string(utf8);
    iconv_t converter = iconv_open("WINDOWS-1252", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Every character takes one byte in Windows-1252 and at least one in UTF-8.
    std::string out(utf8.size(), '\0');
    char* output = out.data();
    size_t outputLeft = out.size();
    bool ok = true;
    while (ok && !utf8.empty()) {
        // ASCII runs are copied as they are; iconv converts what lies between them.
        const size_t ascii = asciiPrefix(utf8);
        std::memcpy(output, utf8.data(), ascii);
        output += ascii;
        outputLeft -= ascii;
        utf8.remove_prefix(ascii);
        size_t run = 0;
        while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) >= 0x80)
            ++run;
        char* input = const_cast<char*>(utf8.data());
        size_t inputLeft = run;
        while (inputLeft > 0) {
            if (iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<size_t>(-1))
                break;
            if ((errno != EILSEQ && errno != EINVAL) || outputLeft == 0) {
                ok = false; // E2BIG cannot happen with the room given; anything else is a broken converter
                break;
            }
            const size_t skip = refusedLength(std::string_view(input, inputLeft));
            input += skip;
            inputLeft -= skip;
            *output++ = kReplacement;
            --outputLeft;
        }
        utf8.remove_prefix(run);
    }
    iconv_close(converter);
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - outputLeft);
    return out;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const size_t ascii = asciiPrefix(bytes);
        out.append(bytes.data(), ascii);
        bytes.remove_prefix(ascii);
        if (bytes.empty())
            break;
        const Utf8Character& c = kUtf8[static_cast<unsigned char>(bytes.front())];
        out.append(c.bytes.data(), c.length);
        bytes.remove_prefix(1);
    }
    return out;
}

} // namespace tessarin
