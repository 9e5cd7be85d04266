#pragma once

#include "reports/Canvas.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tessarin {

class Messenger;

// A device-independent bitmap as read from a ".bmp" file: the 40-byte information header with
// its colour table, the pixel bits, the number of colours and the palette of the colour table.
// Decoding the pixels is the drawing device's business; what is accepted is decided here.
class CDib {
public:
    // Reads the bytes of a bitmap file. Anything but a complete "BM" file header, the 40-byte
    // information header and all the pixel bits it announces shows "Lesefehler" and leaves the
    // bitmap empty, so that nothing is drawn.
    bool lesen(std::span<const uint8_t> datei, Messenger& messenger);

    bool leer() const { return m_bits.empty(); }
    int breite() const { return m_breite; }
    // Bottom-up and top-down bitmaps alike: the number of rows.
    int hoehe() const { return m_hoehe; }
    int farbanzahl() const { return static_cast<int>(m_palette.size()); }
    const std::vector<reports::Rgb>& palette() const { return m_palette; }

    // The information header with the colour table (everything between the file header and the
    // pixel bits) and the pixel bits themselves.
    const std::vector<uint8_t>& kopf() const { return m_kopf; }
    const std::vector<uint8_t>& bits() const { return m_bits; }

private:
    void leeren();

    std::vector<uint8_t> m_kopf;
    std::vector<uint8_t> m_bits;
    std::vector<reports::Rgb> m_palette;
    int m_breite = 0;
    int m_hoehe = 0;
};

// Reads a bitmap file. A file that does not exist or does not open is no error: the bitmap stays
// empty without a message, as a missing logo leaves its box empty.
CDib bitmapDateiLesen(const std::string& pfad, Messenger& messenger);

} // namespace tessarin
