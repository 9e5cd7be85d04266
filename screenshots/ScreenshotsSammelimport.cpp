/*
 * Builds a folder of three copies of the sample export plus one file that is no export, and points
 * the import's file choice at that folder. The import command then runs inside two nested modal
 * waits: the inner one takes the first name conflict, and the outer one takes the summary. A
 * separate step photographs the backup file dialog with a suggested file in the home directory.
 */
#include "Screenshots.h"
#include "app/TessarinRun.h"
#include "ui/Austausch.h"
#include "ui/CMainFrame.h"
#include "ui/Commands.h"
#include "ui/Datensicherungsbefehle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace tessarin {

void Screenshots::captureSammelimport(CMainFrame& frame) {
    // Three copies of the sample project, whose name is taken already, and a file that is none.
    QTemporaryDir ablage;
    const QString beispiel = QStringLiteral(TESSARIN_EXAMPLES_DIR "/B_27_Ortsdurchfahrt_Sued.edx");
    // All three copies share the project's name, which already exists in the database, so each one
    // conflicts.
    for (const char* name : {"Los_2019.edx", "Los_2020.edx", "Los_2021.edx"})
        QFile::copy(beispiel, QDir(ablage.path()).filePath(QString::fromLatin1(name)));
    QFile notiz(QDir(ablage.path()).filePath(QStringLiteral("Notizen.edx")));
    if (notiz.open(QIODevice::WriteOnly))
        notiz.write("keine Exportdatei\r\n");
    notiz.close();

    auto* austausch = frame.findChild<Austausch*>(QStringLiteral("austausch"));
    if (!austausch)
        return;
    const std::string ordner = ablage.path().toStdString();
    // The replaced chooser returns the folder without opening a dialog; it is reset at the end of
    // the step.
    austausch->importDateiWaehlen = [ordner] { return std::vector<std::string>{ordner}; };
    // The first conflict with the progress window behind it, skipped for every further file, and
    // the summary.
    const auto konflikt = [this, &frame](QDialog& dialog) {
        if (auto* fortschritt = frame.findChild<QProgressDialog*>(QStringLiteral("sammelimportFortschritt")))
            save(*fortschritt, QStringLiteral("import_fortschritt.png"));
        // Ticking the box, as the comment above says, makes the further files skip without asking,
        // so only one conflict dialog has to be handled.
        if (auto* fuerAlle = dialog.findChild<QCheckBox*>(QStringLiteral("c1095")))
            fuerAlle->setChecked(true);
        save(dialog, QStringLiteral("import_konflikt.png"));
        if (auto* ueberspringen = dialog.findChild<QPushButton*>(QStringLiteral("c1094")))
            ueberspringen->click();
    };
    // The outer wait keeps ticking during the inner one but ignores the conflict dialog because
    // its object name differs. It takes the summary only once that dialog appears.
    modal(
        [&] {
            modal([&frame] { frame.runCommand(cmd::kImportieren); }, konflikt,
                  QStringLiteral("CDialogBMVorhanden"));
        },
        [this](QDialog& bilanz) { save(bilanz, QStringLiteral("import_bilanz.png")); },
        QStringLiteral("CDialogSammelbilanz"));
    austausch->importDateiWaehlen = nullptr;
}

void Screenshots::captureDatensicherung(CMainFrame& frame) {
    std::unique_ptr<QFileDialog> dialog = Datensicherungsbefehle::sicherungsdialog(
        &frame,
        QDir::home().filePath(QStringLiteral("Tessarin-Datensicherung-2026-12-14.mdb")).toStdString());
    dialog->resize(900, 520);
    shoot(*dialog, QStringLiteral("datensicherung.png"));
}

} // namespace tessarin
