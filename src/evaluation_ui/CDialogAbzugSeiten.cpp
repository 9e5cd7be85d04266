// The page frame of the deduction wizard and its first two pages.
#include "evaluation_ui/CDialogAbzugSeiten.h"

#include "app/DbAbzugsablage.h"
#include "evaluation_ui/Abzugsfelder.h"
#include "ui/Benennung.h"
#include "ui/Feldpruefung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// Back has no number of its own in the page forms; it takes the one the wizard frames use.
constexpr int kZurueck = 12323;

using namespace abzugsfelder;

} // namespace

// Turns the UTF-8 name of a deduction position into a QString.
QString positionsname(int position) {
    return QString::fromUtf8(abzugspositionsname(position));
}

// Searches the list in order and returns the name of the first currency with this id. It returns
// an empty string when no entry matches or the list is empty.
QString waehrungstext(const std::vector<CWaehrung>& waehrungen, uint8_t id) {
    for (const CWaehrung& w : waehrungen)
        if (w.Waehrungs_ID == id)
            return text(w.Waehrung);
    return {};
}

// Every page shares one assistant object and its own field checker. The checker reports through
// the given messenger and is a child of the page.
AbzugSeite::AbzugSeite(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger, int dialogId,
                       const QString& titel)
    : QWidget(parent), m_assistent(assistent), m_pruefung(new Feldpruefung(messenger, this)), m_titel(titel) {
    // The object name is built from the dialog number, for example "seite198" on page 2.
    setObjectName(QStringLiteral("seite%1").arg(dialogId));
    setAccessibleName(titel);
}

// Drops whatever the field checker still holds for this page.
void AbzugSeite::meldungenVerwerfen() {
    m_pruefung->verwerfen();
}

// Builds the row of buttons at the foot of a page and stores them in the page members. Only the
// result page, with ergebnis true, gets Beenden instead of Weiter and a print preview button.
QWidget* AbzugSeite::knopfleiste(bool ergebnis) {
    auto* leiste = new QWidget(this);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addStretch();
    zurueck = knopf(kZurueck, QStringLiteral("&Zurück"), leiste);
    weiter = knopf(1, ergebnis ? QStringLiteral("&Beenden") : QStringLiteral("&Weiter"), leiste);
    if (ergebnis)
        vorschau = knopf(1092, QStringLiteral("&Druckvorschau"), leiste);
    abbrechen = knopf(2, QStringLiteral("Abbrechen"), leiste);
    // The loop skips null entries, so the bar holds only the buttons that were made.
    for (QPushButton* k : {zurueck, weiter, vorschau, abbrechen}) {
        if (!k)
            continue;
        // With autoDefault off, none of the buttons becomes the default button when it gets the
        // focus.
        k->setAutoDefault(false);
        layout->addWidget(k);
    }
    return leiste;
}

// ---- page 1 ----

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
    // Each pair holds the number of the read-only mix name field (first) and of the price field
    // (second) for one of the four price columns.
    constexpr std::array<std::pair<int, int>, 4> kNummern{
        {{1247, 1149}, {1246, 1152}, {1245, 1150}, {1244, 1151}}};
    for (int spalte = 0; spalte < 4; ++spalte) {
        // Columns follow kPreispositionen, but the fields are stored under the position p itself,
        // so anzeigen and the checks index by position.
        const int p = kPreispositionen[spalte];
        const QString name = positionsname(p);
        auto* kopf = new QLabel(name, this);
        kopf->setAlignment(Qt::AlignCenter);
        tabelle->addWidget(kopf, 0, spalte + 1);
        m_namen[p] = zeile(kNummern[spalte].first, name + QStringLiteral(", Mischgut"), this, true);
        m_preise[p] = zahlenfeld(kNummern[spalte].second, name + QStringLiteral(", Einheitspreis"), this);
        tabelle->addWidget(m_namen[p], 1, spalte + 1);
        tabelle->addWidget(m_preise[p], 2, spalte + 1);
        m_pruefung->beobachten(m_preise[p], [this, p](const std::string& eingabe) {
            return lesen(m_preise[p], eingabe,
                         [&](const std::string& t) { return m_assistent.einheitspreise.preisLesen(p, t); });
        });
        connect(m_preise[p], &QLineEdit::editingFinished, this, [this, p] {
            m_assistent.einheitspreise.preisVerlassen(p, m_preise[p]->text().toStdString());
            anzeigen();
        });
    }
    tabelle->addWidget(new QLabel(QStringLiteral("Mischgut"), this), 1, 0);
    tabelle->addWidget(m_einheit, 2, 0);
    layout->addLayout(tabelle);
    // Each item stores the currency id as its data. anzeigen and the activated handler then work
    // with ids, not with list indexes.
    for (const CWaehrung& w : m_waehrungen)
        m_waehrung->addItem(text(w.Waehrung), w.Waehrungs_ID);
    // activated fires only on a choice by the user. Setting the index in anzeigen therefore does
    // not call back into this handler.
    connect(m_waehrung, &QComboBox::activated, this, [this](int index) {
        m_assistent.einheitspreise.waehrungsId = static_cast<uint8_t>(m_waehrung->itemData(index).toInt());
        anzeigen();
    });
    auto* unten = new QHBoxLayout;
    unten->addWidget(beschriftung(QStringLiteral("&Währung:"), m_waehrung, this));
    unten->addWidget(m_waehrung);
    unten->addStretch();
    layout->addLayout(unten);
    layout->addStretch();
    layout->addWidget(knopfleiste(false));
}

