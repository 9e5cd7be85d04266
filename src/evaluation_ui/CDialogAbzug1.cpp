/*
 * The first wizard page has one column per price position in kPreispositionen, each with a
 * read-only mix name above an editable unit price, and a currency choice below. All values live in
 * m_assistent.einheitspreise. A price is checked through m_pruefung when it is left and stored
 * with preisVerlassen on editingFinished. Each change then runs anzeigen, which repaints every
 * column, the currency label and the Weiter button from the assistant's state.
 */
#include "evaluation_ui/CDialogAbzug1.h"

#include "app/DbAbzugsablage.h"
#include "evaluation_ui/Abzugsfelder.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tessarin {

using namespace abzugsfelder;

CDialogAbzug1::CDialogAbzug1(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger,
                             std::vector<CWaehrung> waehrungen)
    : AbzugSeite(parent, assistent, messenger, 150, QStringLiteral("Abzugsberechnung - Einheitspreise")),
      m_waehrungen(std::move(waehrungen)),
      m_einheit(benannt(new QLabel(this), 1170, QStringLiteral("Einheitspreis"))),
      m_waehrung(benannt(new QComboBox(this), 1147, QStringLiteral("Währung"))) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Geben Sie bitte die Angebots-Einheitspreise der einzelnen "
                                                "Schichten ein."),
                                 this));
    auto* tabelle = new QGridLayout;
    // For each column in the order of kPreispositionen: the number of its mix field first, then
    // the number of its price field.
    constexpr std::array<std::pair<int, int>, 4> kNummern{
        {{1247, 1149}, {1246, 1152}, {1245, 1150}, {1244, 1151}}};
    for (int spalte = 0; spalte < 4; ++spalte) {
        const int p = kPreispositionen[spalte];
        const QString name = positionsname(p);
        auto* kopf = new QLabel(name, this);
        kopf->setAlignment(Qt::AlignCenter);
        tabelle->addWidget(kopf, 0, spalte + 1);
        // m_namen and m_preise are indexed by the position p, not by the column.
        m_namen[p] = zeile(kNummern[spalte].first, name + QStringLiteral(", Mischgut"), this, true);
        m_preise[p] = zahlenfeld(kNummern[spalte].second, name + QStringLiteral(", Einheitspreis"), this);
        tabelle->addWidget(m_namen[p], 1, spalte + 1);
        tabelle->addWidget(m_preise[p], 2, spalte + 1);
        // The check reads the text through preisLesen for this position; the value is stored by
        // the editingFinished handler below.
        m_pruefung->beobachten(m_preise[p], [this, p](const std::string& eingabe) {
            return lesen(m_preise[p], eingabe,
                         [&](const std::string& t) { return m_assistent.einheitspreise.preisLesen(p, t); });
        });
        // After storing, anzeigen repaints everything from the assistant, including which prices
        // can be written and whether Weiter is enabled.
        connect(m_preise[p], &QLineEdit::editingFinished, this, [this, p] {
            m_assistent.einheitspreise.preisVerlassen(p, m_preise[p]->text().toStdString());
            anzeigen();
        });
    }
    tabelle->addWidget(new QLabel(QStringLiteral("Mischgut"), this), 1, 0);
    tabelle->addWidget(m_einheit, 2, 0);
    layout->addLayout(tabelle);
    for (const CWaehrung& w : m_waehrungen)
        m_waehrung->addItem(text(w.Waehrung), w.Waehrungs_ID);
    // activated fires only on a user choice, so setCurrentIndex in anzeigen does not write back.
    // The item data is narrowed to uint8_t.
    connect(m_waehrung, &QComboBox::activated, this, [this](int index) {
        m_assistent.einheitspreise.waehrungsId = static_cast<uint8_t>(m_waehrung->itemData(index).toInt());
        anzeigen();
    });
    auto* unten = new QHBoxLayout;
    unten->addWidget(beschriftung(QStringLiteral("Wäh&rung:"), m_waehrung, this));
    unten->addWidget(m_waehrung);
    unten->addStretch();
    layout->addLayout(unten);
    layout->addStretch();
    layout->addWidget(knopfleiste(false));
}

void CDialogAbzug1::anzeigen() {
    const EinheitspreisSeite& seite = m_assistent.einheitspreise;
    for (int p : kPreispositionen) {
        zeigen(m_namen[p], mischgutname(m_assistent.bauleistung(), p));
        zeigen(m_preise[p], seite.preis[p], seite.ablehnungen.text(p));
        beschreibbar(m_preise[p], seite.beschreibbar[p]);
        m_preise[p]->setEnabled(seite.beschreibbar[p]);
    }
    // A stored currency id that is not in the list gives -1, and the combo box then shows none;
    // the label still asks waehrungstext for it.
    const int index = m_waehrung->findData(seite.waehrungsId);
    m_waehrung->setCurrentIndex(index);
    m_einheit->setText(QStringLiteral("Einheitspreis [") + waehrungstext(m_waehrungen, seite.waehrungsId) +
                       QStringLiteral("]"));
    // There is no page before this one, so Zurück is always disabled here.
    zurueck->setEnabled(false);
    weiter->setEnabled(seite.weiterMoeglich());
}

void CDialogAbzug1::fokusUebernehmen() {
    // Only a focused price that can be written is taken over; a read-only one cannot have been
    // edited.
    for (int p : kPreispositionen)
        if (m_preise[p]->hasFocus() && !m_preise[p]->isReadOnly())
            m_assistent.einheitspreise.preisVerlassen(p, m_preise[p]->text().toStdString());
}

void CDialogAbzug1::abgelehntesZeigen() {
    // The focus goes to the first refused price, whose position is the pair's first element; with
    // no refusal, nothing moves.
    if (const auto erste = m_assistent.einheitspreise.ablehnungen.erste())
        fokussieren(m_preise[erste->first]);
}

// ---- page 2 ----

} // namespace tessarin
