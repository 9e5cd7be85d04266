/*
 * Implements the backup and restore commands and the backup reminder in the status bar. The object
 * is parented to the main window, which therefore owns it. Its reminder label is a permanent
 * status-bar widget whose link runs the backup command. erinnerungZeigen() reads the backup state
 * afresh on each call and runs after construction, after a written backup and after a restore.
 * sichern() proposes a file, asks for it and writes the backup under a wait cursor. rueckspielen()
 * checks the chosen backup against the known passwords, asks the user, closes the run, puts the
 * backup in place and starts a new run. verbindeDatensicherung() creates the object and registers
 * both command handlers.
 */
#include "ui/Datensicherungsbefehle.h"

#include "app/DataDirectory.h"
#include "app/Kennwortspeicher.h"
#include "app/Rueckspielen.h"
#include "app/Sicherungsstand.h"
#include "app/TessarinRun.h"
#include "ui/CDialogKennwort.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/QtDialogbenennung.h"
#include "ui/ViewHost.h"
#include "ui/WaitCursor.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <cstdlib>
#include <ctime>

namespace tessarin {

namespace {

// Shared by the save and the open dialog; the first filter is the one selected at first.
const char* const kFilter = "Datensicherung (*.mdb);;Alle Dateien (*)";

// The passwords a backup is tried with before the user is asked: the one of this start's
// environment, the keyring's and the default, as a start tries them.
std::vector<std::string> bekannteKennwoerter(Kennwortspeicher* speicher) {
    // Duplicates are not removed, so the same password may appear twice. The default is always
    // appended last, so the list never comes back empty.
    std::vector<std::string> kennwoerter;
    if (const char* umgebung = std::getenv("TESSARIN_DB_PASSWORD"))
        kennwoerter.emplace_back(umgebung);
    // A null store, an unavailable keyring or an empty read adds nothing.
    if (speicher && speicher->verfuegbar())
        if (std::optional<std::string> gespeichert = speicher->lesen())
            kennwoerter.push_back(*gespeichert);
    kennwoerter.push_back(profile_keys::kDefaultPassword);
    return kennwoerter;
}

} // namespace

// Both this object and the label have the main window as parent, so they are destroyed with it.
Datensicherungsbefehle::Datensicherungsbefehle(ViewHost& frame, Kennwortspeicher* speicher)
    : QObject(&frame.mainWindow()), m_frame(frame), m_speicher(speicher),
      m_erinnerung(new QLabel(&frame.mainWindow())) {
    setObjectName(QStringLiteral("datensicherung"));
    m_erinnerung->setObjectName(QStringLiteral("sicherungserinnerung"));
    m_erinnerung->setAccessibleName(QStringLiteral("Erinnerung an die Datensicherung"));
    m_erinnerung->setTextFormat(Qt::RichText);
    // The link goes through runCommand rather than calling sichern() directly, so it takes the
    // same path as the menu command registered in verbindeDatensicherung().
    connect(m_erinnerung, &QLabel::linkActivated, this, [this] { m_frame.runCommand(cmd::kDatensicherung); });
    frame.mainWindow().statusBar()->addPermanentWidget(m_erinnerung);
    // Sets the label's first state right away, so a backup that is already due shows from the
    // start.
    erinnerungZeigen();
}

void Datensicherungsbefehle::erinnerungZeigen() {
    TessarinRun& run = m_frame.run();
    const Sicherungsstand stand(run.dataDir());
    const std::time_t jetzt = std::time(nullptr);
    // With no open run the reminder stays hidden, even when it is due.
    const bool faellig = run.isOpen() && stand.erinnerungFaellig(jetzt);
    m_erinnerung->setVisible(faellig);
    // The label renders rich text, so the reminder text is HTML-escaped and only the link is
    // markup. A hidden label keeps its old text, which does no harm.
    if (faellig)
        m_erinnerung->setText(QStringLiteral("%1. <a href=\"sichern\">Datensicherung…</a>")
                                  .arg(QString::fromStdString(stand.erinnerungText(jetzt)).toHtmlEscaped()));
}

std::unique_ptr<QFileDialog> Datensicherungsbefehle::sicherungsdialog(QWidget* parent,
                                                                      const std::string& vorschlag) {
    auto dialog = std::make_unique<QFileDialog>(parent, QStringLiteral("Datensicherung"));
    dialog->setObjectName(QStringLiteral("CFileDialogDatensicherung"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("mdb"));
    dialog->setNameFilter(QString::fromLatin1(kFilter));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Sichern"));
    // The backup asks about an existing file itself, with its own words.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(QString::fromStdString(vorschlag));
    qtDialogBenennen(*dialog);
    return dialog;
}

void Datensicherungsbefehle::sichern() {
    TessarinRun& run = m_frame.run();
    const Sicherungsstand stand(run.dataDir());
    // Proposes the last backup file. Without one, it proposes a file in the home directory named
    // with the current date as yyyy-MM-dd.
    std::string vorschlag = stand.letzteDatei();
    if (vorschlag.empty())
        vorschlag = QDir::home()
                        .filePath(QStringLiteral("Tessarin-Datensicherung-%1.mdb")
                                      .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))))
                        .toStdString();
    std::string ziel;
    // When the test hook is set it replaces the dialog; an empty answer counts as Cancel.
    if (sicherungsdateiWaehlen) {
        ziel = sicherungsdateiWaehlen(vorschlag);
    } else {
        std::unique_ptr<QFileDialog> dialog = sicherungsdialog(&m_frame.mainWindow(), vorschlag);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            ziel = dialog->selectedFiles().front().toStdString();
    }
    if (ziel.empty())
        return;
    std::optional<uint64_t> bytes;
    {
        WaitCursor warten;
        bytes = run.schreibeDatensicherung(ziel);
    }
    // On failure no message is shown here.
    if (!bytes)
        return;
    m_frame.messenger().message("Die Datensicherung wurde geschrieben und geprüft:\n" + ziel,
                                Icon::Information);
    // Writing changed the backup date, so the reminder is computed again, which can hide it.
    erinnerungZeigen();
}

