/*
 * Builds a modal password prompt whose message depends on the number of the try, and hands back
 * the typed text only when the user confirms with OK.
 */
#include "ui/CDialogKennwort.h"

#include "ui/Benennung.h"
#include "ui/OkAbbrechen.h"
#include "ui/ProgramInfo.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace tessarin {

CDialogKennwort::CDialogKennwort(QWidget* parent, int versuch, int versuche) : QDialog(parent) {
    setObjectName(QStringLiteral("dialogKennwort"));
    setWindowTitle(programTitle(QStringLiteral("Datenbank-Kennwort")));
    // A try of 1 or less gets the plain notice. From the second try on, the tries left are counted
    // including this one: try 2 of 3 shows "Noch 2 von 3".
    const QString frage = versuch <= 1
                              ? QStringLiteral("Die Datenbank ist mit einem eigenen Kennwort verschlüsselt.")
                              : QStringLiteral("Das Kennwort passt nicht zur Datenbank. Noch %1 von %2 "
                                               "Versuchen.")
                                    .arg(versuche - versuch + 1)
                                    .arg(versuche);
    m_hinweis = benannt(new QLabel(frage, this), 2100, frage);
    auto* beschriftung = new QLabel(QStringLiteral("&Kennwort:"), this);
    m_kennwort = zeile(2101, QStringLiteral("Kennwort"), this);
    m_kennwort->setEchoMode(QLineEdit::Password);
    beschriftung->setBuddy(m_kennwort);

    auto* knoepfe = okAbbrechen(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hinweis);
    layout->addWidget(beschriftung);
    layout->addWidget(m_kennwort);
    layout->addWidget(knoepfe);
    // The focus starts in the password field so the user can type at once.
    m_kennwort->setFocus();
}

std::string CDialogKennwort::kennwort() const {
    return m_kennwort->text().toStdString();
}

// Cancel gives nullopt, so a confirmed empty password stays apart from no answer.
std::optional<std::string> CDialogKennwort::fragen(QWidget* parent, int versuch, int versuche) {
    CDialogKennwort dialog(parent, versuch, versuche);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.kennwort();
}

} // namespace tessarin
