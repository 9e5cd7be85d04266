#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;

namespace tessarin {

class ViewHost;

// Export and import of a project as an exchange file, from the selection view's menu: the file
// dialogs, the name-conflict dialogs and the wait cursor around the exchange layer's work.
class Austausch : public QObject {
    Q_OBJECT
public:
    explicit Austausch(ViewHost& frame);

    // Writes the project to the file the user chooses.
    void exportieren(int32_t baumassnahmeId);
    // Writes every project to an exchange file of its own in the folder the user chooses.
    void alleExportieren();
    // Imports the project of the file the user chooses, or of several files or a whole folder;
    // true when one was imported.
    bool importieren();
    // Imports the project of this file, as one dropped on the main window.
    bool importieren(const std::string& pfad);
    // One file as above; several files or a folder in one run with its progress and summary.
    bool importieren(const std::vector<std::string>& pfade);
    // A file given to the program on its command line: once no other dialog is open, the import
    // dialog opens on it in the selection view, and "Importieren" imports it as if it had been
    // chosen there.
    void dateiOeffnen(const std::string& pfad);

    // The two file dialogs, with the folder they open in.
    static std::unique_ptr<QFileDialog> exportDialog(QWidget* parent, const QString& ordner,
                                                     const std::string& vorschlag);
    static std::unique_ptr<QFileDialog> importDialog(QWidget* parent, const QString& ordner);

    // Test hooks: the file the save dialog and the files or folder the open dialog would give;
    // empty for Cancel. Unset, the dialogs ask.
    std::function<std::string(const std::string& vorschlag)> exportDateiWaehlen;
    std::function<std::vector<std::string>()> importDateiWaehlen;
    // ... and the folder of "Alle Baumaßnahmen exportieren".
    std::function<std::string()> exportOrdnerWaehlen;

protected:
    // An exchange file dropped on the main window is imported.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string exportDatei(const std::string& vorschlag);
    std::vector<std::string> importDateien();

    ViewHost& m_frame;
    QString m_ordner;
};

// Gives the selection view its export and import commands.
void verbindeAustausch(ViewHost& frame);

// Austausch::dateiOeffnen of the main window.
void austauschdateiOeffnen(ViewHost& frame, const std::string& pfad);

} // namespace tessarin
