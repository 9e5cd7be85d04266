/*
 * Turns a printer's printable area and resolution into a job's logical units. It then runs the
 * page loop, which draws a job's pages through a QtCanvas on the given painter. The loop stops at
 * the first page that fails, or when progress asks it to stop.
 */
#include "reports/qt/Druckschleife.h"

#include "reports/Berichtsauftrag.h"
#include "reports/qt/QtCanvas.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace tessarin {

reports::Rect druckbereich(const QPrinter& drucker, reports::Units einheit) {
    const QRectF mm = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    const int f = reports::unitFactor(einheit);
    // Millimetres times 10, times the unit factor, give logical units. With a factor of 1, a 200
    // mm wide area is 2000 units wide. The height is negated because y runs downward into negative
    // values.
    return reports::Rect{0, 0, static_cast<int>(std::lround(mm.width() * 10 * f)),
                         -static_cast<int>(std::lround(mm.height() * 10 * f))};
}

double punkteJeEinheit(reports::Units einheit, int dpi) {
    // At 600 dpi and a factor of 1, the scale is 600 / 25.4 / 10 ≈ 2.36 dots per unit.
    return dpi / 25.4 / (10.0 * reports::unitFactor(einheit));
}

Seitenlauf seitenDrucken(const Berichtsauftrag& auftrag, QPrinter& drucker, QPainter& painter,
                         const std::function<bool(int, int)>& fortschritt) {
    const reports::Rect bereich = druckbereich(drucker, auftrag.einheit);
    reports::QtCanvas canvas(painter, auftrag.einheit, QPointF(0, 0),
                             punkteJeEinheit(auftrag.einheit, drucker.resolution()));

    int erste = 1, letzte = auftrag.seiten;
    // A fromPage of 0 means no range was chosen. A chosen range is clipped to 1..seiten, and a
    // toPage of 0 reaches the last page.
    if (drucker.fromPage() > 0) {
        erste = std::max(1, drucker.fromPage());
        letzte = std::min(auftrag.seiten, drucker.toPage() > 0 ? drucker.toPage() : auftrag.seiten);
    }
    for (int seite = erste; seite <= letzte; ++seite) {
        // The PDF engine refuses a new page once writing the file has failed.
        if (seite > erste && !drucker.newPage())
            return Seitenlauf::Schreibfehler;
        if (!auftrag.seite(canvas, bereich, seite))
            return Seitenlauf::Datenfehler;
        // Progress counts within the range. Printing pages 3 to 5 reports 1 of 3, then 2 of 3,
        // then 3 of 3.
        if (fortschritt && !fortschritt(seite - erste + 1, letzte - erste + 1))
            return Seitenlauf::Abgebrochen;
    }
    return Seitenlauf::Gezeichnet;
}

} // namespace tessarin
