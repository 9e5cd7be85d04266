/*
 * Connects the selection view's export and import commands to file dialogs and the exchange layer.
 * Austausch is a child of the main window, found again by its object name; it filters the window's
 * drag and drop events and keeps the last folder used in m_ordner. Choices come from the test
 * hooks when set, otherwise from the dialogs built by exportDialog and importDialog. One file goes
 * to edx::importExchangeFile with a decider that asks through dialogs, while several files or a
 * folder go to the collective import window. Work that opens dialogs from inside an event is
 * deferred through timers.
 */
#include "ui/Austausch.h"

#include "app/Gesamtexport.h"
#include "app/TessarinRun.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxImport.h"
#include "ui/AuswahlFormular.h"
#include "ui/Benennung.h"
#include "ui/CDialogBMVorhanden.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Importfortschritt.h"
#include "ui/Listenfeld.h"
#include "ui/QtDialogbenennung.h"
#include "ui/Sammelimportfenster.h"
#include "ui/ViewHost.h"
#include "ui/WaitCursor.h"
#include "ui/Zeilenumbruch.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

namespace tessarin {

namespace {

// The open dialog of the import with its preview panel: "Datei-Info" shows what the selected
// file holds, or that it is no exchange file. The preview changes only on that button.
class CFileDialogImport : public QFileDialog {
public:
    CFileDialogImport(QWidget* parent, const QString& ordner)
        : QFileDialog(parent, QStringLiteral("Baumaßnahme importieren"), ordner) {
        setObjectName(QStringLiteral("CFileDialogImport"));
        setOption(QFileDialog::DontUseNativeDialog); // the preview panel lives in Qt's own dialog
        setAcceptMode(QFileDialog::AcceptOpen);
        // Several files at once, or with "Ganzen Ordner importieren" every exchange file of the
        // folder shown.
        setFileMode(QFileDialog::ExistingFiles);
        setDefaultSuffix(QStringLiteral("edx"));
        setNameFilters({QStringLiteral("Importdatei (*.edx)"), QStringLiteral("Alle Dateien (*)")});
        setLabelText(QFileDialog::Accept, QStringLiteral("Importieren"));
        qtDialogBenennen(*this);

        auto* panel =
            benannt(new QGroupBox(QStringLiteral("Vorschau"), this), 1119, QStringLiteral("Vorschau"));
        auto* vorschau = benannt(new QPlainTextEdit(panel), 1209, QStringLiteral("Dateiinhalt"));
        vorschau->setReadOnly(true);
        vorschau->setMinimumWidth(vorschau->fontMetrics().averageCharWidth() * 40);
        QPushButton* info = knopf(1092, QStringLiteral("&Datei-Info"), panel);
        QPushButton* ganzerOrdner = knopf(1098, QStringLiteral("Ganzen &Ordner importieren"), panel);
        auto* spalte = new QVBoxLayout(panel);
        spalte->addWidget(vorschau);
        spalte->addWidget(info);
        spalte->addWidget(ganzerOrdner);
        // QDialog::accept is called directly, so QFileDialog's own accept, which acts on the typed
        // or selected name, is skipped and the shown folder is taken instead.
        connect(ganzerOrdner, &QPushButton::clicked, this, [this] {
            m_ordner = directory().absolutePath();
            QDialog::accept();
        });
        // The panel becomes an extra column right of Qt's grid, spanning all its rows; with any
        // other layout it is created but not placed.
        if (auto* raster = qobject_cast<QGridLayout*>(layout()))
            raster->addWidget(panel, 0, raster->columnCount(), raster->rowCount(), 1);
        connect(info, &QPushButton::clicked, this, [this, vorschau] {
            // Without a selection the preview keeps its text; with several files, only the first
            // is shown.
            const QStringList gewaehlt = selectedFiles();
            if (gewaehlt.isEmpty())
                return;
            CDatei datei(gewaehlt.front().toStdString());
            datei.read();
            vorschau->setPlainText(alsAnzeige(edx::importPreview(datei)));
        });
    }

