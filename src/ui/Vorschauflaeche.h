#pragma once

#include "reports/Seitenaufzeichnung.h"
#include "reports/Vorschaulage.h"

#include <QRectF>
#include <QWidget>

namespace tessarin {

// The paper of a preview on screen: where the printable area lies on the sheet, in millimetres
// from its top left corner, the sheet's size and the printer resolution the pages are laid out for.
struct Vorschaupapier {
    QRectF druckbereichMm;
    double breiteMm = 210;
    double hoeheMm = 297;
    int dpi = 1200;
};

// The drawing area of the preview: the pages its layout shows, each painted from the recording at
// the zoom shown (only what the window needs of them). Ctrl with the mouse wheel zooms; the wheel
// alone scrolls the window around it.
class Vorschauflaeche : public QWidget {
    Q_OBJECT
public:
    Vorschauflaeche(reports::Seitenaufzeichnung& aufzeichnung, reports::Vorschaulage& lage,
                    const Vorschaupapier& papier, QWidget* parent);

    // How many pages it has painted since it was made.
    int gemalteSeiten() const { return m_gemalt; }

signals:
    void seiteGemalt(int seite);
    // Ctrl and the mouse wheel: +1 zooms in, -1 out.
    void zoomGedreht(int richtung);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void seiteMalen(QPainter& painter, const reports::Seitenplatz& platz);

    reports::Seitenaufzeichnung& m_aufzeichnung;
    reports::Vorschaulage& m_lage;
    Vorschaupapier m_papier;
    int m_gemalt = 0;
};

} // namespace tessarin
