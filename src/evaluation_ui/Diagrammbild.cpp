/*
 * Shows the thickness chart rows in a widget by scaling the report's layout in 0.1 mm units to the
 * widget's width. setReihen stores the rows and schedules a repaint, and paintEvent draws them
 * again each time.
 */
#include "evaluation_ui/Diagrammbild.h"

#include "reports/qt/QtCanvas.h"

#include <QPainter>

namespace tessarin {

namespace {

// The chart is laid out 1850 units (0.1 mm) wide, as the table.
constexpr int kBreite = 1850;
constexpr int kRand = 20;

} // namespace

Diagrammbild::Diagrammbild(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("diagrammbild"));
    setAccessibleName(QStringLiteral("Diagramm der Schichtdicken"));
    setMinimumHeight(160);
}

void Diagrammbild::setReihen(std::vector<Diagrammreihe> reihen) {
    m_reihen = std::move(reihen);
    update();
}

void Diagrammbild::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Pixels per unit, margins included: a 945 px wide panel gives 945 / (1850 + 40) = 0.5.
    const double massstab = width() / double(kBreite + 2 * kRand);
    reports::QtCanvas canvas(painter, reports::Units::TenthMm, QPointF(kRand * massstab, kRand * massstab),
                             massstab);
    // Panel height in units, less both margins: 160 px at 0.5 px per unit gives 320 - 40 = 280.
    const int hoehe = static_cast<int>((height() / massstab)) - 2 * kRand;
    dickendiagrammZeichnen(canvas, {0, 0, kBreite, -hoehe}, m_reihen);
}

} // namespace tessarin
