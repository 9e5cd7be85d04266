/*
 * Takes PNG pictures of the main window, its menus, its dialogs and its message boxes by driving
 * the program as a user would. save grabs a widget into the output directory, or hands it to
 * betrachter instead. shoot shows a non-modal widget, lets it paint and hides it again. modal runs
 * a command that opens a modal dialog, waits for the dialog with a timer, passes it to a callback
 * and then rejects it. capture is the entry point and calls the per-area steps in a fixed order.
 * ScreenshotMessenger sends each message box of the run to shoot under a running box name, and any
 * failed step sets m_failed without stopping the run.
 */
#include "Screenshots.h"

#include "app/AuswahlLoeschen.h"
#include "app/Blattliste.h"
#include "app/TessarinRun.h"
#include "ui/Austausch.h"
#include "ui/CAboutDlg.h"
#include "ui/CDialogBMVorhanden.h"
#include "ui/CDialogBaumassnahme.h"
#include "ui/CDialogDb.h"
#include "ui/CDialogUpdate.h"
#include "ui/CMainFrame.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/Druckfortschritt.h"
#include "ui/MessageBoxMessenger.h"
#include "ui/Vorschau.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <iostream>
#include <tuple>

namespace tessarin {

// Five rounds of event handling with 20 ms pauses, about 100 ms in all, so a window that was just
// shown or resized is painted before it is grabbed.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

void ScreenshotMessenger::message(const std::string& text, Icon icon) {
    show(text, Buttons::Ok, icon);
}

Answer ScreenshotMessenger::ask(Question, const std::string& text, Buttons buttons, Icon icon) {
    return show(text, buttons, icon);
}

// The box is built but never executed, so nothing waits for a click; it is only photographed, and
// only while pictures is on, and it is destroyed on return.
Answer ScreenshotMessenger::show(const std::string& text, Buttons buttons, Icon icon) {
    std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, icon, m_parent);
    if (pictures)
        m_screenshots.shoot(*box, m_screenshots.nextBoxName());
    // The answer comes from the offered buttons, not from a click: a YesNoCancel question gets Yes
    // and goes ahead as if confirmed, while an Ok-only box gets Ok.
    return box->standardButtons() & QMessageBox::Yes ? Answer::Yes : Answer::Ok;
}

Screenshots::Screenshots(const QString& dir) : m_dir(dir) {
    // mkpath also creates missing parent directories; its result is not checked, so an unusable
    // directory shows up later as failed saves.
    QDir().mkpath(m_dir);
}

void Screenshots::save(QWidget& widget, const QString& name) {
    // With a betrachter set, no file is written and m_failed is never touched by this method.
    if (betrachter) {
        betrachter(widget, name);
        return;
    }
    const QString path = QDir(m_dir).filePath(name);
    // grab renders the widget as it stands now, and save picks the image format from the name's
    // suffix. A write failure is reported on stderr and marks the run as failed, but the run goes
    // on.
    if (!widget.grab().save(path)) {
        std::cerr << "Bild nicht geschrieben: " << path.toStdString() << '\n';
        m_failed = true;
        return;
    }
    // Each written picture's path goes to stdout, one per line.
    std::cout << path.toStdString() << '\n';
}

void Screenshots::shoot(QWidget& dialog, const QString& name) {
    // The widget is shown and settled first so the picture has its final layout and painting. It
    // is hidden afterwards so it does not stay open.
    dialog.show();
    settle();
    save(dialog, name);
    dialog.hide();
}

