#pragma once

#include <QDialog>

class QLineEdit;

namespace tessarin {

class ViewHost;
class Kennwortspeicher;

// "Datenbank-Kennwort ändern…": the password so far and the new one twice, none of them shown.
// OK re-encrypts the databases of the data directory (TessarinRun::changePassword) and keeps the
// new password in the keyring; the dialog stays open while a check says no.
class CDialogKennwortAendern : public QDialog {
    Q_OBJECT
public:
    CDialogKennwortAendern(ViewHost& frame, Kennwortspeicher* speicher);

    void accept() override;

private:
    ViewHost& m_frame;
    Kennwortspeicher* m_speicher;
    QLineEdit* m_bisher;
    QLineEdit* m_neu;
    QLineEdit* m_wiederholt;
};

// Gives the main window the command "Datenbank-Kennwort ändern…" and, while the database still
// has the default password, the note about it in the status bar with a link to that command.
void verbindeKennwort(ViewHost& frame, Kennwortspeicher* speicher);

} // namespace tessarin
