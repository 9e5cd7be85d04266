#pragma once

#include "reports/qt/PdfAusgabe.h"
#include "ui/WaitCursor.h"

#include <QString>
#include <memory>
#include <optional>

class QProgressDialog;
class QWidget;

namespace tessarin {

// The progress of printing or of writing a PDF: "Seite 17 von 3260" and "Abbrechen". The pages
// are drawn on the window's thread (they read the store, which only that thread may use); after
// each page the window handles its events, so it paints itself and hears "Abbrechen", and the
// page loop stops before the next page. A job of one page shows only the wait cursor; a longer
// one the window from its first page on, which takes the wait cursor's place.
class Druckfortschritt {
public:
    Druckfortschritt(QWidget* parent, const QString& titel);
    ~Druckfortschritt();
    Druckfortschritt(const Druckfortschritt&) = delete;
    Druckfortschritt& operator=(const Druckfortschritt&) = delete;

    // For the page loop: told that page `seite` of `seiten` is drawn; false once "Abbrechen" was
    // pressed.
    bool seiteGezeichnet(int seite, int seiten);
    Seitenfortschritt funktion() {
        return [this](int seite, int seiten) { return seiteGezeichnet(seite, seiten); };
    }
    bool abgebrochen() const { return m_abgebrochen; }

private:
    QWidget* m_parent;
    QString m_titel;
    std::optional<WaitCursor> m_warten;
    std::unique_ptr<QProgressDialog> m_fenster;
    bool m_abgebrochen = false;
};

} // namespace tessarin
