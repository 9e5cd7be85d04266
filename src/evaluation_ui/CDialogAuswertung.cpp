/*
 * A small dialog asks for the place and the date of the evaluation. The constructor fills both
 * fields from the values passed in. After OK the caller reads them back through ort and datum,
 * which return whatever the fields hold at that moment.
 */
#include "evaluation_ui/CDialogAuswertung.h"

#include "evaluation_ui/Datumsfeld.h"
#include "ui/Benennung.h"
#include "ui/OkAbbrechen.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

CDialogAuswertung::CDialogAuswertung(QWidget* parent, const std::string& ort, int32_t datum)
    : QDialog(parent), m_ort(benannt(new QLineEdit(this), 1091, QStringLiteral("Ort"))),
      m_datum(datumsfeld(1098, QStringLiteral("Datum"), this)) {
    setObjectName(QStringLiteral("CDialogAuswertung"));
    setWindowTitle(QStringLiteral("Dialog"));
    setAccessibleName(QStringLiteral("Ort und Datum"));
    m_ort->setText(QString::fromStdString(ort));
    // Wide enough for about 40 average characters.
    m_ort->setMinimumWidth(m_ort->fontMetrics().averageCharWidth() * 40);
    datumZeigen(*m_datum, datum);

    auto* felder = new QFormLayout;
    auto* ortText = new QLabel(QStringLiteral("&Ort"), this);
    ortText->setBuddy(m_ort);
    auto* datumText = new QLabel(QStringLiteral("&Datum"), this);
    datumText->setBuddy(m_datum);
    felder->addRow(ortText, m_ort);
    felder->addRow(datumText, m_datum);
    auto* knoepfe = okAbbrechen(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);
}

std::string CDialogAuswertung::ort() const {
    return m_ort->text().toStdString();
}

// Converts the date field's selection back into the same int32_t form the constructor took.
int32_t CDialogAuswertung::datum() const {
    return gewaehltesDatum(*m_datum);
}

} // namespace tessarin
