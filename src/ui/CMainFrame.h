#pragma once

#include "reports/Druckeinstellungen.h"
#include "ui/FrameView.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace tessarin {

class Druckablauf;
class Messenger;
class Profile;
class TessarinRun;

inline constexpr int kViewAuswahl = 1;
inline constexpr int kViewAuswertung = 3;
inline constexpr int kViewAufmassblatt = 4;

// Makes the views of the main window. The selection view is made with the frame; the evaluation
// and the sheet view together on the first request for either. Unset factories make the
// placeholders of views still to come.
struct ViewFactories {
    std::function<FrameView*(CMainFrame&)> auswahl;
    std::function<FrameView*(CMainFrame&)> auswertung;
    std::function<FrameView*(CMainFrame&)> aufmassblatt;
};

// The main window: menu bar, toolbar and status bar around one of the three views, for one run of
// the program. It handles Save, printer set-up, the about box, the bars, "Hauptmenü" and closing;
// the commands of the reference lists and the defaults come to it as handlers.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(TessarinRun& run, Messenger& messenger, Profile& profile, ViewFactories factories = {});
    ~CMainFrame() override;

    TessarinRun& run() { return m_run; }
    Messenger& messenger() { return m_messenger; }
    Profile& profile() { return m_profile; }
    Druckablauf& druckablauf() { return *m_druckablauf; }
    // The print options the views switch. The four print switches are not taken from here but
    // from the run's defaults copy (run().standard()), where the views switch them.
    Druckoptionen& druckoptionen() { return m_druckoptionen; }
    // Letterhead, header picture, logos and decimal separator for a report job of now.
    Druckeinstellungen druckeinstellungen() const;

    // Shows view 1, 3 or 4 with its menu and the title "Tessarin 2.6.23 - " + `title`.
    void switchView(int number, const QString& title);
    int activeViewNumber() const { return m_active; }
    // The view of that number; none before it was made.
    FrameView* view(int number) const;

    QAction* action(int id) const;
    // Runs a command as if it were chosen from the menu.
    void runCommand(int id);
    // Makes the frame take a command (the reference lists, the defaults); it is enabled from now on.
    void setCommandHandler(int id, std::function<void()> handler);
    // Sets enabled and checked of every command for the active view; views call it when their
    // selection changes.
    void updateCommands();

    // Shows the window as it was placed when the program last ended.
    void showWithSavedPlacement();
    // A later start of the program asked for this window.
    void bringToFront();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolbar();
    void installMenu(int menuId);
    void createLaterViews();
    void addView(int number, FrameView* view);
    std::optional<CommandState> frameState(int id) const;
    void save();
    void savePlacement();

    TessarinRun& m_run;
    Messenger& m_messenger;
    Profile& m_profile;
    ViewFactories m_factories;
    Druckablauf* m_druckablauf;
    Druckoptionen m_druckoptionen;
    QStackedWidget* m_stack;
    QToolBar* m_toolbar = nullptr;
    QLabel* m_idle = nullptr;
    std::map<int, FrameView*> m_views;
    int m_active = kViewAuswahl;
    std::map<int, QAction*> m_actions;
    std::map<int, std::vector<QMenu*>> m_menus;
    std::map<int, std::function<void()>> m_handlers;
};

} // namespace tessarin