void Datensicherungsbefehle::rueckspielen() {
    TessarinRun& run = m_frame.run();
    const std::string datei =
        rueckspieldateiWaehlen ? rueckspieldateiWaehlen()
                               : QFileDialog::getOpenFileName(&m_frame.mainWindow(),
                                                              QStringLiteral("Datensicherung zurückspielen"),
                                                              QDir::homePath(), QString::fromLatin1(kFilter))
                                     .toStdString();
    if (datei.empty())
        return;
    // Copied before close(), because the new run is started on this same directory.
    const std::string datenverzeichnis = run.dataDir();
    const std::vector<std::string> kennwoerter = bekannteKennwoerter(m_speicher);
    std::optional<Rueckspielplan> plan;
    {
        WaitCursor warten;
        // The callback asks for a password with the attempt number and the limit 3. A nullopt plan
        // means the backup was not accepted, and the messenger passed in reports why.
        plan = pruefeRueckspielen(
            datenverzeichnis, datei, kennwoerter,
            [this](int versuch) { return CDialogKennwort::fragen(&m_frame.mainWindow(), versuch, 3); },
            m_frame.messenger(), std::time(nullptr));
    }
    if (!plan)
        return;
    std::string frage = "Die Datensicherung\n" + plan->datei + "\nwird zur Datenbank von Tessarin.";
    // An empty behalten leaves out the sentence about the kept database.
    if (!plan->behalten.empty())
        frage += "\nDie bisherige Datenbank bleibt als\n" + plan->behalten + "\nerhalten.";
    frage += "\n\nSoll die Datensicherung zurückgespielt werden?";
    if (m_frame.messenger().ask(Question::RestoreBackup, frage, Buttons::YesNo, Icon::Question) !=
        Answer::Yes)
        return;
    // The run lets go of the directory (asking about unsaved changes), the backup takes the
    // master's place, and a new run starts on it; after a failure again on the former master.
    std::optional<std::string> alt;
    // Finds, before closing, which known password the current run uses. The last match wins, and
    // if none matches, alt stays empty. After a failed restore the former database is restarted
    // with alt.
    for (const std::string& kennwort : kennwoerter)
        if (run.isPassword(kennwort))
            alt = kennwort;
    // Cancelling at the unsaved-changes question stops here, before anything is replaced.
    if (run.close() == CloseResult::Cancelled)
        return;
    const bool erledigt = spieleZurueck(*plan, m_frame.messenger()) == Rueckspielergebnis::Erledigt;
    // After a successful restore the run starts with the backup's password; otherwise it starts
    // with the former one.
    const std::optional<std::string> kennwort = erledigt ? std::optional(plan->kennwort) : alt;
    // The password is stored only when the restore succeeded and the new run started.
    if (run.start(RunOptions{programDirectory(), datenverzeichnis, kennwort}) == StartResult::Started &&
        erledigt)
        kennwortMerken(m_speicher, plan->kennwort);
    // Whatever the outcome, the selection view is shown and reloaded, and the command states and
    // reminder are refreshed.
    m_frame.switchView(kViewAuswahl, QStringLiteral("Auswahl"));
    if (auto* auswahl = dynamic_cast<CViewAuswahl*>(m_frame.view(kViewAuswahl)))
        auswahl->neuLaden();
    m_frame.updateCommands();
    erinnerungZeigen();
}

void verbindeDatensicherung(ViewHost& frame, Kennwortspeicher* speicher) {
    // Deliberately not deleted here: the main window owns the object as its QObject parent, and
    // the handlers capture the raw pointer.
    auto* befehle = new Datensicherungsbefehle(frame, speicher);
    frame.setCommandHandler(cmd::kDatensicherung, [befehle] { befehle->sichern(); });
    frame.setCommandHandler(cmd::kRueckspielen, [befehle] { befehle->rueckspielen(); });
}

} // namespace tessarin