void Screenshots::modal(const std::function<void()>& open, const std::function<void(QDialog&)>& inside,
                        const QString& name) {
    // A modal widget that is already up, such as the outer dialog when modal calls are nested, is
    // remembered so it is not mistaken for the new one.
    QWidget* before = QApplication::activeModalWidget();
    // The timer is started before open because open may block in the dialog's own event loop; the
    // timer then fires inside that loop and finds the dialog there.
    auto* waiting = new QTimer;
    waiting->setInterval(20);
    QObject::connect(waiting, &QTimer::timeout, waiting, [this, waiting, before, inside, name] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A tick is skipped while no new modal dialog is up, and also while a name was asked for
        // and the dialog has another object name. This lets an outer call wait through dialogs
        // that belong to an inner one.
        if (!dialog || dialog == before || (!name.isEmpty() && dialog->objectName() != name))
            return;
        // The timer is stopped before inside runs so that nested event loops in inside cannot
        // enter this handler again. A stopped timer also tells the wait loop below that the dialog
        // was found.
        waiting->stop();
        settle();
        // inside may close or destroy the dialog, for example by clicking one of its buttons, so
        // the dialog is tracked with a QPointer and rejected only if it still exists and is
        // visible.
        QPointer<QDialog> shown = dialog;
        inside(*dialog);
        if (shown && shown->isVisible())
            shown->reject();
    });
    waiting->start();
    // When open blocks in the dialog's exec, the reject in the handler is what returns control
    // here.
    open();
    // A dialog may come up only once `open` is through, from a call it queued; on a machine busy
    // with other work that can take a while, so the wait is long and ends as soon as it shows.
    QElapsedTimer seit;
    seit.start();
    // The loop waits up to 15000 ms and keeps handling events, so that a dialog queued by open can
    // still appear. If the handler already ran inside open, the timer is stopped and the loop ends
    // at once.
    while (waiting->isActive() && seit.elapsed() < 15000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    // A timer that is still running means no matching dialog appeared within the 15 s.
    if (waiting->isActive()) {
        std::cerr << "Kein Dialog erschienen" << (name.isEmpty() ? "" : ": ") << name.toStdString() << '\n';
        m_failed = true;
    }
    // Deleting the timer also stops one that never matched, so it cannot fire during later steps.
    delete waiting;
}

void Screenshots::captureMenus(CMainFrame& frame, const QString& view) {
    // index counts only entries that have a menu. Each popup is placed 80 px further right and is
    // then named with the incremented index: the first menu pops up at x 10 and becomes
    // menue_<view>_1, the second at x 90 becomes _2.
    int index = 0;
    for (QAction* entry : frame.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (!menu)
            continue;
        // Called before each popup so the enabled state of the entries matches the frame's current
        // view and selection.
        frame.updateCommands();
        menu->popup(frame.mapToGlobal(QPoint(10 + 80 * index, 40)));
        settle();
        save(*menu, QStringLiteral("menue_%1_%2.png").arg(view).arg(++index));
        menu->hide();
    }
}

void Screenshots::captureAufmassblaetter(CMainFrame& frame) {
    TessarinRun& run = frame.run();
    Blattliste blaetter;
    // If the list cannot be loaded or has no sheets, the step ends without a picture and without
    // marking a failure.
    if (!ladeBlattliste(run.auswahl(), blaetter) || blaetter.zeilen.empty())
        return;
    // The first sheet in the list is selected so that the sheet view has a sheet to open.
    run.auswahl().setAufmassblatt(blaetter.zeilen.front().blatt.Aufmassblatt_ID);
    frame.switchView(kViewAufmassblatt, QStringLiteral("Aufmaßblatt bearbeiten"));
    settle();
    save(frame, QStringLiteral("hauptfenster_aufmassblatt.png"));
    captureMenus(frame, QStringLiteral("aufmassblatt"));
    // Returns to the selection view, which the following steps work from.
    frame.switchView(kViewAuswahl, QStringLiteral("Auswahl"));
}

