/*
 * Shows the four deduction pages in a stacked widget, with the assistant deciding which page is
 * current. "Weiter" and "Zurück" first make the page take over its focused field and drop its
 * messages, then ask the assistant to move; on a refusal, the page stays and points at the refused
 * entry. A page with a preview button ends the wizard from either button, recording whether the
 * preview was wanted.
 */
#include "evaluation_ui/CDialogAbzug.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tessarin {

CDialogAbzug::CDialogAbzug(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger,
                           std::vector<CWaehrung> waehrungen)
    : QDialog(parent), m_assistent(assistent), m_messenger(messenger), m_stapel(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("CDialogAbzug"));
    // The order matters: seiteZeigen maps assistant page n to m_seiten[n-1].
    m_seiten = {new CDialogAbzug1(m_stapel, assistent, messenger, waehrungen),
                new CDialogAbzug2(m_stapel, assistent, messenger),
                new CDialogAbzug3(m_stapel, assistent, messenger),
                new CDialogAbzug4(m_stapel, assistent, messenger, waehrungen)};
    for (AbzugSeite* seite : m_seiten) {
        m_stapel->addWidget(seite);
        connect(seite->zurueck, &QPushButton::clicked, this, &CDialogAbzug::zurueck);
        connect(seite->abbrechen, &QPushButton::clicked, this, &CDialogAbzug::reject);
        if (seite->vorschau) {
            connect(seite->weiter, &QPushButton::clicked, this, [this] { beenden(false); });
            connect(seite->vorschau, &QPushButton::clicked, this, [this] { beenden(true); });
        } else {
            connect(seite->weiter, &QPushButton::clicked, this, &CDialogAbzug::weiter);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_stapel);
    seiteZeigen();
}

// The cast holds because only the pages in m_seiten are added to the stack.
AbzugSeite& CDialogAbzug::seite() {
    return *static_cast<AbzugSeite*>(m_stapel->currentWidget());
}

void CDialogAbzug::seiteZeigen() {
    const int nummer = m_assistent.seite();
    // At kEnde, nothing is shown and the stack keeps its page.
    if (nummer == Abzugsassistent::kEnde)
        return;
    AbzugSeite* seite = m_seiten[nummer - 1];
    m_stapel->setCurrentWidget(seite);
    seite->anzeigen();
    setWindowTitle(seite->titel());
    setAccessibleName(seite->titel());
    seite->weiter->setDefault(true);
    seite->setFocus();
}

void CDialogAbzug::weiter() {
    AbzugSeite& aktuell = seite();
    // A value still in the focused field counts before the assistant decides.
    aktuell.fokusUebernehmen();
    aktuell.meldungenVerwerfen();
    if (!m_assistent.weiter(m_messenger)) {
        // Page 3 refused: it shows the line that lacks an area.
        if (auto* teil = dynamic_cast<CDialogAbzug3*>(&aktuell))
            teil->zeileZeigen(m_assistent.zeileZeigen());
        aktuell.abgelehntesZeigen();
        return;
    }
    seiteZeigen();
}

void CDialogAbzug::zurueck() {
    AbzugSeite& aktuell = seite();
    aktuell.fokusUebernehmen();
    aktuell.meldungenVerwerfen();
    if (!m_assistent.zurueck(m_messenger)) {
        aktuell.abgelehntesZeigen();
        return;
    }
    seiteZeigen();
}

// The flags are set before accept, so the caller can read them after exec returns.
void CDialogAbzug::beenden(bool vorschau) {
    // The result page has no field to type into; its buttons end the wizard as they are.
    seite().meldungenVerwerfen();
    m_vorschau = vorschau;
    m_beendet = true;
    m_assistent.beenden();
    accept();
}

// The assistant is told first, whether the dialog was closed with Abbrechen or with Escape.
void CDialogAbzug::reject() {
    m_assistent.abbrechen();
    QDialog::reject();
}

} // namespace tessarin
