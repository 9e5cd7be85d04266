#include "ui/Screenshots.h"

#include "app/TessarinRun.h"
#include "dbmaint/UpdateOnOpen.h"
#include "ui/Austausch.h"
#include "ui/CAboutDlg.h"
#include "ui/CDialogBMVorhanden.h"
#include "ui/CDialogBaumassnahme.h"
#include "ui/CDialogDb.h"
#include "ui/CDialogStandard.h"
#include "ui/CDialogUpdate.h"
#include "ui/CMainFrame.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/MessageBoxMessenger.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <tuple>

namespace tessarin {

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

} // namespace

Screenshots::Screenshots(const QString& dir, MessageBoxMessenger& messenger) : m_dir(dir) {
    QDir().mkpath(m_dir);
    messenger.beforeShow = [this](QMessageBox& box) -> std::optional<Answer> {
        shoot(box, QStringLiteral("meldung_%1.png").arg(++m_boxes));
        return box.standardButtons() & QMessageBox::Yes ? Answer::Yes : Answer::Ok;
    };
}

void Screenshots::save(QWidget& widget, const QString& name) {
    const QString path = QDir(m_dir).filePath(name);
    if (!widget.grab().save(path)) {
        std::cerr << "Bild nicht geschrieben: " << path.toStdString() << '\n';
        m_failed = true;
        return;
    }
    std::cout << path.toStdString() << '\n';
}

void Screenshots::shoot(QWidget& dialog, const QString& name) {
    dialog.show();
    settle();
    save(dialog, name);
    dialog.hide();
}

void Screenshots::captureMenus(CMainFrame& frame, const QString& view) {
    int index = 0;
    for (QAction* entry : frame.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        frame.updateCommands();
        menu->popup(frame.mapToGlobal(QPoint(10 + 80 * index, 40)));
        settle();
        save(*menu, QStringLiteral("menue_%1_%2.png").arg(view).arg(++index));
        menu->hide();
    }
}

void Screenshots::captureSheets(CMainFrame& frame) {
    // Sheet 1 of the current work item, then a new sheet of a copy of it without sheets, which
    // has all its stations free.
    TessarinRun& run = frame.run();
    const Auswahl vorher = run.auswahl().auswahl();
    std::vector<CAufmassblatt> blaetter;
    run.db().list(store::ListQuery::where("Bauleistung_ID", vorher.bauleistung).orderBy("LfdNr"), blaetter);
    if (!blaetter.empty())
        run.auswahl().setAufmassblatt(blaetter.front().Aufmassblatt_ID);
    frame.switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt bearbeiten"));
    settle();
    save(frame, QStringLiteral("hauptfenster_aufmassblatt.png"));
    captureMenus(frame, QStringLiteral("aufmassblatt"));
    frame.switchView(kViewAuswahl, QStringLiteral("Auswahl"));
    CBauleistung kopie;
    kopie.Bauleistung_ID = vorher.bauleistung;
    if (run.db().read(kopie)) {
        kopie.Bauleistung_ID = kNoId;
        kopie.Name += " (ohne Blätter)";
        if (run.db().add(kopie)) {
            run.auswahl().setBauleistung(kopie.Bauleistung_ID);
            run.auswahl().setAufmassblatt(kNoId);
            frame.switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
            settle();
            save(frame, QStringLiteral("aufmassblatt_neu.png"));
            frame.switchView(kViewAuswahl, QStringLiteral("Auswahl"));
            run.db().remove(kopie);
        }
    }
    run.auswahl().setAuswahl(vorher);
}

