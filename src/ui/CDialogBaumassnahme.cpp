#include "ui/CDialogBaumassnahme.h"

#include "ui/Benennung.h"
#include "ui/OkAbbrechen.h"
#include "ui/Zeilenumbruch.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

namespace {

// The box's signals are blocked, so neither clearing it nor setting the index fires
// currentIndexChanged; callers show the party lines themselves afterwards. An index of -1 leaves
// nothing selected.
void fuellen(QComboBox& liste, const std::vector<Wahleintrag>& eintraege, int gewaehlt) {
    const QSignalBlocker still(&liste);
    liste.clear();
    for (const Wahleintrag& e : eintraege)
        liste.addItem(QString::fromStdString(e.text), e.id);
    liste.setCurrentIndex(gewaehlt);
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

CDialogBaumassnahme::CDialogBaumassnahme(QWidget* parent, Auswahlzustand& auswahl)
    : QDialog(parent), m_logik(auswahl), m_name(zeile(1155, QStringLiteral("Name der Baumaßnahme"), this)),
      m_auftragnehmer(benannt(new QComboBox(this), 1157, QStringLiteral("Auftragnehmer"))),
      m_an2(zeile(1176, QStringLiteral("Auftragnehmer, Zeile 2"), this, true)),
      m_an3(zeile(1177, QStringLiteral("Auftragnehmer, Zeile 3"), this, true)),
      m_auftraggeber(benannt(new QComboBox(this), 1206, QStringLiteral("Auftraggeber"))),
      m_ag2(zeile(1175, QStringLiteral("Auftraggeber, Zeile 2"), this, true)),
      m_ag3(zeile(1178, QStringLiteral("Auftraggeber, Zeile 3"), this, true)),
      m_bemerkungen(benannt(new QPlainTextEdit(this), 1017, QStringLiteral("Bemerkungen (intern)"))),
      m_kostenstelle(zeile(1173, QStringLiteral("Kostenstelle"), this)) {
    setObjectName(QStringLiteral("CDialogBaumassnahme"));
    // Return in the remarks starts a new line; Tab goes on to the next field.
    m_bemerkungen->setTabChangesFocus(true);
    m_bemerkungen->setMinimumHeight(m_bemerkungen->fontMetrics().lineSpacing() * 5);
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 50);

    auto* vorgaben = new QGroupBox(QStringLiteral("Vorgaben für Bauleistung"), this);
    auto* parteien = new QFormLayout(vorgaben);
    parteien->addRow(beschriftung(QStringLiteral("&Auftragnehmer:"), m_auftragnehmer, this), m_auftragnehmer);
    parteien->addRow(QString(), m_an2);
    parteien->addRow(QString(), m_an3);
    parteien->addRow(beschriftung(QStringLiteral("Auft&raggeber:"), m_auftraggeber, this), m_auftraggeber);
    parteien->addRow(QString(), m_ag2);
    parteien->addRow(QString(), m_ag3);

    auto* felder = new QFormLayout;
    felder->addRow(beschriftung(QStringLiteral("&Name der Baumaßnahme:"), m_name, this), m_name);
    auto* knoepfe = okAbbrechen(this);

    auto* unten = new QFormLayout;
    unten->addRow(beschriftung(QStringLiteral("&Bemerkungen (intern):"), m_bemerkungen, this), m_bemerkungen);
    unten->addRow(beschriftung(QStringLiteral("&Kostenstelle:"), m_kostenstelle, this), m_kostenstelle);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(vorgaben);
    layout->addLayout(unten);
    layout->addWidget(knoepfe);

    // Only index changes made outside fuellen reach the two display slots.
    connect(m_auftragnehmer, &QComboBox::currentIndexChanged, this, &CDialogBaumassnahme::zeigeAuftragnehmer);
    connect(m_auftraggeber, &QComboBox::currentIndexChanged, this, &CDialogBaumassnahme::zeigeAuftraggeber);
}

// Returns false when the logic cannot open the measure; the widgets then keep what they held
// before.
bool CDialogBaumassnahme::oeffnen(int32_t baumassnahmeId) {
    if (!m_logik.oeffnen(baumassnahmeId))
        return false;
    setWindowTitle(text(m_logik.titel()));
    setAccessibleName(windowTitle());
    m_name->setText(text(m_logik.name()));
    // Remarks pass through alsAnzeige for display, and accept() turns them back with
    // alsGespeichert.
    m_bemerkungen->setPlainText(alsAnzeige(m_logik.bemerkungen()));
    m_kostenstelle->setText(text(m_logik.kostenstelle()));
    fuellen(*m_auftragnehmer, m_logik.auftragnehmer(), m_logik.auftragnehmerIndex());
    fuellen(*m_auftraggeber, m_logik.auftraggeber(), m_logik.auftraggeberIndex());
    // fuellen blocked the signals, so the party lines are filled here by calling the slots
    // directly with the logic's indexes.
    zeigeAuftragnehmer(m_logik.auftragnehmerIndex());
    zeigeAuftraggeber(m_logik.auftraggeberIndex());
    return true;
}

// The logic takes the new index first, and its own index is read back. A negative index clears
// both lines instead of indexing the list.
void CDialogBaumassnahme::zeigeAuftragnehmer(int index) {
    m_logik.waehleAuftragnehmer(index);
    const int i = m_logik.auftragnehmerIndex();
    m_an2->setText(i < 0 ? QString() : text(m_logik.auftragnehmer()[i].zeile2));
    m_an3->setText(i < 0 ? QString() : text(m_logik.auftragnehmer()[i].zeile3));
}

void CDialogBaumassnahme::zeigeAuftraggeber(int index) {
    m_logik.waehleAuftraggeber(index);
    const int i = m_logik.auftraggeberIndex();
    m_ag2->setText(i < 0 ? QString() : text(m_logik.auftraggeber()[i].zeile2));
    m_ag3->setText(i < 0 ? QString() : text(m_logik.auftraggeber()[i].zeile3));
}

// All three fields are handed over on every OK. When ok() refuses, the dialog stays open, and the
// values are already set in the logic.
void CDialogBaumassnahme::accept() {
    m_logik.setName(m_name->text().toStdString());
    m_logik.setBemerkungen(alsGespeichert(m_bemerkungen->toPlainText()));
    m_logik.setKostenstelle(m_kostenstelle->text().toStdString());
    if (m_logik.ok())
        QDialog::accept();
}

} // namespace tessarin
