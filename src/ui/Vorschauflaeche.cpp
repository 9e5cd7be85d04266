/*
 * Paints the pages of the preview layout from the page recording. Each paint event fills the
 * exposed area dark, then draws a shadow, a white sheet and the replayed page for each placement
 * whose sheet or shadow meets that area, and signals each page it drew. seiteMalen moves the
 * origin to the printable area and scales printer dots to screen pixels before replaying; a page
 * that cannot be read gets a notice instead. Ctrl with the wheel becomes a zoom signal; any other
 * wheel event goes on to the parent.
 */
#include "ui/Vorschauflaeche.h"

#include "reports/qt/Druckschleife.h"
#include "reports/qt/QtCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace tessarin {

Vorschauflaeche::Vorschauflaeche(reports::Seitenaufzeichnung& aufzeichnung, reports::Vorschaulage& lage,
                                 const Vorschaupapier& papier, QWidget* parent)
    : QWidget(parent), m_aufzeichnung(aufzeichnung), m_lage(lage), m_papier(papier) {
    // paintEvent fills the whole exposed rectangle itself, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Vorschauflaeche::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    for (const reports::Seitenplatz& platz : m_lage.plaetze()) {
        const QRect blatt(platz.x, platz.y, platz.breite, platz.hoehe);
        // The shadow reaches 3 pixels right and down, so an exposed strip that holds only a shadow
        // still repaints its page.
        if (!event->rect().intersects(blatt.adjusted(0, 0, 3, 3)))
            continue;
        painter.fillRect(blatt.translated(3, 3), QColor(0, 0, 0, 90));
        painter.fillRect(blatt, Qt::white);
        seiteMalen(painter, platz);
        emit seiteGemalt(platz.seite);
    }
}

// The page is drawn at the printer's resolution and scaled down to the zoom shown, so texts keep
// the widths the page was laid out with at every size.
void Vorschauflaeche::seiteMalen(QPainter& painter, const reports::Seitenplatz& platz) {
    const QRect blatt(platz.x, platz.y, platz.breite, platz.hoehe);
    // Screen pixels per millimetre of paper: a sheet 420 pixels wide on 210 mm paper gives 2.
    const double pixelJeMm = platz.breite / m_papier.breiteMm;
    painter.save();
    painter.setClipRect(blatt);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(blatt.left() + m_papier.druckbereichMm.left() * pixelJeMm,
                      blatt.top() + m_papier.druckbereichMm.top() * pixelJeMm);
    // Screen pixels per printer dot: at 2 pixels per mm and 1200 dpi, 2 × 25.4 / 1200 ≈ 0.042, so
    // one inch of 1200 dots shows as 50.8 pixels.
    const double massstab = pixelJeMm * 25.4 / m_papier.dpi;
    painter.scale(massstab, massstab);
    const reports::Units einheit = m_aufzeichnung.auftrag().einheit;
    reports::QtCanvas canvas(painter, einheit, QPointF(0, 0), punkteJeEinheit(einheit, m_papier.dpi));
    const bool gelesen = m_aufzeichnung.abspielen(platz.seite, canvas);
    // Restored before the notice, so the notice is drawn in widget pixels and centred on the whole
    // sheet.
    painter.restore();
    ++m_gemalt;
    if (!gelesen) {
        painter.setPen(Qt::darkGray);
        painter.drawText(blatt, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("Die Seite %1 konnte nicht gelesen werden.").arg(platz.seite));
    }
}

void Vorschauflaeche::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    emit zoomGedreht(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

} // namespace tessarin
