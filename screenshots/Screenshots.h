#pragma once

#include "core/messenger/Messenger.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QDialog;

namespace tessarin {

class CMainFrame;
class Hilfefenster;
class ScreenshotMessenger;

// Pictures of the main window in its views, of its menus and of every dialog, as PNG files in
// one directory, so a change to a window can be looked at without clicking through it. The
// dialogs are opened as a user opens them (commands, buttons) and closed with Abbrechen.
class Screenshots {
public:
    explicit Screenshots(const QString& dir);

    // Every picture; `messenger` is the run's, whose boxes are pictures too.
    void capture(CMainFrame& frame, ScreenshotMessenger& messenger);
    bool failed() const { return m_failed; }

    // When set, each window is handed to it under its picture's name in place of a picture:
    // the tests walk every window of the program this way.
    std::function<void(QWidget&, const QString&)> betrachter;

    void save(QWidget& widget, const QString& name);
    // Shows a dialog without waiting for it, takes its picture and hides it again.
    void shoot(QWidget& dialog, const QString& name);
    // Runs `open`, which brings up a modal dialog (of that object name, when one is given);
    // once it shows, `inside` gets it (for its pictures and the dialogs it opens in turn) and
    // the dialog is closed with Abbrechen.
    void modal(const std::function<void()>& open, const std::function<void(QDialog&)>& inside,
               const QString& name = {});
    // The next message box's picture under the running number of the boxes.
    QString nextBoxName() { return QStringLiteral("meldung_%1.png").arg(++m_boxes); }

private:
    void captureMenus(CMainFrame& frame, const QString& view);
    void captureAufmassblaetter(CMainFrame& frame);
    void captureFrameDialogs(CMainFrame& frame);
    void capturePrinting(CMainFrame& frame);
    // The evaluation view's dialogs, the deduction wizard's pages, the marked values and the chart.
    void captureAuswertung(CMainFrame& frame);
    // The work item dialog with its object and further-settings dialogs, the MIT import's file
    // dialog and the levelling dialog, on small files of their own.
    void captureBauleistung(CMainFrame& frame);
    // The password dialogs of the start and of the file menu, and the default-password note.
    void captureKennwort(CMainFrame& frame);
    // An import of a folder: its progress, a name conflict and the summary.
    void captureSammelimport(CMainFrame& frame);
    void captureDatensicherung(CMainFrame& frame);
    // The help window: its contents, a page with a picture and the results of a search.
    void captureHandbuch(CMainFrame& frame);

    QString m_dir;
    int m_boxes = 0;
    bool m_failed = false;
};

// The messenger of the picture run: every message box is taken as a picture and answered Yes
// (or OK) in the user's place.
class ScreenshotMessenger : public Messenger {
public:
    explicit ScreenshotMessenger(Screenshots& screenshots) : m_screenshots(screenshots) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const std::string& text, Icon icon) override;
    Answer ask(Question question, const std::string& text, Buttons buttons, Icon icon) override;

    // Off while the picture run tidies up: the boxes are answered without their pictures.
    bool pictures = true;

private:
    Answer show(const std::string& text, Buttons buttons, Icon icon);

    Screenshots& m_screenshots;
    QPointer<QWidget> m_parent;
};

// The help window when it is shown; none else.
Hilfefenster* offenesHilfefenster();

// Lets pending events be handled for a moment, so a window just shown is painted.
void settle();

// Starts the main window as the program does on a temporary data directory with the sample
// project and runs `screenshots` through every window; false when a step failed (it says why
// on stderr).
bool fensterDurchgehen(Screenshots& screenshots);

} // namespace tessarin
