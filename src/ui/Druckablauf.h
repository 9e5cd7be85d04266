#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace tessarin {

class Messenger;
class Vorschau;
struct Berichtsauftrag;

// How a print preview ended.
enum class Vorschauende {
    Geschlossen, // closed without printing
    Gedruckt,    // printed from the preview's own print button
    Fehler,      // the job has no page
};

// Printing of report jobs from the windows: the print dialog and saving as PDF draw a job's pages
// with the one page loop of the reports, showing their progress with "Abbrechen"; the preview
// lays the pages out for the printer and shows them as it goes. The printer and its set-up are
// kept for the whole run, so the set-up chosen once applies to every later job.
class Druckablauf : public QObject {
    Q_OBJECT
public:
    Druckablauf(QWidget* parent, Messenger& messenger);
    ~Druckablauf() override;

    // The print dialog with the job's page range, then the pages. False when cancelled, stopped
    // or failed; a job stopped with "Abbrechen" is taken back from the printer where Qt can, and
    // one printed to a file leaves no file.
    bool drucken(const Berichtsauftrag& auftrag);
    // The job page by page in a preview window, which can print it and save it as PDF. Its print
    // button (objectName "vorschauDrucken") closes it and prints through drucken().
    Vorschauende vorschau(const Berichtsauftrag& auftrag);
    // Asks for a file name and writes the job as a PDF file. False when cancelled, stopped or
    // failed; a stopped one leaves the file that was there before as it was.
    bool alsPdf(const Berichtsauftrag& auftrag);
    // Printer, paper and margins for the jobs to come.
    void druckerEinrichten();
    // What the commands "Drucken...", "Seitenansicht" and "Als PDF speichern..." of every view do
    // with the view's job.
    void nachBefehl(int befehl, const Berichtsauftrag& auftrag);

    bool vorschauOffen() const { return m_vorschau != nullptr; }
    // Closes an open preview as if its window were closed.
    void vorschauSchliessen();

    QPrinter& drucker() { return *m_drucker; }

    // The file dialog of "Als PDF speichern", with the name it proposes.
    static std::unique_ptr<QFileDialog> pdfDialog(QWidget* parent, const std::string& vorschlag);
    // The print dialog for a printout of `seiten` pages.
    static std::unique_ptr<QPrintDialog> druckDialog(QPrinter& drucker, QWidget* parent, int seiten);

    // Test hooks: what the file dialog and the print dialog would answer. Unset, the dialogs ask.
    std::function<std::string(const std::string& vorschlag)> pdfDateiWaehlen;
    std::function<bool(QPrinter&, int seiten)> druckdialog;
    // Called with the preview window once it has painted its first page.
    std::function<void(Vorschau&)> vorschauGezeigt;

private:
    // Draws the job on a printer in the state the dialogs left it; false when that failed.
    bool seitenAusgeben(const Berichtsauftrag& auftrag, QPrinter& drucker);
    std::string pdfVorschlag(const Berichtsauftrag& auftrag) const;
    // The window in front, which a dialog of the print run belongs to.
    QWidget* vorne() const;

    QWidget* m_parent;
    Messenger& m_messenger;
    std::unique_ptr<QPrinter> m_drucker;
    Vorschau* m_vorschau = nullptr;
    std::string m_pdfOrdner;
};

} // namespace tessarin
