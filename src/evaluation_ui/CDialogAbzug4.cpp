// Page 4 of the deduction wizard: the result.
#include "evaluation_ui/CDialogAbzug4.h"

#include "ui/Benennung.h"
#include "ui/Zahlanzeige.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// One result row: its label, the longer name used for the fields' accessible names, and the field
// numbers for each column.
struct Reihe {
    const char* name;
    const char* vorgelesen;
    std::array<int, kAbzugspositionen> nummern; // in the order of kSpaltenfolge
};
// The order of these rows must match the order of the texte array in anzeigen. Row r is filled
// from texte[r].
constexpr std::array<Reihe, 5> kReihen{{
    {"Angebots-EP (AEP)", "Angebots-Einheitspreis", {1183, 1204, 1188, 1190, 1195, 1196}},
    {"Abrechnungs-EP (EP)", "Abrechnungs-Einheitspreis", {1197, 1205, 1198, 1199, 1200, 1201}},
    {"1. Abzug Einzelwerte", "Abzug Einzelwerte", {1173, 1206, 1174, 1175, 1176, 1177}},
    {"2. Abzug Mittelwert", "Abzug Mittelwert", {1178, 1209, 1179, 1180, 1181, 1182}},
    {"3. Maximum (1. oder 2.)", "Maximum", {1184, 1210, 1185, 1186, 1187, 1189}},
}};
// Six currency labels: one for each of the five value rows and one for the sum row in grid row 6.
constexpr std::array<int, 6> kEinheiten{1207, 1208, 1191, 1192, 1193, 1194};

} // namespace

CDialogAbzug4::CDialogAbzug4(QWidget* parent, Abzugsassistent& assistent, Messenger& messenger,
                             std::vector<CWaehrung> waehrungen)
    : AbzugSeite(parent, assistent, messenger, 200, QStringLiteral("Abzugsberechnung - Ergebnis")),
      m_waehrungen(std::move(waehrungen)),
      m_summe(zeile(1156, QStringLiteral("Summe des Abzugs"), this, true)),
      m_berechnen(benannt(new QRadioButton(QStringLiteral("(Abr.Dicke / Solldicke) * summierter AEP"), this),
                          1202, QStringLiteral("(Abr.Dicke / Solldicke) * summierter AEP"))),
      m_summiert(benannt(new QRadioButton(QStringLiteral("summierte EP der Einzelschichten"), this), 1203,
                         QStringLiteral("summierte EP der Einzelschichten"))) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Die Berechnung führte\nzu folgenden Ergebnissen:"), this));
    auto* tabelle = new QGridLayout;
    // Grid row 0 holds the position headers. Column 0 holds the row labels. Positions take columns
    // 1 to kAbzugspositionen.
    for (int spalte = 0; spalte < kAbzugspositionen; ++spalte) {
        auto* kopf = new QLabel(positionsname(kSpaltenfolge[spalte]), this);
        kopf->setAlignment(Qt::AlignCenter);
        tabelle->addWidget(kopf, 0, spalte + 1);
    }
    for (int r = 0; r < static_cast<int>(kReihen.size()); ++r) {
        tabelle->addWidget(new QLabel(QString::fromUtf8(kReihen[r].name), this), r + 1, 0);
        for (int spalte = 0; spalte < kAbzugspositionen; ++spalte) {
            const int p = kSpaltenfolge[spalte];
            QLineEdit* feld =
                zeile(kReihen[r].nummern[spalte],
                      positionsname(p) + QStringLiteral(", ") + QString::fromUtf8(kReihen[r].vorgelesen),
                      this, true);
            feld->setAlignment(Qt::AlignRight);
            // Every value field is at least ten average characters wide.
            feld->setMinimumWidth(feld->fontMetrics().averageCharWidth() * 10);
            // The field is stored under its position p, while the grid column follows
            // kSpaltenfolge. anzeigen can therefore loop over positions.
            m_werte[r][p] = feld;
            tabelle->addWidget(feld, r + 1, spalte + 1);
        }
    }
    tabelle->addWidget(new QLabel(QStringLiteral("4. Summe (aus 3.)"), this), 6, 0);
    m_summe->setAlignment(Qt::AlignRight);
    // The sum has one field only, placed under the last position column.
    tabelle->addWidget(m_summe, 6, kAbzugspositionen);
    // Labels for rows 1 to 6, to the right of the last position column.
    for (int r = 0; r < 6; ++r) {
        m_einheiten[r] = benannt(new QLabel(this), kEinheiten[r], QStringLiteral("Währung"));
        tabelle->addWidget(m_einheiten[r], r + 1, kAbzugspositionen + 1);
    }
    layout->addLayout(tabelle);

    auto* gruppe = new QGroupBox(QStringLiteral("Berechnung des EP für Schichtenpakete"), this);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(m_berechnen);
    gruppenLayout->addWidget(m_summiert);
    auto* knoepfe = new QButtonGroup(this);
    knoepfe->addButton(m_berechnen);
    knoepfe->addButton(m_summiert);
    // The choice goes to the assistant's epWaehlen, with true for computing from thickness and
    // false for summed EPs. Then the page rereads the results, so the values shown follow the
    // choice.
    connect(m_berechnen, &QRadioButton::clicked, this, [this] {
        m_assistent.epWaehlen(true);
        anzeigen();
    });
    connect(m_summiert, &QRadioButton::clicked, this, [this] {
        m_assistent.epWaehlen(false);
        anzeigen();
    });
    layout->addWidget(gruppe);
    layout->addStretch();
    layout->addWidget(knopfleiste(true));
}

// Rereads every shown value from the assistant's current run. Nothing on this page is edited
// except the EP choice.
void CDialogAbzug4::anzeigen() {
    Abzugsdurchlauf& d = m_assistent.durchlauf();
    const CEinheitsPreise& preise = d.preise();
    const Abzugsrechnung& rechnung = d.rechnung();
    for (int p : kSpaltenfolge) {
        // Each entry points at one result text for position p, in the row order of kReihen.
        const std::string* texte[] = {&preise.aep(p), &preise.ep(p), &rechnung.einzelabzug(p),
                                      &rechnung.mittelabzug(p), &rechnung.maximum(p)};
        for (int r = 0; r < static_cast<int>(kReihen.size()); ++r)
            m_werte[r][p]->setText(zahlText(*texte[r]));
    }
    m_summe->setText(zahlText(rechnung.gesamtabzug()));
    // If the currency id is not in the list, waehrungstext gives an empty string and the label
    // reads "[]".
    const QString einheit = QStringLiteral("[") +
                            waehrungstext(m_waehrungen, m_assistent.abzug().Waehrungs_ID) +
                            QStringLiteral("]");
    for (QLabel* label : m_einheiten)
        label->setText(einheit);
    m_berechnen->setChecked(m_assistent.abzug().EP_berechnen);
    m_summiert->setChecked(!m_assistent.abzug().EP_berechnen);
    // Both options are enabled or disabled together, according to ergebnis.wahlMoeglich. The
    // checked one still shows the stored choice.
    m_berechnen->setEnabled(m_assistent.ergebnis.wahlMoeglich);
    m_summiert->setEnabled(m_assistent.ergebnis.wahlMoeglich);
}

} // namespace tessarin
