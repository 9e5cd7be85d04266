/*
 * Builds the wizard page for the total areas. It has one field for the overall area and, for five
 * layer positions, a switch with its own area field. Each edit first goes into the assistant's
 * gesamtflaechen state: through the checker while the user types, and through the leave handlers
 * when editing ends. anzeigen then reads that state back into every control, so the state alone
 * decides texts, rejections, switch states and which fields are writable. fokusUebernehmen hands
 * over an edit still sitting in the focused field, and abgelehntesZeigen moves the focus to the
 * first rejected field.
 */
#include "evaluation_ui/CDialogAbzug2.h"

#include "evaluation_ui/Abzugsfelder.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tessarin {

using namespace abzugsfelder;

CDialogAbzug2::CDialogAbzug2(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger)
    : AbzugSeite(parent, assistent, messenger, 198,
                 QStringLiteral("Abzugsberechnung - Gesamtflächen (Mittelwerte)")),
      m_gesamt(zahlenfeld(1157, QStringLiteral("Gesamtfläche"), this)) {
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QGridLayout;
    oben->addWidget(beschriftung(QStringLiteral("&Gesamtfläche [m²]"), m_gesamt, this), 0, 0);
    oben->addWidget(m_gesamt, 0, 1);
    oben->addWidget(new QLabel(QStringLiteral("Die Gesamtfläche wird automatisch der\n"
                                              "Fläche Decke + TS zugeordnet."),
                               this),
                    0, 2);
    layout->addLayout(oben);
    // While the field is being edited, the checker passes the typed text through lesen to
    // flaecheLesen. The key kGesamt selects the overall area rather than a layer position.
    m_pruefung->beobachten(m_gesamt, [this](const std::string& eingabe) {
        return lesen(m_gesamt, eingabe, [&](const std::string& t) {
            return m_assistent.gesamtflaechen.flaecheLesen(GesamtflaechenSeite::kGesamt, t);
        });
    });
    // Leaving the field stores the text and then redraws the whole page, because the overall area
    // can change other fields and switches.
    connect(m_gesamt, &QLineEdit::editingFinished, this, [this] {
        m_assistent.gesamtflaechen.gesamtVerlassen(m_gesamt->text().toStdString());
        anzeigen();
    });

    auto* gruppe = new QGroupBox(QStringLiteral("Auswahl d. Schichten"), this);
    auto* tabelle = new QGridLayout(gruppe);
    auto* kopf = new QLabel(QStringLiteral("Gesamtfläche [m²]"), gruppe);
    tabelle->addWidget(kopf, 0, 1);
    struct Nummern {
        int position, schalter, flaeche;
    };
    // Ties each listed layer position to the numbers of its switch and its area field. Any
    // position not listed keeps null pointers in m_schalter and m_flaechen.
    constexpr Nummern kNummern[] = {{kPosTS1, 1172, 1152},
                                    {kPosTS2, 1205, 1249},
                                    {kPosBS, 1173, 1153},
                                    {kPosDS, 1174, 1154},
                                    {kPosDecke, 1176, 1155}};
    // Row 0 holds the column header, so the layer rows start at 1.
    int reihe = 1;
    for (const Nummern& n : kNummern) {
        const int p = n.position;
        const QString name = positionsname(p);
        m_schalter[p] = benannt(new QCheckBox(name, gruppe), n.schalter, name);
        m_flaechen[p] = zahlenfeld(n.flaeche, name + QStringLiteral(", Gesamtfläche"), gruppe);
        tabelle->addWidget(m_schalter[p], reihe, 0);
        tabelle->addWidget(m_flaechen[p], reihe++, 1);
        // p is captured by value, so each lambda keeps the position of its own row after the loop
        // has moved on.
        connect(m_schalter[p], &QCheckBox::clicked, this, [this, p](bool ein) {
            m_assistent.gesamtflaechen.schalten(p, ein);
            anzeigen();
        });
        m_pruefung->beobachten(m_flaechen[p], [this, p](const std::string& eingabe) {
            return lesen(m_flaechen[p], eingabe,
                         [&](const std::string& t) { return m_assistent.gesamtflaechen.flaecheLesen(p, t); });
        });
        connect(m_flaechen[p], &QLineEdit::editingFinished, this, [this, p] {
            m_assistent.gesamtflaechen.flaecheVerlassen(p, m_flaechen[p]->text().toStdString());
            anzeigen();
        });
    }
    layout->addWidget(gruppe);
    layout->addStretch();
    layout->addWidget(knopfleiste(false));
}

void CDialogAbzug2::anzeigen() {
    const GesamtflaechenSeite& seite = m_assistent.gesamtflaechen;
    zeigen(m_gesamt, seite.gesamt, seite.ablehnungen.text(GesamtflaechenSeite::kGesamt));
    m_gesamt->setEnabled(seite.gesamtBeschreibbar);
    for (int p : kSpaltenfolge) {
        // Skips the positions that were not listed in kNummern and so have no controls on this
        // page.
        if (!m_schalter[p])
            continue;
        m_schalter[p]->setEnabled(seite.schalter[p].aktivierbar);
        m_schalter[p]->setChecked(seite.schalter[p].ein);
        zeigen(m_flaechen[p], seite.flaeche[p], seite.ablehnungen.text(p));
        beschreibbar(m_flaechen[p], seite.flaecheBeschreibbar(p));
    }
    weiter->setEnabled(seite.weiterMoeglich());
}

void CDialogAbzug2::fokusUebernehmen() {
    GesamtflaechenSeite& seite = m_assistent.gesamtflaechen;
    if (m_gesamt->hasFocus())
        seite.gesamtVerlassen(m_gesamt->text().toStdString());
    // Only a writable field that has the focus is handed over. Its current text goes through the
    // same flaecheVerlassen path as a normal leave.
    for (int p : kSpaltenfolge)
        if (m_flaechen[p] && m_flaechen[p]->hasFocus() && !m_flaechen[p]->isReadOnly())
            seite.flaecheVerlassen(p, m_flaechen[p]->text().toStdString());
}

void CDialogAbzug2::abgelehntesZeigen() {
    // erste->first is a field key: kGesamt means the overall field, and any other key is the
    // position of a layer area field.
    if (const auto erste = m_assistent.gesamtflaechen.ablehnungen.erste())
        fokussieren(erste->first == GesamtflaechenSeite::kGesamt ? m_gesamt : m_flaechen[erste->first]);
}

} // namespace tessarin
