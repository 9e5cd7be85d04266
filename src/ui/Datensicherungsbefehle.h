#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class QLabel;
class QWidget;

namespace tessarin {

class Kennwortspeicher;
class ViewHost;

// "Datensicherung…" and "Datensicherung zurückspielen…" of the file menu, and the reminder in the
// status bar while the last backup is older than the days set in the defaults.
class Datensicherungsbefehle : public QObject {
    Q_OBJECT
public:
    Datensicherungsbefehle(ViewHost& frame, Kennwortspeicher* speicher);

    // Writes the saved state to the file the user chooses.
    void sichern();
    // Checks the backup the user chooses, asks, and starts the run anew on it.
    void rueckspielen();
    // Shows or hides the reminder as the backup's date and the setting say now.
    void erinnerungZeigen();

    // The save dialog of "Datensicherung…" on the proposed file.
    static std::unique_ptr<QFileDialog> sicherungsdialog(QWidget* parent, const std::string& vorschlag);

    // Test hooks: the file the save and the open dialog would give; empty for Cancel. Unset, the
    // dialogs ask.
    std::function<std::string(const std::string& vorschlag)> sicherungsdateiWaehlen;
    std::function<std::string()> rueckspieldateiWaehlen;

private:
    ViewHost& m_frame;
    Kennwortspeicher* m_speicher;
    QLabel* m_erinnerung;
};

// Gives the main window the two commands and the reminder.
void verbindeDatensicherung(ViewHost& frame, Kennwortspeicher* speicher);

} // namespace tessarin