// Rereads the mix names, prices, rejections, currency and button states from the assistant.
void CDialogAbzug1::anzeigen() {
    const EinheitspreisSeite& seite = m_assistent.einheitspreise;
    for (int p : kPreispositionen) {
        zeigen(m_namen[p], mischgutname(m_assistent.bauleistung(), p));
        zeigen(m_preise[p], seite.preis[p], seite.ablehnungen.text(p));
        beschreibbar(m_preise[p], seite.beschreibbar[p]);
        // A price that may not be written is made both read-only and disabled.
        m_preise[p]->setEnabled(seite.beschreibbar[p]);
    }
    // An id missing from the list gives index -1, and setCurrentIndex(-1) leaves the combo box
    // with no choice.
    const int index = m_waehrung->findData(seite.waehrungsId);
    m_waehrung->setCurrentIndex(index);
    m_einheit->setText(QStringLiteral("Einheitspreis [") + waehrungstext(m_waehrungen, seite.waehrungsId) +
                       QStringLiteral("]"));
    // Back stays disabled, because this is the first page.
    zurueck->setEnabled(false);
    weiter->setEnabled(seite.weiterMoeglich());
}

// Only a focused, writable price field is handed over to preisVerlassen.
void CDialogAbzug1::fokusUebernehmen() {
    for (int p : kPreispositionen)
        if (m_preise[p]->hasFocus() && !m_preise[p]->isReadOnly())
            m_assistent.einheitspreise.preisVerlassen(p, m_preise[p]->text().toStdString());
}

// The key of the first rejection is a price position and indexes m_preise directly.
void CDialogAbzug1::abgelehntesZeigen() {
    if (const auto erste = m_assistent.einheitspreise.ablehnungen.erste())
        fokussieren(m_preise[erste->first]);
}

// ---- page 2 ----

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
    m_pruefung->beobachten(m_gesamt, [this](const std::string& eingabe) {
        return lesen(m_gesamt, eingabe, [&](const std::string& t) {
            return m_assistent.gesamtflaechen.flaecheLesen(GesamtflaechenSeite::kGesamt, t);
        });
    });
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
    // The five listed layers get a switch and a field. m_schalter and m_flaechen stay null for
    // every other position.
    constexpr Nummern kNummern[] = {{kPosTS1, 1172, 1152},
                                    {kPosTS2, 1205, 1249},
                                    {kPosBS, 1173, 1153},
                                    {kPosDS, 1174, 1154},
                                    {kPosDecke, 1176, 1155}};
    // Row 0 holds the header, so the switches and area fields start at row 1.
    int reihe = 1;
    for (const Nummern& n : kNummern) {
        const int p = n.position;
        const QString name = positionsname(p);
        m_schalter[p] = benannt(new QCheckBox(name, gruppe), n.schalter, name);
        m_flaechen[p] = zahlenfeld(n.flaeche, name + QStringLiteral(", Gesamtfläche"), gruppe);
        tabelle->addWidget(m_schalter[p], reihe, 0);
        tabelle->addWidget(m_flaechen[p], reihe++, 1);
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
        // This check is needed because kSpaltenfolge also walks positions that have no controls on
        // this page.
        if (!m_schalter[p])
            continue;
        m_schalter[p]->setEnabled(seite.schalter[p].aktivierbar);
        m_schalter[p]->setChecked(seite.schalter[p].ein);
        zeigen(m_flaechen[p], seite.flaeche[p], seite.ablehnungen.text(p));
        beschreibbar(m_flaechen[p], seite.flaecheBeschreibbar(p));
    }
    // Weiter follows weiterMoeglich of the page state after each redraw.
    weiter->setEnabled(seite.weiterMoeglich());
}

void CDialogAbzug2::fokusUebernehmen() {
    GesamtflaechenSeite& seite = m_assistent.gesamtflaechen;
    // The overall field is handed over whenever it has the focus. The layer fields below also need
    // to be writable.
    if (m_gesamt->hasFocus())
        seite.gesamtVerlassen(m_gesamt->text().toStdString());
    for (int p : kSpaltenfolge)
        if (m_flaechen[p] && m_flaechen[p]->hasFocus() && !m_flaechen[p]->isReadOnly())
            seite.flaecheVerlassen(p, m_flaechen[p]->text().toStdString());
}

void CDialogAbzug2::abgelehntesZeigen() {
    // The key kGesamt stands for the overall field. Any other key is a layer position and indexes
    // m_flaechen.
    if (const auto erste = m_assistent.gesamtflaechen.ablehnungen.erste())
        fokussieren(erste->first == GesamtflaechenSeite::kGesamt ? m_gesamt : m_flaechen[erste->first]);
}

} // namespace tessarin
