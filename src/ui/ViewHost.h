#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

namespace tessarin {

class Druckablauf;
struct Druckeinstellungen;
struct Druckoptionen;
class FrameView;
class Messenger;
class TessarinRun;

inline constexpr int kViewAuswahl = 1;
inline constexpr int kViewAuswertung = 3;
inline constexpr int kViewAufmassblatt = 4;

// What a view or a dialog of the main window may ask of the window that hosts it: the run's
// data, the messenger, the print flow, switching views and the commands. The views know this
// much of the frame and nothing else, so a view can be hosted by a test double and the frame's
// menus, bars and placement stay the frame's own business.
class ViewHost {
public:
    virtual TessarinRun& run() = 0;
    virtual Messenger& messenger() = 0;
    virtual Druckablauf& druckablauf() = 0;
    // The print options the views switch. The four print switches are not taken from here but
    // from the run's defaults copy (run().standard()), where the views switch them.
    virtual Druckoptionen& druckoptionen() = 0;
    // Letterhead, header picture, logos and decimal separator for a report job of now.
    virtual Druckeinstellungen druckeinstellungen() const = 0;

    // Shows view 1, 3 or 4 with its menu and the title "Tessarin 2.6.23 - " + `title`.
    virtual void switchView(int number, const QString& title) = 0;
    virtual int activeViewNumber() const = 0;
    // The view of that number; none before it was made.
    virtual FrameView* view(int number) const = 0;

    // Runs a command as if it were chosen from the menu.
    virtual void runCommand(int id) = 0;
    // Makes the host take a command (the reference lists, the defaults); it is enabled from now on.
    virtual void setCommandHandler(int id, std::function<void()> handler) = 0;
    // Sets enabled and checked of every command for the active view; views call it when their
    // selection changes.
    virtual void updateCommands() = 0;

    // The window the dialogs belong to, and that takes drops and shows the status bar.
    virtual QMainWindow& mainWindow() = 0;

protected:
    ~ViewHost() = default;
};

} // namespace tessarin
