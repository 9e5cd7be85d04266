/*
 * Draws the evaluation page through a callable page object onto a QtCanvas, scaled by `m_massstab`
 * pixels per 0.1 mm. The scroll bars are sized from the page geometry times that scale.
 * Fit-to-width mode stays on until a scale is set explicitly, and it recomputes the scale on every
 * resize and new page. For screen readers the page is drawn once more onto a recording canvas;
 * those lines are cached until the next page replaces them.
 */
#include "evaluation_ui/Auswertungsbild.h"

#include "evaluation_ui/Auswertungszugang.h"
#include "reports/RecordingCanvas.h"
#include "reports/qt/QtCanvas.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tessarin {

namespace {

// A margin of 1 mm around the page, in 0.1 mm.
constexpr int kRand = 10;
// The scale's bounds: 0.05 is one pixel per 2 mm, 4.0 is 40 pixels per mm.
constexpr double kKleinster = 0.05;
constexpr double kGroesster = 4.0;

} // namespace

Auswertungsbild::Auswertungsbild(QWidget* parent) : QAbstractScrollArea(parent) {
    // Before anything asks for this page's interface, which is kept once made.
    Auswertungszugang::anmelden();
    setObjectName(QStringLiteral("auswertungsbild"));
    setAccessibleName(QStringLiteral("Auswertung"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

const std::vector<std::vector<Seitentext>>& Auswertungsbild::seitenzeilen() const {
    // Records every line, 0 through zeilen + 1, once; the result stays until setSeite resets it.
    // Without a page, nothing is recorded.
    if (!m_seitenzeilen) {
        reports::RecordingCanvas seite(reports::Units::TenthMm);
        if (m_seite)
            (*m_seite)(seite, 0, m_geometrie.zeilen + 1);
        m_seitenzeilen = tessarin::seitenzeilen(seite);
    }
    return *m_seitenzeilen;
}

void Auswertungsbild::setSeite(std::optional<Bildschirmseite> seite, const Bildschirmgeometrie& geometrie) {
    m_seite = std::move(seite);
    m_geometrie = geometrie;
    // The new page must be read again, and screen readers are told their whole table has changed.
    m_seitenzeilen.reset();
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent neu(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&neu);
    }
    // In fit mode the new page's width sets the scale; otherwise only the scroll ranges follow the
    // new size.
    if (m_breiteAnpassen)
        breiteAnpassen();
    else
        bildlaufEinrichten();
    viewport()->update();
}

void Auswertungsbild::setMassstab(double massstab) {
    m_breiteAnpassen = false;
    const double alt = m_massstab;
    m_massstab = std::clamp(massstab, kKleinster, kGroesster);
    // The line at the top of the window stays there.
    const double oben = verticalScrollBar()->value() / alt;
    bildlaufEinrichten();
    // E.g. value 200 at scale 0.5 is unit 400; at scale 1.0 the bar goes to 400.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(oben * m_massstab)));
    viewport()->update();
}

void Auswertungsbild::breiteAnpassen() {
    m_breiteAnpassen = true;
    // The floor of 100 pixels keeps the scale from collapsing while the viewport has no real size
    // yet.
    const int breite = std::max(viewport()->width(), 100);
    // E.g. an 800-pixel viewport and a 1980-unit page plus 20 units of margin give 800 / 2000 =
    // 0.4.
    m_massstab = std::clamp(breite / double(m_geometrie.gesamtBreite + 2 * kRand), kKleinster, kGroesster);
    bildlaufEinrichten();
    viewport()->update();
}

void Auswertungsbild::bildlaufEinrichten() {
    const auto px = [this](int einheiten) { return static_cast<int>(std::lround(einheiten * m_massstab)); };
    const int breite = px(m_geometrie.gesamtBreite + 2 * kRand);
    const int hoehe = px(m_geometrie.hoehe + 2 * kRand);
    // The range is what does not fit into the viewport, and 0 when everything fits.
    horizontalScrollBar()->setRange(0, std::max(0, breite - viewport()->width()));
    // Steps are at least one pixel, so a small scale never gives a bar that cannot step.
    horizontalScrollBar()->setPageStep(std::max(1, px(m_geometrie.seitenschrittX)));
    horizontalScrollBar()->setSingleStep(std::max(1, px(m_geometrie.zeilenschrittX)));
    verticalScrollBar()->setRange(0, std::max(0, hoehe - viewport()->height()));
    verticalScrollBar()->setPageStep(std::max(1, px(m_geometrie.seitenschrittY)));
    verticalScrollBar()->setSingleStep(std::max(1, px(m_geometrie.zeilenschrittY)));
}

void Auswertungsbild::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The viewport paints opaquely without auto-fill, so every paint must cover the whole area.
    painter.fillRect(viewport()->rect(), Qt::white);
    if (!m_seite)
        return;
    // The page origin sits one margin in from the scrolled-off edge.
    const double x0 = -horizontalScrollBar()->value() + kRand * m_massstab;
    const double y0 = -verticalScrollBar()->value() + kRand * m_massstab;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    reports::QtCanvas canvas(painter, reports::Units::TenthMm, QPointF(x0, y0), m_massstab);
    // The lines of 43 units the window shows, with one more on either side for texts that reach
    // over their line.
    const double linie = m_geometrie.zeilenschrittY * m_massstab;
    // E.g. y0 = -995 and 20-pixel lines give first = floor(49.75) - 1 = 48; a 400-pixel window
    // gives last = ceil(1395 / 20) + 1 = 71.
    const int erste = static_cast<int>(std::floor(-y0 / linie)) - 1;
    const int letzte = static_cast<int>(std::ceil((viewport()->height() - y0) / linie)) + 1;
    (*m_seite)(canvas, erste, letzte);
}

void Auswertungsbild::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Fit mode keeps fitting on every resize; a fixed scale only needs new scroll ranges.
    if (m_breiteAnpassen)
        breiteAnpassen();
    else
        bildlaufEinrichten();
}

void Auswertungsbild::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // One wheel notch (120 units) scales by 1.1, two notches back by 1 / 1.21; setMassstab clamps
    // the result and ends fit mode.
    setMassstab(m_massstab * std::pow(1.1, event->angleDelta().y() / 120.0));
    event->accept();
}

void Auswertungsbild::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
            // Ctrl+"+" and Ctrl+"-" step by the same factor as one wheel notch.
            setMassstab(m_massstab * 1.1);
            return;
        case Qt::Key_Minus:
            setMassstab(m_massstab / 1.1);
            return;
        case Qt::Key_0:
            breiteAnpassen();
            return;
        default:
            break;
        }
    }
    // All other keys, arrows and page keys among them, scroll the area as usual.
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace tessarin