void Screenshots::capture(CMainFrame& frame) {
    frame.resize(1100, 760);
    settle();
    save(frame, QStringLiteral("hauptfenster_auswahl.png"));
    captureMenus(frame, QStringLiteral("auswahl"));

    frame.switchView(kViewAuswertung, QStringLiteral("Auswertung"));
    settle();
    save(frame, QStringLiteral("hauptfenster_auswertung.png"));
    captureMenus(frame, QStringLiteral("auswertung"));
    frame.view(kViewAuswertung)->bilderMachen([this](QWidget& dialog, const QString& name) {
        shoot(dialog, name);
    });
    captureSheets(frame);
    captureBauleistung(frame);
    captureKennwort(frame);

    for (const auto& [id, name] :
         {std::pair{kNoId, "baumassnahme_neu.png"},
          std::pair{frame.run().auswahl().baumassnahme(), "baumassnahme_bearbeiten.png"}}) {
        CDialogBaumassnahme projekt(&frame, frame.run().auswahl());
        if (projekt.oeffnen(id))
            shoot(projekt, QString::fromLatin1(name));
    }

    TessarinRun& run = frame.run();
    CDialogStandard standardwerte(&frame, run.db(), run.standard(), QString::fromStdString(run.masterPath()));
    if (standardwerte.oeffnen())
        shoot(standardwerte, QStringLiteral("standardwerte.png"));

    for (const Editorbefehl& befehl : editorbefehle()) {
        CDialogDb editor(&frame, frame.run().db(), befehl.liste, befehl.fenstertitel());
        if (editor.oeffnen())
            shoot(editor, QStringLiteral("werteliste_%1.png").arg(befehl.befehl));
    }

    CDialogBMVorhanden konflikt(&frame, frame.messenger(), "B 27 Ortsdurchfahrt Süd");
    shoot(konflikt, QStringLiteral("namenskonflikt.png"));
    CDialogBMUmbenennen umbenennen(&frame, frame.messenger(), "B 27 Ortsdurchfahrt Süd");
    shoot(umbenennen, QStringLiteral("umbenennen.png"));
    const QString beispiele = QStringLiteral(TESSARIN_EXAMPLES_DIR);
    std::unique_ptr<QFileDialog> importieren = Austausch::importDialog(&frame, beispiele);
    importieren->resize(1000, 560);
    importieren->selectFile(beispiele + QStringLiteral("/B_27_Ortsdurchfahrt_Sued.edx"));
    if (auto* info = importieren->findChild<QPushButton*>(QStringLiteral("c1092")))
        info->click();
    shoot(*importieren, QStringLiteral("import.png"));
    std::unique_ptr<QFileDialog> exportieren =
        Austausch::exportDialog(&frame, QDir::homePath(), "B_27_Ortsdurchfahrt_Sued.edx");
    shoot(*exportieren, QStringLiteral("export.png"));

    CAboutDlg about(&frame);
    shoot(about, QStringLiteral("info.png"));

    CDialogUpdate update(&frame);
    shoot(update, QStringLiteral("update_frage.png"));
    update.show();
    update.run([&](const std::function<void(const std::string&)>& progress) {
        progress("Update auf Version 4.0 vom 09.09.2020");
        settle();
        save(update, QStringLiteral("update_laeuft.png"));
        return true;
    });

    for (const auto& [text, buttons, icon] :
         {std::tuple{"Änderungen speichern?", Buttons::YesNoCancel, Icon::Question},
          std::tuple{"Soll die Baumaßnahme wirklich gelöscht werden?", Buttons::YesNoCancel, Icon::Question},
          std::tuple{"Sie müssen einen Auftragnehmer wählen!", Buttons::Ok, Icon::Warning},
          std::tuple{kFehlerBeiUpdate, Buttons::Ok, Icon::Error}}) {
        std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, icon, &frame);
        shoot(*box, QStringLiteral("meldung_%1.png").arg(++m_boxes));
    }

    Druckablauf& druck = frame.druckablauf();
    druck.vorschauGezeigt = [this](QPrintPreviewDialog& preview) {
        preview.resize(1000, 800);
        settle();
        save(preview, QStringLiteral("seitenansicht.png"));
        preview.reject();
    };
    frame.runCommand(cmd::kSeitenansicht);
    QWidget* fenster = &frame;
    druck.vorschauGezeigt = [this, fenster](QPrintPreviewDialog& preview) {
        preview.resize(1000, 800);
        settle();
        save(preview, QStringLiteral("seitenansicht_bauleistung.png"));
        preview.reject();
        // Closed without printing, the preview goes back to the work item dialog: close that too.
        auto* warten = new QTimer(fenster);
        QObject::connect(warten, &QTimer::timeout, warten, [warten] {
            if (QWidget* modal = QApplication::activeModalWidget();
                modal && modal->objectName() == QStringLiteral("CDialogBauleistung")) {
                static_cast<QDialog*>(modal)->reject();
                warten->deleteLater();
            }
        });
        warten->start(20);
    };
    static_cast<CViewAuswahl*>(frame.view(kViewAuswahl))->bauleistungsblattVorschau();
    druck.vorschauGezeigt = nullptr;

    QPrintDialog print(&druck.drucker(), &frame);
    print.setMinMax(1, 3);
    print.setOption(QAbstractPrintDialog::PrintPageRange);
    shoot(print, QStringLiteral("drucken.png"));
    QPageSetupDialog setup(&druck.drucker(), &frame);
    shoot(setup, QStringLiteral("druckereinrichtung.png"));
    std::unique_ptr<QFileDialog> pdf = Druckablauf::pdfDialog(
        &frame, QDir::home().filePath(QStringLiteral("Aufmassblatt.pdf")).toStdString());
    shoot(*pdf, QStringLiteral("als_pdf.png"));
}

} // namespace tessarin
