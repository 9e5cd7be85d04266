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

// Makes the views of the main window. The selection view is made with the frame; the evaluation
// and the sheet view together on the first request for either. Unset factories make
// placeholders: the frame alone knows neither view, the program's start hands them in.
struct ViewFactories {
    std::function<FrameView*(ViewHost&)> auswahl;
    std::function<FrameView*(ViewHost&)> auswertung;
    std::function<FrameView*(ViewHost&)> aufmassblatt;
};

// The main window: menu bar, toolbar and status bar around one of the three views, for one run of
// the program. It handles Save, printer set-up, the about box, the bars, "Hauptmenü" and closing;
// the commands of the reference lists and the defaults come to it as handlers.
class CMainFrame : public QMainWindow, public ViewHost {
    Q_OBJECT
public:
    CMainFrame(TessarinRun& run, Messenger& messenger, Profile& profile, ViewFactories factories = {});
    ~CMainFrame() override;

    TessarinRun& run() override { return m_run; }
    Messenger& messenger() override { return m_messenger; }
    Druckablauf& druckablauf() override { return *m_druckablauf; }
    Druckoptionen& druckoptionen() override { return m_druckoptionen; }
    Druckeinstellungen druckeinstellungen() const override;
    void switchView(int number, const QString& title) override;
    int activeViewNumber() const override { return m_active; }
    FrameView* view(int number) const override;
    void runCommand(int id) override;
    void setCommandHandler(int id, std::function<void()> handler) override;
    void updateCommands() override;
    QMainWindow& mainWindow() override { return *this; }

    QAction* action(int id) const;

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
