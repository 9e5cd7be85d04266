/*
 * Rebuilds a complete BMP file in memory from a CDib's header bytes and pixel bytes, then decodes
 * it with Qt's BMP reader. An image that cannot be decoded comes back null.
 */
#include "reports/qt/DibBild.h"

#include "reports/CDib.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace tessarin {

namespace {

// Appends `wert` as four bytes, least significant first.
void u32(QByteArray& bytes, uint32_t wert) {
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

} // namespace

QImage dibBild(const CDib& dib) {
    // The bitmap as a complete file again, for Qt's reader.
    const uint32_t ab = static_cast<uint32_t>(14 + dib.kopf().size());
    QByteArray bytes("BM");
    u32(bytes, static_cast<uint32_t>(ab + dib.bits().size()));
    u32(bytes, 0);
    // Pixels start right after the 14-byte file header and the DIB header. With a 40-byte header,
    // they start at offset 54.
    u32(bytes, ab);
    bytes.append(reinterpret_cast<const char*>(dib.kopf().data()), static_cast<qsizetype>(dib.kopf().size()));
    bytes.append(reinterpret_cast<const char*>(dib.bits().data()), static_cast<qsizetype>(dib.bits().size()));
    QImage image;
    image.loadFromData(bytes, "BMP");
    return image;
}

} // namespace tessarin
