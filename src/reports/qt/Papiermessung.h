#pragma once

#include "reports/Canvas.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace tessarin::reports {

class QtCanvas;

// Measures texts as a printer of `dpi` dots per inch does, without one: the canvas a report is
// laid out on for the preview, so its pages break and align as they do on paper. Qt measures a
// font by its size in pixels and the device's dots per inch, so an image of the printer's
// resolution gives the printer's figures. It draws nothing.
class Papiermessung : public Canvas {
public:
    Papiermessung(Units units, int dpi);
    ~Papiermessung() override;
    Papiermessung(const Papiermessung&) = delete;
    Papiermessung& operator=(const Papiermessung&) = delete;

    Units units() const override { return m_units; }
    void line(Point, Point, const Pen&) override {}
    void fill(const Rect&, Rgb) override {}
    void text(Point, std::string_view, const TextStyle&) override {}
    Size textExtent(std::string_view text, const Font& font, int charExtra) override;
    void bitmap(const CDib&, const Rect&) override {}

private:
    Units m_units;
    QImage m_bild;
    QPainter m_painter;
    std::unique_ptr<QtCanvas> m_canvas;
};

} // namespace tessarin::reports
