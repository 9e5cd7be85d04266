/*
 * Turns the bytes of a bitmap file into a CDib. The parser checks the file header, the 40-byte
 * information header, size, bit depth and the announced pixel size against the bytes actually
 * present, builds the palette from the colour table and keeps copies of header and pixel bytes.
 * Every failed check empties the bitmap and shows "Lesefehler". bitmapDateiLesen reads a whole
 * file from disk and hands the bytes to the parser.
 */
#include "reports/CDib.h"

#include "core/messenger/Messenger.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tessarin {

namespace {

constexpr size_t kDateikopf = 14;
constexpr uint32_t kInfokopf = 40;
constexpr uint16_t kTypBM = 19778; // "BM"

// Little-endian field reads; callers keep the offsets inside the span, as the size checks in lesen
// guarantee.
uint32_t u32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t u16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

int32_t i32(std::span<const uint8_t> b, size_t at) {
    return static_cast<int32_t>(u32(b, at));
}

// Colour table entries for the bit depths that index a palette.
uint32_t standardFarben(int bitsProPixel) {
    switch (bitsProPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool bekannteTiefe(int bitsProPixel) {
    return bitsProPixel == 1 || bitsProPixel == 4 || bitsProPixel == 8 || bitsProPixel == 16 ||
           bitsProPixel == 24 || bitsProPixel == 32;
}

} // namespace

void CDib::leeren() {
    m_kopf.clear();
    m_bits.clear();
    m_palette.clear();
    m_breite = m_hoehe = 0;
}

bool CDib::lesen(std::span<const uint8_t> datei, Messenger& messenger) {
    leeren();
    auto lesefehler = [&] {
        leeren();
        messenger.message("Lesefehler", Icon::Warning);
        return false;
    };
    if (datei.size() < kDateikopf || u16(datei, 0) != kTypBM)
        return lesefehler();
    // The pixel offset must leave room for both headers and lie within the file; this also makes
    // the header span at least 40 bytes, enough for every field read from it.
    const uint64_t bitsAb = u32(datei, 10);
    if (bitsAb < kDateikopf + kInfokopf || bitsAb > datei.size())
        return lesefehler();
    std::span<const uint8_t> kopf = datei.subspan(kDateikopf, bitsAb - kDateikopf);
    if (u32(kopf, 0) != kInfokopf)
        return lesefehler();

    const int32_t breite = i32(kopf, 4);
    const int32_t hoehe = i32(kopf, 8);
    const int bitsProPixel = u16(kopf, 14);
    // The sign of the height only gives the row order; INT32_MIN is refused because its absolute
    // value does not fit in 32 bits.
    if (breite <= 0 || hoehe == 0 || hoehe == INT32_MIN || !bekannteTiefe(bitsProPixel))
        return lesefehler();
    const uint64_t zeilen = static_cast<uint64_t>(std::llabs(hoehe));
    uint64_t bildgroesse = u32(kopf, 20);
    // A stated size of zero means it is computed from rows padded to 4 bytes: width 10 at 24 bits
    // gives (240 + 31) / 32 * 4 = 32 bytes per row, times the number of rows.
    if (bildgroesse == 0)
        bildgroesse = (static_cast<uint64_t>(breite) * bitsProPixel + 31) / 32 * 4 * zeilen;
    if (bildgroesse == 0 || bildgroesse > datei.size() - bitsAb)
        return lesefehler();

    // Only depths up to 8 bits carry a palette; zero announced colours means the full count for
    // the depth, e.g. 256 at 8 bits, and a table over 256 entries or past the header span is
    // refused.
    uint32_t farben = 0;
    if (bitsProPixel <= 8) {
        const uint32_t genannt = u32(kopf, 32);
        farben = genannt != 0 ? genannt : standardFarben(bitsProPixel);
        if (farben > 256 || kInfokopf + uint64_t{4} * farben > kopf.size())
            return lesefehler();
    }
    for (uint32_t i = 0; i < farben; ++i) {
        const size_t at = kInfokopf + 4 * i; // blue, green, red, reserved
        m_palette.push_back({kopf[at + 2], kopf[at + 1], kopf[at]});
    }
    m_kopf.assign(kopf.begin(), kopf.end());
    m_bits.assign(datei.begin() + bitsAb, datei.begin() + bitsAb + bildgroesse);
    m_breite = breite;
    m_hoehe = static_cast<int>(zeilen);
    return true;
}

CDib bitmapDateiLesen(const std::string& pfad, Messenger& messenger) {
    CDib dib;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return dib;
    // The whole file is read at once; only a stream failure marked by bad() gives a message, an
    // empty file is left to the parser's checks.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (datei.bad()) {
        messenger.message("Lesefehler", Icon::Warning);
        return dib;
    }
    dib.lesen(bytes, messenger);
    return dib;
}

} // namespace tessarin
