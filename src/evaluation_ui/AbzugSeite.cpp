/*
 * Helpers and the base set-up shared by the deduction wizard's pages. A page names itself after
 * its dialog number and builds a right-aligned row of buttons. The header keeps that row's buttons
 * in public fields, left null when absent.
 */
#include "evaluation_ui/AbzugSeite.h"

#include "evaluation_ui/Abzugsfelder.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tessarin {

namespace {

// Back has no number of its own in the page forms; it takes the one the wizard frames use.
constexpr int kZurueck = 12323;

using namespace abzugsfelder;

} // namespace

QString positionsname(int position) {
    return QString::fromUtf8(abzugspositionsname(position));
}

// An id that no currency has gives an empty text.
QString waehrungstext(const std::vector<CWaehrung>& waehrungen, uint8_t id) {
    for (const CWaehrung& w : waehrungen)
        if (w.Waehrungs_ID == id)
            return text(w.Waehrung);
    return {};
}

AbzugSeite::AbzugSeite(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger, int dialogId,
                       const QString& titel)
    : QWidget(parent), m_assistent(assistent), m_pruefung(new Feldpruefung(messenger, this)), m_titel(titel) {
    // Dialog 5, for example, gives the object name "seite5".
    setObjectName(QStringLiteral("seite%1").arg(dialogId));
    setAccessibleName(titel);
}

void AbzugSeite::meldungenVerwerfen() {
    m_pruefung->verwerfen();
}

QWidget* AbzugSeite::knopfleiste(bool ergebnis) {
    auto* leiste = new QWidget(this);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 8, 0, 0);
    // The stretch comes first, so the buttons sit at the right edge.
    layout->addStretch();
    zurueck = knopf(kZurueck, QStringLiteral("&Zurück"), leiste);
    weiter = knopf(1, ergebnis ? QStringLiteral("&Beenden") : QStringLiteral("&Weiter"), leiste);
    // Only the result page gets the preview button; elsewhere `vorschau` stays null, and the loop
    // below skips it.
    if (ergebnis)
        vorschau = knopf(1092, QStringLiteral("&Druckvorschau"), leiste);
    abbrechen = knopf(2, QStringLiteral("Abbrechen"), leiste);
    for (QPushButton* k : {zurueck, weiter, vorschau, abbrechen}) {
        if (!k)
            continue;
        // No button becomes the dialog's default when it gets the focus, so Return in a field does
        // not press one.
        k->setAutoDefault(false);
        layout->addWidget(k);
    }
    return leiste;
}

// ---- page 1 ----

} // namespace tessarin
