#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace tessarin {

// Asks at start for the database password when the database does not open with the one the
// program has (none in the keyring, or no keyring). The typed characters are never shown.
class CDialogKennwort : public QDialog {
    Q_OBJECT
public:
    // `versuch` counts from 1; from the second try on the dialog says that the last one did not fit.
    CDialogKennwort(QWidget* parent, int versuch, int versuche);

    std::string kennwort() const;

    // Shows the dialog for one try: the password typed, nothing for Cancel.
    static std::optional<std::string> fragen(QWidget* parent, int versuch, int versuche);

private:
    QLabel* m_hinweis;
    QLineEdit* m_kennwort;
};

} // namespace tessarin
