#pragma once

#include "reports/Canvas.h"

#include <QPointF>

class QPainter;
class QFont;

namespace tessarin::reports {

// The canvas on a QPainter: printer, PDF, preview or widget. A logical point (x, y) lies at
// `ursprung` + (x, -y) × `punkteJeEinheit` in device coordinates, so y grows upward on the page
// as the reports expect. The Liberation fonts stand in for Arial, Courier New and Times New Roman.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, Units units, QPointF ursprung, double punkteJeEinheit);

    Units units() const override { return m_units; }
    void line(Point from, Point to, const Pen& pen) override;
    void fill(const Rect& rect, Rgb colour) override;
    void text(Point at, std::string_view text, const TextStyle& style) override;
    Size textExtent(std::string_view text, const Font& font, int charExtra) override;
    void bitmap(const CDib& dib, const Rect& rect) override;

private:
    QPointF geraet(Point p) const;
    QFont qtFont(const Font& font) const;

    QPainter& m_painter;
    Units m_units;
    QPointF m_ursprung;
    double m_massstab;
};

} // namespace tessarin::reports