    // The folder of "Ganzen Ordner importieren"; empty when files were chosen.
    const QString& gewaehlterOrdner() const { return m_ordner; }

private:
    // Only the folder button sets this, and it stays empty otherwise.
    QString m_ordner;
};

// Asks the user through the name-conflict dialog and, from there, the rename dialog.
class FensterEntscheider : public edx::NameConflictDecider {
public:
    FensterEntscheider(QWidget* parent, Messenger& messenger) : m_parent(parent), m_messenger(messenger) {}

    // Rename carries the new name from the dialog and Replace carries none. Cancel, or a dialog
    // closed without an answer, gives the default decision.
    edx::NameConflictDecision decide(const std::string& name) override {
        CDialogBMVorhanden dialog(m_parent, m_messenger, name);
        dialog.exec();
        switch (dialog.loesung()) {
        case Konfliktloesung::Umbenennen:
            return {edx::NameConflictDecision::Kind::Rename, dialog.name()};
        case Konfliktloesung::Ersetzen:
            return {edx::NameConflictDecision::Kind::Replace, {}};
        case Konfliktloesung::Abbrechen:
        case Konfliktloesung::Offen:
            break;
        }
        return {};
    }

private:
    QWidget* m_parent;
    Messenger& m_messenger;
};

// The file chosen in a dialog; empty when it was cancelled.
std::string gewaehlt(QFileDialog& dialog) {
    // Cancel and an empty selection both give an empty string; with several files, only the first
    // is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

// The files or the folder chosen in the import dialog; none when it was cancelled.
std::vector<std::string> gewaehlteDateien(QFileDialog& dialog) {
    std::vector<std::string> dateien;
    if (dialog.exec() != QDialog::Accepted)
        return dateien;
    // The folder button wins over any file selection and returns the folder as a single path,
    // which importieren then recognises as a directory.
    if (auto* import = dynamic_cast<CFileDialogImport*>(&dialog);
        import && !import->gewaehlterOrdner().isEmpty())
        return {import->gewaehlterOrdner().toStdString()};
    for (const QString& datei : dialog.selectedFiles())
        dateien.push_back(datei.toStdString());
    return dateien;
}

} // namespace

// The main window as parent makes Qt delete this object with the window; dialogs open in the home
// folder until a choice changes m_ordner.
Austausch::Austausch(ViewHost& frame)
    : QObject(&frame.mainWindow()), m_frame(frame), m_ordner(QDir::homePath()) {
    setObjectName(QStringLiteral("austausch"));
}

std::unique_ptr<QFileDialog> Austausch::exportDialog(QWidget* parent, const QString& ordner,
                                                     const std::string& vorschlag) {
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Baumaßnahme exportieren"), ordner);
    dialog->setObjectName(QStringLiteral("CFileDialogExport"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .edx appended.
    dialog->setDefaultSuffix(QStringLiteral("edx"));
    dialog->setNameFilters({QStringLiteral("Exportdatei (*.edx)"), QStringLiteral("Alle Dateien (*)")});
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Exportieren"));
    // The export asks about an existing file itself, with its own words.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(QString::fromStdString(vorschlag));
    qtDialogBenennen(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> Austausch::importDialog(QWidget* parent, const QString& ordner) {
    return std::make_unique<CFileDialogImport>(parent, ordner);
}

std::string Austausch::exportDatei(const std::string& vorschlag) {
    // A set hook replaces the dialog entirely.
    if (exportDateiWaehlen)
        return exportDateiWaehlen(vorschlag);
    // The dialog is a temporary and is destroyed once the choice is read.
    return gewaehlt(*exportDialog(&m_frame.mainWindow(), m_ordner, vorschlag));
}

std::vector<std::string> Austausch::importDateien() {
    if (importDateiWaehlen)
        return importDateiWaehlen();
    return gewaehlteDateien(*importDialog(&m_frame.mainWindow(), m_ordner));
}

void Austausch::dateiOeffnen(const std::string& pfad) {
    // A file handed over while the user answers a dialog waits for its end; the import dialog
    // runs outside of the handler that received it.
    constexpr int kWarteMs = 250;
    // With a modal dialog open, the call retries every 250 ms by scheduling itself again; with
    // none, it runs on the next pass of the event loop.
    QTimer::singleShot(QApplication::activeModalWidget() ? kWarteMs : 0, this, [this, pfad] {
        if (QApplication::activeModalWidget()) {
            dateiOeffnen(pfad);
            return;
        }
        // This switches through the main menu command; if the current view refuses to be left, the
        // view number stays different and the file is not opened.
        if (m_frame.activeViewNumber() != kViewAuswahl)
            m_frame.runCommand(cmd::kHauptmenue);
        // A view that cannot be left now has told the user why.
        auto* ansicht = dynamic_cast<CViewAuswahl*>(m_frame.view(kViewAuswahl));
        if (!ansicht || m_frame.activeViewNumber() != kViewAuswahl)
            return;
        const QFileInfo datei(QString::fromStdString(pfad));
        // The dialog opens in the file's folder with the file preselected, so the user confirms it
        // as if they had chosen it there.
        std::unique_ptr<QFileDialog> dialog = importDialog(&m_frame.mainWindow(), datei.absolutePath());
        dialog->selectFile(datei.fileName());
        const std::string gewaehlteDatei = gewaehlt(*dialog);
        // The list is reloaded only after a successful import.
        if (!gewaehlteDatei.empty() && importieren(gewaehlteDatei))
            ansicht->neuLaden();
    });
}

void Austausch::exportieren(int32_t baumassnahmeId) {
    CDb& db = m_frame.run().db();
    CBaumassnahme projekt;
    projekt.Baumassnahme_ID = baumassnahmeId;
    // No selected project (kNoId) or a project that cannot be read ends the export without a
    // message.
    if (baumassnahmeId == kNoId || !db.read(projekt))
        return;
    const std::string datei = exportDatei(edx::proposedFileName(projekt.Name));
    if (datei.empty())
        return;
    // The folder is remembered for the next dialog before the export runs.
    m_ordner = QFileInfo(QString::fromStdString(datei)).absolutePath();
    WaitCursor warten;
    edx::exportBaumassnahme(db, m_frame.messenger(), baumassnahmeId, datei);
}

void Austausch::alleExportieren() {
    // The hook or the folder dialog gives an empty string on Cancel.
    const std::string ordner =
        exportOrdnerWaehlen
            ? exportOrdnerWaehlen()
            : QFileDialog::getExistingDirectory(&m_frame.mainWindow(),
                                                QStringLiteral("Alle Baumaßnahmen exportieren"), m_ordner)
                  .toStdString();
    if (ordner.empty())
        return;
    m_ordner = QString::fromStdString(ordner);
    std::vector<Exportdatei> geschrieben;
    bool alle = false;
    {
        WaitCursor warten;
        alle = alleBaumassnahmenExportieren(m_frame.run().db(), m_frame.messenger(), ordner, geschrieben);
    }
    // The summary appears only when every project was written; otherwise nothing more is shown
    // here.
    if (alle)
        m_frame.messenger().message(QStringLiteral("%1 Baumaßnahmen wurden in den Ordner\n%2\nexportiert.")
                                        .arg(geschrieben.size())
                                        .arg(QString::fromStdString(ordner))
                                        .toStdString(),
                                    Icon::Information);
}

bool Austausch::importieren() {
    return importieren(importDateien());
}

bool Austausch::importieren(const std::vector<std::string>& pfade) {
    // An empty list means the dialog was cancelled.
    if (pfade.empty())
        return false;
    std::error_code fehler;
    // The error_code overload keeps a missing or unreadable path from throwing; such a path counts
    // as no directory and takes the single-file import.
    if (pfade.size() == 1 && !std::filesystem::is_directory(pfade.front(), fehler))
        return importieren(pfade.front());
    // For a folder this remembers its parent: "/home/a/Export" gives "/home/a".
    m_ordner = QFileInfo(QString::fromStdString(pfade.front())).absolutePath();
    const Sammelbilanz bilanz = sammelimportFenster(&m_frame.mainWindow(), m_frame.run().db(),
                                                    m_frame.messenger(), austauschdateien(pfade));
    // Any project imported, renamed or replaced counts; for example, two skipped and one renamed
    // give true.
    return bilanz.anzahl(Importergebnis::Importiert) + bilanz.anzahl(Importergebnis::Umbenannt) +
               bilanz.anzahl(Importergebnis::Ersetzt) >
           0;
}

bool Austausch::importieren(const std::string& pfad) {
    m_ordner = QFileInfo(QString::fromStdString(pfad)).absolutePath();
    CDatei datei(pfad);
    FensterEntscheider entscheider(&m_frame.mainWindow(), m_frame.messenger());
    // The progress window estimates its time from the file size and kEdxBytesProSekunde.
    Importfortschritt fortschritt(&m_frame.mainWindow(),
                                  QStringLiteral("Die Baumaßnahme wird importiert ..."),
                                  QFileInfo(QString::fromStdString(pfad)).size(), kEdxBytesProSekunde);
    datei.read(); // a file that cannot be read is refused by the import with its message
    // Only Imported counts as success; every other outcome returns false, so the view is not
    // reloaded.
    return edx::importExchangeFile(m_frame.run().db(), m_frame.messenger(), entscheider, datei).outcome ==
           edx::ImportOutcome::Imported;
}

namespace {

// The exchange files among dropped URLs.
std::vector<std::string> abgelegteAustauschdateien(const QMimeData* daten) {
    // Only local files ending in .edx in any case are kept: a.EDX is taken, while a.txt or a
    // remote URL is not.
    std::vector<std::string> dateien;
    if (!daten || !daten->hasUrls())
        return dateien;
    for (const QUrl& url : daten->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".edx"), Qt::CaseInsensitive))
            dateien.push_back(url.toLocalFile().toStdString());
    return dateien;
}

} // namespace

bool Austausch::eventFilter(QObject* watched, QEvent* event) {
    // Only drags on the main window while the selection view is active are handled; everything
    // else goes to the base filter.
    if (watched != &m_frame.mainWindow() || m_frame.activeViewNumber() != kViewAuswahl)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto* ziehen = static_cast<QDragEnterEvent*>(event);
        if (!abgelegteAustauschdateien(ziehen->mimeData()).empty())
            ziehen->acceptProposedAction();
        // The event is consumed even when the drag carries no exchange file; since it is not
        // accepted, the drop is refused.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* ablegen = static_cast<QDropEvent*>(event);
        const std::vector<std::string> dateien = abgelegteAustauschdateien(ablegen->mimeData());
        if (dateien.empty())
            return true;
        ablegen->acceptProposedAction();
        // The import shows dialogs; it runs once the drop has finished.
        QTimer::singleShot(0, this, [this, dateien] {
            if (importieren(dateien))
                if (auto* ansicht = dynamic_cast<CViewAuswahl*>(m_frame.view(kViewAuswahl)))
                    ansicht->neuLaden();
        });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void austauschdateiOeffnen(ViewHost& frame, const std::string& pfad) {
    // Without an Austausch, because the selection view was missing when the window was wired up,
    // the file is ignored.
    if (auto* austausch = frame.mainWindow().findChild<Austausch*>(QStringLiteral("austausch")))
        austausch->dateiOeffnen(pfad);
}

void verbindeAustausch(ViewHost& frame) {
    auto* ansicht = dynamic_cast<CViewAuswahl*>(frame.view(kViewAuswahl));
    // Without a selection view no Austausch is made, so drops and command-line files are then
    // ignored.
    if (!ansicht)
        return;
    auto* austausch = new Austausch(frame);
    frame.mainWindow().setAcceptDrops(true);
    frame.mainWindow().installEventFilter(austausch);
    ansicht->setAktion(cmd::kExportieren, [austausch, ansicht] {
        austausch->exportieren(ansicht->formular().projekte->gewaehlteId());
        return false; // the database is as it was
    });
    // The import returns its own result, so the view is reloaded only when a project was added or
    // replaced.
    ansicht->setAktion(cmd::kImportieren, [austausch] { return austausch->importieren(); });
    ansicht->setAktion(cmd::kAlleExportieren, [austausch] {
        austausch->alleExportieren();
        return false;
    });
}

} // namespace tessarin
