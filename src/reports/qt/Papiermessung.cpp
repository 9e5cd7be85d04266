/*
 * Measures text against a one-pixel image that carries the printer's resolution, through a
 * QtCanvas painting on it. Only textExtent does any work.
 */
#include "reports/qt/Papiermessung.h"

#include "reports/qt/Druckschleife.h"
#include "reports/qt/QtCanvas.h"

#include <cmath>

namespace tessarin::reports {

Papiermessung::Papiermessung(Units units, int dpi) : m_units(units), m_bild(1, 1, QImage::Format_RGB32) {
    const int punkteJeMeter = static_cast<int>(std::lround(dpi / 0.0254));
    m_bild.setDotsPerMeterX(punkteJeMeter);
    m_bild.setDotsPerMeterY(punkteJeMeter);
    m_painter.begin(&m_bild);
    m_canvas = std::make_unique<QtCanvas>(m_painter, units, QPointF(0, 0), punkteJeEinheit(units, dpi));
}

// The canvas refers to the painter, so it goes first. The painter is ended before the image it
// paints on is destroyed.
Papiermessung::~Papiermessung() {
    m_canvas.reset();
    m_painter.end();
}

Size Papiermessung::textExtent(std::string_view text, const Font& font, int charExtra) {
    return m_canvas->textExtent(text, font, charExtra);
}

} // namespace tessarin::reports
