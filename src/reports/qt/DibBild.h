#pragma once

class QImage;

namespace tessarin {

class CDib;

// The bitmap decoded by Qt's own reader (every depth, palette and compression of the format);
// a null image when it cannot be decoded.
QImage dibBild(const CDib& dib);

} // namespace tessarin
