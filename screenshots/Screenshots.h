#pragma once

#include <QString>

class QWidget;

namespace tessarin {

class CMainFrame;
class MessageBoxMessenger;

// Pictures of the main window in its views and of every dialog of the frame, as PNG files in one
// directory, so a change to a window can be looked at without clicking through it. Message boxes
// that come up while the program starts are taken too and answered Yes (or OK).
class Screenshots {
public:
    Screenshots(const QString& dir, MessageBoxMessenger& messenger);

    void capture(CMainFrame& frame);
    bool failed() const { return m_failed; }

private:
    void save(QWidget& widget, const QString& name);
    // Shows a dialog without waiting for it, takes its picture and closes it.
    void shoot(QWidget& dialog, const QString& name);
    void captureMenus(CMainFrame& frame, const QString& view);
    void captureSheets(CMainFrame& frame);
    // The work item dialog with its object and further-settings dialogs, the MIT import's file
    // dialog and the levelling dialog, on small files of their own.
    void captureBauleistung(CMainFrame& frame);
    // The password dialogs of the start and of the file menu, and the default-password note.
    void captureKennwort(CMainFrame& frame);

    QString m_dir;
    int m_boxes = 0;
    bool m_failed = false;
};

} // namespace tessarin
