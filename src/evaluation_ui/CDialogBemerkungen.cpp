/*
 * Lets the user pick a measuring point and edit its remark. A changed remark is written to the
 * database when its field is left, when another point is chosen, or on OK. Each combo box item
 * carries its evaluation row as the lfdNr text plus user data. The chosen row is kept in m_zeile
 * and in the caller's letzteZeile, so the next opening starts on the same point.
 */
#include "evaluation_ui/CDialogBemerkungen.h"

#include "evaluation/CAuswertung.h"
#include "ui/Benennung.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

CDialogBemerkungen::CDialogBemerkungen(QWidget* parent, CDb& db, CAuswertung& auswertung, int& letzteZeile)
    : QDialog(parent), m_db(db), m_auswertung(auswertung), m_letzteZeile(letzteZeile),
      m_punkte(bemerkungspunkte(auswertung)),
      m_punkt(benannt(new QComboBox(this), 1015, QStringLiteral("Messpunkt Nr."))),
      m_bemerkung(benannt(new QLineEdit(this), 1017, QStringLiteral("Bemerkungen"))) {
    setObjectName(QStringLiteral("CDialogBemerkungen"));
    setWindowTitle(QStringLiteral("Bemerkungen eingeben"));
    setAccessibleName(windowTitle());
    m_bemerkung->setMaxLength(50);
    m_bemerkung->setMinimumWidth(m_bemerkung->fontMetrics().averageCharWidth() * 50);
    // If the previous row is not among the points, index -1 leaves the box empty and the remark
    // field read-only.
    int gewaehlt = -1;
    for (size_t i = 0; i < m_punkte.size(); ++i) {
        m_punkt->addItem(QString::fromStdString(m_punkte[i].lfdNr), m_punkte[i].zeile);
        if (m_punkte[i].zeile == letzteZeile)
            gewaehlt = static_cast<int>(i);
    }
    // This runs before currentIndexChanged is connected, so the first selection stores nothing;
    // punktGewaehlt is called by hand instead.
    m_punkt->setCurrentIndex(gewaehlt);
    punktGewaehlt(gewaehlt);

    auto* felder = new QFormLayout;
    auto* punktText = new QLabel(QStringLiteral("&Messpunkt Nr.:"), this);
    punktText->setBuddy(m_punkt);
    auto* bemerkungText = new QLabel(QStringLiteral("&Bemerkungen:"), this);
    bemerkungText->setBuddy(m_bemerkung);
    felder->addRow(punktText, m_punkt);
    felder->addRow(bemerkungText, m_bemerkung);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("c1"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);

    // The old point's remark is stored first, while m_zeile still names the old row, and only then
    // is the new point loaded.
    connect(m_punkt, &QComboBox::currentIndexChanged, this, [this](int index) {
        bemerkungUebernehmen();
        punktGewaehlt(index);
    });
    connect(m_bemerkung, &QLineEdit::editingFinished, this, &CDialogBemerkungen::bemerkungUebernehmen);
}

void CDialogBemerkungen::punktGewaehlt(int index) {
    // -1 means no point is chosen. Only a real row updates the caller's letzteZeile, so an empty
    // selection keeps the previous one.
    m_zeile = index < 0 ? -1 : m_punkte[index].zeile;
    if (m_zeile >= 0)
        m_letzteZeile = m_zeile;
    m_bemerkung->setText(m_zeile < 0 ? QString()
                                     : QString::fromStdString(m_auswertung.zeilen()[m_zeile].Bemerkung));
    m_bemerkung->setReadOnly(m_zeile < 0);
}

void CDialogBemerkungen::bemerkungUebernehmen() {
    if (m_zeile < 0)
        return;
    const std::string text = m_bemerkung->text().toStdString();
    // Writes only when the text differs from the stored remark, so leaving an unchanged field does
    // not touch the database.
    if (text != m_auswertung.zeilen()[m_zeile].Bemerkung)
        bemerkungSpeichern(m_db, m_auswertung, m_zeile, text);
}

void CDialogBemerkungen::accept() {
    // Stores the remark still being edited, since OK can be pressed without leaving the field.
    bemerkungUebernehmen();
    QDialog::accept();
}

} // namespace tessarin
