/*
 * Asks how to settle an import whose project name is already stored, and records the answer. Each
 * of the three buttons sets m_loesung and accepts: Umbenennen only after the nested
 * CDialogBMUmbenennen is accepted with an allowed name, Ersetzen only after ersetzenBestaetigt
 * agrees, and Abbrechen at once. Rejecting leaves m_loesung at Offen. The caller reads loesung(),
 * name() and fuerAlleWeiteren() once exec returns.
 */
#include "ui/CDialogBMVorhanden.h"

#include "ui/Benennung.h"
#include "ui/OkAbbrechen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessarin {

CDialogBMVorhanden::CDialogBMVorhanden(QWidget* parent, Messenger& messenger, std::string name,
                                       bool mehrereDateien)
    : QDialog(parent), m_messenger(messenger), m_name(std::move(name)) {
    setObjectName(QStringLiteral("CDialogBMVorhanden"));
    setWindowTitle(QStringLiteral("Namenskonflikt bei Import"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    for (const char* zeile : {"Eine vorhandene Baumaßnahme hat den gleichen Namen wie die Baumaßnahme, die "
                              "importiert werden soll.",
                              "Es gibt mehrere Möglichkeiten diesen Konflikt aufzulösen:",
                              "- Die zu importierende Baumaßnahme wird umbenannt.",
                              "- Die vorhandene Baumaßnahme wird durch die Import-Baumaßnahme ersetzt.",
                              " (VORSICHT: Die vorhandene Baumaßnahme wird dabei kompett gelöscht!)",
                              "- Der Import wird abgebrochen.", "Wie soll verfahren werden?"})
        layout->addWidget(new QLabel(QString::fromUtf8(zeile), this));
    // Umbenennen is the default button, so Enter chooses renaming.
    QPushButton* umbenennenKnopf = knopf(1092, QStringLiteral("Import &umbenennen"), this);
    QPushButton* ersetzenKnopf = knopf(1093, QStringLiteral("Baumaßnahme &ersetzen"), this);
    QPushButton* abbrechenKnopf = knopf(1094, QStringLiteral("Import &abbrechen"), this);
    umbenennenKnopf->setDefault(true);
    // The check box exists only in an import of several files; otherwise m_fuerAlle stays null and
    // fuerAlleWeiteren answers false.
    if (mehrereDateien) {
        m_fuerAlle = benannt(new QCheckBox(QStringLiteral("Für alle &weiteren Dateien so verfahren"), this),
                             1095, QStringLiteral("Für alle weiteren Dateien so verfahren"));
        layout->addWidget(m_fuerAlle);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* k : {umbenennenKnopf, ersetzenKnopf, abbrechenKnopf})
        knoepfe->addWidget(k);
    layout->addLayout(knoepfe);
    connect(umbenennenKnopf, &QPushButton::clicked, this, &CDialogBMVorhanden::umbenennen);
    connect(ersetzenKnopf, &QPushButton::clicked, this, &CDialogBMVorhanden::ersetzen);
    // Ending the import is an accepted result with its own value, unlike Escape or the close box,
    // which reject and leave the conflict Offen.
    connect(abbrechenKnopf, &QPushButton::clicked, this, [this] {
        m_loesung = Konfliktloesung::Abbrechen;
        accept();
    });
}

bool CDialogBMVorhanden::fuerAlleWeiteren() const {
    return m_fuerAlle && m_fuerAlle->isChecked();
}

void CDialogBMVorhanden::umbenennen() {
    // The rename dialog starts from the current name; if it is cancelled, this dialog stays open
    // and m_name and m_loesung keep their values.
    CDialogBMUmbenennen umbenennen(this, m_messenger, m_name);
    if (umbenennen.exec() != QDialog::Accepted)
        return; // the conflict stays open
    m_name = umbenennen.neuerName();
    m_loesung = Konfliktloesung::Umbenennen;
    accept();
}

void CDialogBMVorhanden::ersetzen() {
    // If the warning is not confirmed, the dialog stays open for another choice.
    if (!ersetzenBestaetigt(m_messenger))
        return;
    m_loesung = Konfliktloesung::Ersetzen;
    accept();
}

// Both fields start with the stored name; only m_neu can be edited, and neuerName reads it.
CDialogBMUmbenennen::CDialogBMUmbenennen(QWidget* parent, Messenger& messenger, const std::string& name)
    : QDialog(parent), m_messenger(messenger), m_vorhanden(name),
      m_neu(benannt(new QLineEdit(QString::fromStdString(name), this), 1211,
                    QStringLiteral("Name der zu importierenden Baumaßnahme"))) {
    setObjectName(QStringLiteral("CDialogBMUmbenennen"));
    setWindowTitle(QStringLiteral("Baumaßnahme umbenennen"));
    setAccessibleName(windowTitle());
    auto* vorhanden = benannt(new QLineEdit(QString::fromStdString(name), this), 1210,
                              QStringLiteral("Name der vorhandenen Baumaßnahme"));
    vorhanden->setReadOnly(true);
    // The new-name field is wide enough for about 50 average characters.
    m_neu->setMinimumWidth(m_neu->fontMetrics().averageCharWidth() * 50);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Name der vorhandenen Baumaßnahme"), this));
    layout->addWidget(vorhanden);
    auto* neuLabel = new QLabel(QStringLiteral("&Name der zu importierenden Baumaßnahme"), this);
    neuLabel->setBuddy(m_neu);
    layout->addWidget(neuLabel);
    layout->addWidget(m_neu);
    auto* knoepfe = okAbbrechen(this);
    layout->addWidget(knoepfe);
    // Focus and a full selection in the new-name field, so the first keystroke replaces the
    // proposed name.
    m_neu->setFocus();
    m_neu->selectAll();
}

std::string CDialogBMUmbenennen::neuerName() const {
    return m_neu->text().toStdString();
}

// OK closes the dialog only when neuerNameZulaessig accepts the new name against the stored one;
// otherwise the dialog stays open for a correction.
void CDialogBMUmbenennen::accept() {
    if (neuerNameZulaessig(m_messenger, m_vorhanden, neuerName()))
        QDialog::accept();
}

} // namespace tessarin
