/*
 * Lets the user change the database password. The dialog collects the old password and the new one
 * twice, passes them to kennwortAenderungPruefen, then to the run's changePassword, and finally
 * tries to keep the new password through the given store. verbindeKennwort registers the command.
 * While the default password is in use, it also adds a status-bar note whose link runs that same
 * command; the note is hidden once a change succeeds.
 */
#include "ui/CDialogKennwortAendern.h"

#include "app/KennwortAendernLogik.h"
#include "app/Kennwortspeicher.h"
#include "app/TessarinRun.h"
#include "ui/Benennung.h"
#include "ui/Commands.h"
#include "ui/OkAbbrechen.h"
#include "ui/ProgramInfo.h"
#include "ui/ViewHost.h"
#include "ui/WaitCursor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QStatusBar>

namespace tessarin {

CDialogKennwortAendern::CDialogKennwortAendern(ViewHost& frame, Kennwortspeicher* speicher)
    : QDialog(&frame.mainWindow()), m_frame(frame), m_speicher(speicher) {
    setObjectName(QStringLiteral("dialogKennwortAendern"));
    setWindowTitle(programTitle(QStringLiteral("Datenbank-Kennwort ändern")));
    // Each of the three fields hides its characters with password echo.
    auto verdeckt = [this](int id, const QString& name) {
        QLineEdit* edit = zeile(id, name, this);
        edit->setEchoMode(QLineEdit::Password);
        return edit;
    };
    m_bisher = verdeckt(2111, QStringLiteral("Bisheriges Kennwort"));
    m_neu = verdeckt(2112, QStringLiteral("Neues Kennwort"));
    m_wiederholt = verdeckt(2113, QStringLiteral("Neues Kennwort wiederholen"));

    auto* knoepfe = okAbbrechen(this);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("&Bisheriges Kennwort:"), m_bisher);
    layout->addRow(QStringLiteral("&Neues Kennwort:"), m_neu);
    layout->addRow(QStringLiteral("Neues Kennwort &wiederholen:"), m_wiederholt);
    layout->addRow(knoepfe);
}

// The steps run in order: check, change, remember. A failed check shows its message and keeps the
// dialog open. The change runs under a wait cursor that ends with the inner block, before any
// message appears.
void CDialogKennwortAendern::accept() {
    const std::string neu = m_neu->text().toStdString();
    TessarinRun& run = m_frame.run();
    if (std::optional<std::string> fehler = kennwortAenderungPruefen(run, m_bisher->text().toStdString(), neu,
                                                                     m_wiederholt->text().toStdString())) {
        m_frame.messenger().message(*fehler, Icon::Warning);
        return;
    }
    bool geaendert = false;
    {
        WaitCursor wait;
        geaendert = run.changePassword(neu);
    }
    if (!geaendert)
        return; // the run has said why; the dialog stays for another try or Cancel
    // When remembering fails, the change still stands, and the message says the password holds
    // only for this session.
    const bool gemerkt = kennwortMerken(m_speicher, neu);
    m_frame.messenger().message(gemerkt
                                    ? "Das Datenbank-Kennwort wurde geändert."
                                    : "Das Datenbank-Kennwort wurde geändert.\nEs ist nur bis zum Ende "
                                      "dieser Sitzung gespeichert und wird beim nächsten Start abgefragt.",
                                Icon::Information);
    QDialog::accept();
}

// hinweis stays null when the default password is not in use, and the handler checks for that
// before hiding it.
void verbindeKennwort(ViewHost& frame, Kennwortspeicher* speicher) {
    QLabel* hinweis = nullptr;
    if (frame.run().usesDefaultPassword()) {
        // Short, or the status bar would hold the main window wider than a small screen; the
        // reason goes into the tooltip.
        hinweis = new QLabel(QStringLiteral("Die Datenbank hat noch das voreingestellte Kennwort. "
                                            "<a href=\"kennwort\">Datenbank-Kennwort ändern…</a>"),
                             &frame.mainWindow());
        hinweis->setToolTip(
            QStringLiteral("Das voreingestellte Kennwort kennt jeder, der das Programm hat."));
        hinweis->setObjectName(QStringLiteral("statusKennwort"));
        hinweis->setAccessibleName(QStringLiteral("Hinweis zum Datenbank-Kennwort"));
        hinweis->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The link only runs the registered command, so link and menu share one handler.
        QObject::connect(hinweis, &QLabel::linkActivated, &frame.mainWindow(),
                         [&frame] { frame.runCommand(cmd::kKennwortAendern); });
        frame.mainWindow().statusBar()->addWidget(hinweis);
    }
    frame.setCommandHandler(cmd::kKennwortAendern, [&frame, speicher, hinweis] {
        CDialogKennwortAendern dialog(frame, speicher);
        // The note is hidden only after an accepted dialog when the run no longer reports the
        // default password.
        if (dialog.exec() == QDialog::Accepted && hinweis && !frame.run().usesDefaultPassword())
            hinweis->hide();
    });
}

} // namespace tessarin
