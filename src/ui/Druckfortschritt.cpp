/*
 * Reports the page progress of a print or PDF run. The first page of a longer job opens a
 * cancellable window in place of the wait cursor; each call then updates the window, lets events
 * run and says whether to go on.
 */
#include "ui/Druckfortschritt.h"

#include "ui/Fortschrittsfenster.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace tessarin {

Druckfortschritt::Druckfortschritt(QWidget* parent, const QString& titel)
    : m_parent(parent), m_titel(titel), m_warten(std::in_place) {}

Druckfortschritt::~Druckfortschritt() {
    if (m_fenster)
        m_fenster->close();
}

bool Druckfortschritt::seiteGezeichnet(int seite, int seiten) {
    if (!m_fenster) {
        // Once every page is drawn and no window exists yet, none is opened, because the wait
        // cursor alone covered the run.
        if (seite >= seiten)
            return true;
        m_fenster = fortschrittsfenster(m_parent, QStringLiteral("druckfortschritt"), m_titel,
                                        QStringLiteral("Fortschritt: ") + m_titel, seiten);
        m_fenster->setMinimumWidth(m_fenster->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 28);
        m_warten.reset();
        QObject::connect(m_fenster.get(), &QProgressDialog::canceled, [this] { m_abgebrochen = true; });
    }
    // The window names the page being drawn now; after the last one it stays at the last.
    m_fenster->setValue(seite);
    m_fenster->setLabelText(QStringLiteral("Seite %1 von %2").arg(std::min(seite + 1, seiten)).arg(seiten));
    // Paints the window and delivers its canceled signal, which sets m_abgebrochen.
    QCoreApplication::processEvents();
    return !m_abgebrochen;
}

} // namespace tessarin