void Screenshots::captureFrameDialogs(CMainFrame& frame) {
    // Two passes: kNoId opens the dialog for a new construction measure, and the selected
    // measure's id opens it for editing. If oeffnen refuses, that picture is skipped.
    for (const auto& [id, name] :
         {std::pair{kNoId, "baumassnahme_neu.png"},
          std::pair{frame.run().auswahl().baumassnahme(), "baumassnahme_bearbeiten.png"}}) {
        CDialogBaumassnahme projekt(&frame, frame.run().auswahl());
        if (projekt.oeffnen(id))
            shoot(projekt, QString::fromLatin1(name));
    }
    modal([&frame] { frame.runCommand(cmd::kStandardwerte); },
          [this](QDialog& dialog) { save(dialog, QStringLiteral("standardwerte.png")); });
    // Each editor command opens its own modal value-list dialog, and its picture is named after
    // the command number.
    for (const Editorbefehl& befehl : editorbefehle())
        modal([&frame, &befehl] { frame.runCommand(befehl.befehl); },
              [this, &befehl](QDialog& dialog) {
                  save(dialog, QStringLiteral("werteliste_%1.png").arg(befehl.befehl));
              });

    // The name-conflict and rename dialogs are built directly with a fixed measure name and shown
    // without waiting for them.
    CDialogBMVorhanden konflikt(&frame, frame.messenger(), "B 27 Ortsdurchfahrt Süd");
    shoot(konflikt, QStringLiteral("namenskonflikt.png"));
    CDialogBMUmbenennen umbenennen(&frame, frame.messenger(), "B 27 Ortsdurchfahrt Süd");
    shoot(umbenennen, QStringLiteral("umbenennen.png"));
    const QString beispiele = QStringLiteral(TESSARIN_EXAMPLES_DIR);
    std::unique_ptr<QFileDialog> importieren = Austausch::importDialog(&frame, beispiele);
    // The import dialog is sized and the sample file is preselected before the picture. The child
    // button is clicked only if it is found by that object name.
    importieren->resize(1000, 560);
    importieren->selectFile(beispiele + QStringLiteral("/B_27_Ortsdurchfahrt_Sued.edx"));
    if (auto* info = importieren->findChild<QPushButton*>(QStringLiteral("c1092")))
        info->click();
    shoot(*importieren, QStringLiteral("import.png"));
    std::unique_ptr<QFileDialog> exportieren =
        Austausch::exportDialog(&frame, QDir::homePath(), "B_27_Ortsdurchfahrt_Sued.edx");
    shoot(*exportieren, QStringLiteral("export.png"));

    modal([&frame] { frame.runCommand(cmd::kInfo); },
          [this](QDialog& dialog) { save(dialog, QStringLiteral("info.png")); });

    // Two pictures of one dialog: first in its question state, then during run.
    CDialogUpdate update(&frame);
    shoot(update, QStringLiteral("update_frage.png"));
    update.show();
    // The callback gets the progress reporter, reports one line, grabs the dialog while it is
    // running and returns true.
    update.run([&](const std::function<void(const std::string&)>& progress) {
        progress("Update auf Version 4.0 vom 09.09.2020");
        settle();
        save(update, QStringLiteral("update_laeuft.png"));
        return true;
    });

    // Four sample boxes are built directly. Their names come from the same counter as the
    // messenger's boxes, so the meldung numbers continue without gaps.
    for (const auto& [text, buttons, icon] :
         {std::tuple{"Änderungen speichern?", Buttons::YesNoCancel, Icon::Question},
          std::tuple{"Soll die Baumaßnahme wirklich gelöscht werden?", Buttons::YesNoCancel, Icon::Question},
          std::tuple{"Sie müssen einen Auftragnehmer wählen!", Buttons::Ok, Icon::Warning},
          std::tuple{kFehlerBeiUpdate, Buttons::Ok, Icon::Error}}) {
        std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, icon, &frame);
        shoot(*box, nextBoxName());
    }
}

