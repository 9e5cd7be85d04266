#include "exchange/Windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace tessarin {
namespace {

constexpr char kReplacement = '?';

// The bytes of the one character that iconv refused, so that exactly it is replaced: a UTF-8
// lead byte with its continuation bytes, or a single byte of a one-byte character set.
size_t refusedLength(std::string_view rest, bool utf8Input) {
    if (!utf8Input)
        return 1;
    size_t length = 1;
    while (length < rest.size() && length < 4 && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// Converts the whole text; a byte above 127 becomes at most `growth` output bytes, any other
// byte one. ASCII is the same in both encodings, so runs of it are copied as they are and iconv
// converts what lies between them.
std::optional<std::string> convert(std::string_view text, const char* to, const char* from, size_t growth) {
    auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    size_t highBytes =
        static_cast<size_t>(std::count_if(text.begin(), text.end(), [&](char c) { return !isAscii(c); }));
    if (highBytes == 0)
        return std::string(text);
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    const bool utf8Input = std::string_view(from) == "UTF-8";
    std::string out(text.size() + highBytes * (growth - 1), '\0');
    char* output = out.data();
    size_t outputLeft = out.size();
    bool ok = true;
    for (size_t position = 0; ok && position < text.size();) {
        size_t run = position;
        while (run < text.size() && isAscii(text[run]))
            ++run;
        std::memcpy(output, text.data() + position, run - position);
        output += run - position;
        outputLeft -= run - position;
        position = run;
        while (run < text.size() && !isAscii(text[run]))
            ++run;
        char* input = const_cast<char*>(text.data() + position);
        size_t inputLeft = run - position;
        while (inputLeft > 0) {
            if (iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<size_t>(-1))
                break;
            if ((errno != EILSEQ && errno != EINVAL) || outputLeft == 0) {
                ok = false; // E2BIG cannot happen with the room given; anything else is a broken converter
                break;
            }
            size_t skip = refusedLength(std::string_view(input, inputLeft), utf8Input);
            input += skip;
            inputLeft -= skip;
            *output++ = kReplacement;
            --outputLeft;
        }
        position = run;
    }
    iconv_close(converter);
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - outputLeft);
    return out;
}

} // namespace

std::optional<std::string> toWindows1252(std::string_view utf8) {
    // Every character takes one byte in Windows-1252 and at least one in UTF-8.
    return convert(utf8, "WINDOWS-1252", "UTF-8", 1);
}

std::optional<std::string> fromWindows1252(std::string_view bytes) {
    // The widest Windows-1252 characters (such as the euro sign) take three bytes in UTF-8.
    return convert(bytes, "UTF-8", "WINDOWS-1252", 3);
}

} // namespace tessarin