void Screenshots::capturePrinting(CMainFrame& frame) {
    Druckablauf& druck = frame.druckablauf();
    // Makes a preview handler for a given picture name. Druckablauf calls the handler with the
    // preview; the handler sizes it, grabs it and rejects it so that the print command can return.
    const auto vorschau = [this](const QString& name) {
        return [this, name](Vorschau& preview) {
            preview.resize(1000, 800);
            settle();
            save(preview, name);
            preview.reject();
        };
    };
    druck.vorschauGezeigt = vorschau(QStringLiteral("seitenansicht.png"));
    frame.runCommand(cmd::kSeitenansicht);
    // The same sheets two pages side by side, pages 3 and 4.
    druck.vorschauGezeigt = [this](Vorschau& preview) {
        preview.resize(1200, 800);
        // The two preview actions are looked up by object name and are triggered only when found.
        for (const char* befehl : {"cmd32929", "cmd32922"})
            if (auto* aktion = preview.findChild<QAction*>(QLatin1String(befehl)))
                aktion->trigger();
        settle();
        save(preview, QStringLiteral("seitenansicht_zwei_seiten.png"));
        preview.reject();
    };
    frame.runCommand(cmd::kSeitenansicht);
    // The work item sheet's preview comes from the work item dialog, which is closed after it.
    druck.vorschauGezeigt = vorschau(QStringLiteral("seitenansicht_bauleistung.png"));
    // The preview is opened from the work-item dialog, which this call brings up modally. Waiting
    // for the name CDialogBauleistung makes sure the right dialog is taken; inside does nothing,
    // so modal closes that dialog after the preview.
    modal([&frame] { static_cast<CViewAuswahl*>(frame.view(kViewAuswahl))->bauleistungsblattVorschau(); },
          [](QDialog&) {}, QStringLiteral("CDialogBauleistung"));
    // The handler is cleared so that later previews are no longer intercepted.
    druck.vorschauGezeigt = nullptr;

    // The progress of a long PDF, as it stands at page 1234 of 3260.
    {
        Druckfortschritt fortschritt(&frame, QStringLiteral("Als PDF speichern"));
        // The page index is 0-based: 1233 shows as page 1234 of 3260, as the comment above says.
        // The progress window is found by object name and is destroyed when this block ends.
        fortschritt.seiteGezeichnet(1233, 3260);
        if (auto* fenster = frame.findChild<QProgressDialog*>(QStringLiteral("druckfortschritt"))) {
            settle();
            save(*fenster, QStringLiteral("druckfortschritt.png"));
        }
    }

    std::unique_ptr<QPrintDialog> print = Druckablauf::druckDialog(druck.drucker(), &frame, 3);
    shoot(*print, QStringLiteral("drucken.png"));
    modal([&frame] { frame.runCommand(cmd::kDruckereinrichtung); },
          [this](QDialog& dialog) { save(dialog, QStringLiteral("druckereinrichtung.png")); });
    std::unique_ptr<QFileDialog> pdf = Druckablauf::pdfDialog(
        &frame, QDir::home().filePath(QStringLiteral("Aufmassblatt.pdf")).toStdString());
    shoot(*pdf, QStringLiteral("als_pdf.png"));
}

void Screenshots::capture(CMainFrame& frame, ScreenshotMessenger& messenger) {
    // A fixed frame size keeps the main-window pictures comparable; the evaluation step enlarges
    // the frame for its chart and sets it back to this size.
    frame.resize(1100, 760);
    settle();
    save(frame, QStringLiteral("hauptfenster_auswahl.png"));
    captureMenus(frame, QStringLiteral("auswahl"));

    frame.switchView(kViewAuswertung, QStringLiteral("Auswertung"));
    settle();
    save(frame, QStringLiteral("hauptfenster_auswertung.png"));
    captureMenus(frame, QStringLiteral("auswertung"));
    captureAuswertung(frame);
    frame.switchView(kViewAuswahl, QStringLiteral("Auswahl"));

    captureAufmassblaetter(frame);
    captureBauleistung(frame);
    captureKennwort(frame);
    captureFrameDialogs(frame);
    captureSammelimport(frame);
    captureDatensicherung(frame);
    capturePrinting(frame);
    captureHandbuch(frame);

    // Last, as it takes the sheets away: a new sheet of the work item, which then has all its
    // stations free.
    TessarinRun& run = frame.run();
    Blattliste blaetter;
    // Pictures are off during the deletions, so any box they raise is answered without a picture
    // and uses no meldung number.
    messenger.pictures = false;
    if (ladeBlattliste(run.auswahl(), blaetter))
        for (const Blattzeile& zeile : blaetter.zeilen)
            aufmassblattLoeschen(run.auswahl(), zeile.blatt.Aufmassblatt_ID);
    messenger.pictures = true;
    // After the deletions, the sheet view opens on a new sheet.
    frame.switchView(kViewAufmassblatt, QStringLiteral("neues Aufmaßblatt"));
    settle();
    save(frame, QStringLiteral("aufmassblatt_neu.png"));
}

} // namespace tessarin
