/*
 * Builds and runs the main window: one QAction per command, one set of menus per menu id, a
 * toolbar, and a stack of views in which the active view decides which menu set the bar shows.
 * Every action goes through runCommand, which refreshes enabled states, offers the command to the
 * active view's handleCommand and, if the view declines it, to the frame's handler table.
 * updateCommands asks the active view for each command's state and falls back to frameState, so a
 * command nobody claims shows disabled. The evaluation and sheet views are built on the first
 * switchView, and a close request is accepted only after preview, view and run have been closed in
 * that order.
 */
#include "ui/CMainFrame.h"

#include "app/DataDirectory.h"
#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "ui/Austausch.h"
#include "ui/CAboutDlg.h"
#include "ui/CDialogBauleistung.h"
#include "ui/CDialogDb.h"
#include "ui/CDialogNivellement.h"
#include "ui/CDialogStandard.h"
#include "ui/CViewAuswahl.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/PlaceholderView.h"
#include "ui/ProgramInfo.h"
#include "ui/ToolbarIcons.h"
#include "ui/WaitCursor.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace tessarin {

namespace {

const std::string kLetterhead = "Briefkopf";
const std::string kWindowSection = "Window size";

// Accessible names drop the '&' that marks a mnemonic, so a title "&Xyz" is read as "Xyz".
QString menuTitleWithoutMnemonic(const char* text) {
    return QString::fromUtf8(text).remove(QLatin1Char('&'));
}

} // namespace

CMainFrame::CMainFrame(TessarinRun& run, Messenger& messenger, Profile& profile, ViewFactories factories)
    : m_run(run), m_messenger(messenger), m_profile(profile), m_factories(std::move(factories)),
      m_druckablauf(new Druckablauf(this, messenger)), m_stack(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("hauptfenster"));
    setWindowIcon(programIcon());
    setCentralWidget(m_stack);
    resize(1024, 720);

    // The actions must exist before the menus and the toolbar, which look them up in m_actions
    // with at() and would throw on a missing id.
    createActions();
    createMenus();
    createToolbar();
    m_idle = new QLabel(QStringLiteral("Bereit"), this);
    m_idle->setObjectName(QStringLiteral("statusBereit"));
    m_idle->setAccessibleName(QStringLiteral("Status"));
    statusBar()->setObjectName(QStringLiteral("statusleiste"));
    statusBar()->setAccessibleName(QStringLiteral("Statusleiste"));
    statusBar()->addWidget(m_idle, 1);
    menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));

    // Frame-level handlers run only for commands the active view does not take in handleCommand,
    // since runCommand asks the view first; setCommandHandler can add or replace entries later.
    m_handlers[cmd::kSpeichern] = [this] { save(); };
    m_handlers[cmd::kBeenden] = [this] { close(); };
    m_handlers[cmd::kInfo] = [this] {
        CAboutDlg about(this);
        about.exec();
    };
    m_handlers[cmd::kDruckereinrichtung] = [this] { m_druckablauf->druckerEinrichten(); };
    // In the selection view there is nothing to leave; frameState also shows the command disabled
    // there.
    m_handlers[cmd::kHauptmenue] = [this] {
        if (m_active != kViewAuswahl)
            m_views.at(m_active)->leave();
    };
    // Toggles visibility; frameState reports the resulting visibility as the checked state.
    m_handlers[cmd::kSymbolleiste] = [this] { m_toolbar->setVisible(m_toolbar->isHidden()); };
    m_handlers[cmd::kStatusleiste] = [this] { statusBar()->setVisible(statusBar()->isHidden()); };

    // Only the selection view is built now; m_active already holds kViewAuswahl, so updateCommands
    // at the end finds it in m_views.
    FrameView* auswahl = m_factories.auswahl ? m_factories.auswahl(*this) : new CViewAuswahl(*this);
    addView(kViewAuswahl, auswahl);
    m_stack->setCurrentWidget(auswahl);
    installMenu(auswahl->menuId());
    auswahl->activate();
    setWindowTitle(programTitle(QStringLiteral("Auswahl")));
    // These calls come after addView, so the selection view can already be found through
    // view(kViewAuswahl) while they run.
    verbindeStandardwerte(*this);
    verbindeWertelisten(*this);
    verbindeAustausch(*this);
    verbindeBauleistung(*this);
    verbindeNivellement(*this);
    // Sets the first enabled and checked state of every action.
    updateCommands();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::createActions() {
    for (const CommandText& command : allCommands()) {
        auto* action = new QAction(QString::fromUtf8(command.text), this);
        action->setObjectName(QStringLiteral("cmd%1").arg(command.id));
        action->setStatusTip(QString::fromUtf8(command.statusTip));
        action->setToolTip(QString::fromUtf8(command.toolTip));
        action->setCheckable(command.checkable);
        // An empty shortcut string means the command has no key.
        if (*command.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        action->setIcon(toolbarIcon(command.id));
        // Menu items show the text only; the pictures belong to the toolbar.
        action->setIconVisibleInMenu(false);
        const int id = command.id;
        // The id is captured by value, so each action reports its own command.
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        // Keys work whichever menu is shown.
        addAction(action);
        m_actions[id] = action;
    }
}

void CMainFrame::createMenus() {
    // All three menu sets are built once here; installMenu later only changes which set the bar
    // shows.
    for (int menuId : {kMenuAuswahl, kMenuAuswertung, kMenuAufmassblatt}) {
        QMenu* current = nullptr;
        for (const MenuEntry& entry : menuEntries(menuId)) {
            // An entry with a title starts a new menu, and the entries after it go into that menu:
            // id 0 as a separator, any other id as its action. The first entry of each set must
            // carry a title, or current is still null.
            if (entry.title) {
                current = new QMenu(QString::fromUtf8(entry.title), this);
                // size() is read before push_back, so the third menu of set M is named "menuM_2".
                current->setObjectName(QStringLiteral("menu%1_%2").arg(menuId).arg(m_menus[menuId].size()));
                current->setAccessibleName(menuTitleWithoutMnemonic(entry.title));
                // Enabled and checked are worked out when a menu opens, as the views change them.
                connect(current, &QMenu::aboutToShow, this, &CMainFrame::updateCommands);
                m_menus[menuId].push_back(current);
            } else if (entry.id == 0) {
                current->addSeparator();
            } else {
                current->addAction(m_actions.at(entry.id));
            }
        }
    }
}

void CMainFrame::createToolbar() {
    m_toolbar = new QToolBar(QStringLiteral("Symbolleiste"), this);
    m_toolbar->setObjectName(QStringLiteral("symbolleiste"));
    m_toolbar->setAccessibleName(QStringLiteral("Symbolleiste"));
    m_toolbar->setIconSize(QSize(20, 20));
    m_toolbar->setFloatable(false);
    for (int id : toolbarCommands()) {
        // As in the menu entries, id 0 stands for a separator.
        if (id == 0) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* action = m_actions.at(id);
        m_toolbar->addAction(action);
        // widgetForAction returns the tool button made for the action; it is named after the
        // command id.
        if (QWidget* button = m_toolbar->widgetForAction(action)) {
            button->setObjectName(QStringLiteral("tool%1").arg(id));
            button->setAccessibleName(action->toolTip());
        }
    }
    addToolBar(Qt::TopToolBarArea, m_toolbar);
}

void CMainFrame::installMenu(int menuId) {
    // clear() only takes the menus off the bar; the QMenu objects keep the frame as parent and are
    // shown again at the next switch.
    menuBar()->clear();
    for (QMenu* menu : m_menus.at(menuId))
        menuBar()->addMenu(menu);
}

void CMainFrame::addView(int number, FrameView* view) {
    view->setObjectName(QStringLiteral("ansicht%1").arg(number));
    m_stack->addWidget(view);
    m_views[number] = view;
}

// Both later views are made together; a factory left empty gives a PlaceholderView with the
// matching menu id.
void CMainFrame::createLaterViews() {
    addView(kViewAuswertung, m_factories.auswertung
                                 ? m_factories.auswertung(*this)
                                 : new PlaceholderView(*this, kMenuAuswertung, QStringLiteral("Auswertung")));
    addView(kViewAufmassblatt, m_factories.aufmassblatt ? m_factories.aufmassblatt(*this)
                                                        : new PlaceholderView(*this, kMenuAufmassblatt,
                                                                              QStringLiteral("Aufmaßblatt")));
}

FrameView* CMainFrame::view(int number) const {
    auto found = m_views.find(number);
    return found == m_views.end() ? nullptr : found->second;
}

// Switching to the view already shown does nothing, so activate is not run twice.
void CMainFrame::switchView(int number, const QString& title) {
    if (number == m_active)
        return;
    // A missing evaluation view means neither later view exists yet; without them at() below would
    // throw.
    if (!view(kViewAuswertung))
        createLaterViews();
    FrameView* next = m_views.at(number);
    m_stack->setCurrentWidget(next);
    m_active = number;
    installMenu(next->menuId());
    next->activate();
    setWindowTitle(programTitle(title));
    updateCommands();
}

QAction* CMainFrame::action(int id) const {
    auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

// States are refreshed first because a shortcut fires without opening a menu, and a disabled
// command is dropped. An id without an action still reaches the view and the handlers. States are
// refreshed again afterwards, as the command may have changed them.
void CMainFrame::runCommand(int id) {
    QAction* chosen = action(id);
    // A key reaches a command that its menu would show disabled just now.
    updateCommands();
    if (chosen && !chosen->isEnabled())
        return;
    if (!m_views.at(m_active)->handleCommand(id)) {
        auto handler = m_handlers.find(id);
        if (handler != m_handlers.end())
            handler->second();
    }
    updateCommands();
}

// A new handler can enable a command that was disabled until now, hence the refresh.
void CMainFrame::setCommandHandler(int id, std::function<void()> handler) {
    m_handlers[id] = std::move(handler);
    updateCommands();
}

// Hauptmenü is enabled only outside the selection view; the bar toggles are always enabled and
// checked while their bar is visible; any other id with a handler gets CommandState's default;
// unknown ids give nullopt.
std::optional<CommandState> CMainFrame::frameState(int id) const {
    if (id == cmd::kHauptmenue)
        return CommandState{m_active != kViewAuswahl, false};
    if (id == cmd::kSymbolleiste)
        return CommandState{true, !m_toolbar->isHidden()};
    if (id == cmd::kStatusleiste)
        return CommandState{true, !statusBar()->isHidden()};
    if (m_handlers.count(id))
        return CommandState{};
    return std::nullopt;
}

// The view's answer wins over the frame's; an id neither knows is shown disabled and unchecked.
// Only checkable actions get a checked state.
void CMainFrame::updateCommands() {
    const FrameView* active = m_views.at(m_active);
    for (auto& [id, action] : m_actions) {
        std::optional<CommandState> state = active->commandState(id);
        if (!state)
            state = frameState(id);
        const CommandState shown = state.value_or(CommandState{false, false});
        action->setEnabled(shown.enabled);
        if (action->isCheckable())
            action->setChecked(shown.checked);
    }
}

Druckeinstellungen CMainFrame::druckeinstellungen() const {
    Druckeinstellungen einstellungen;
    einstellungen.optionen = m_druckoptionen;
    druckschalterAus(m_run.standard(), einstellungen.optionen);
    std::vector<std::string> tabelle;
    for (int i = 1; i <= kBriefkopfZeilen; ++i)
        if (std::string zeile = m_profile.value(kLetterhead, "Zeile" + std::to_string(i), ""); !zeile.empty())
            tabelle.push_back(std::move(zeile));
    einstellungen.briefkopf = briefkopfWaehlen(tabelle, m_profile.value(kLetterhead, "Kundencode", ""));
    einstellungen.kopfbild = m_profile.value(kLetterhead, "Kopfbild", "");
    einstellungen.programmverzeichnis = programDirectory();
    einstellungen.benutzerverzeichnis = userConfigDirectory();
    // The decimal comma whatever the desktop's language: the program and its reports are German.
    return einstellungen;
}

void CMainFrame::save() {
    // The wait cursor lasts until save() returns.
    WaitCursor warten;
    m_run.save();
}

void CMainFrame::showWithSavedPlacement() {
    showPlaced(*this, readPlacement(m_profile));
    // The bar layout is stored base64 encoded under "Bars"; an empty value keeps the default
    // layout. updateCommands follows because restored bars change the checked state of the
    // toggles.
    const std::string bars = m_profile.value(kWindowSection, "Bars", "");
    if (!bars.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(bars)));
    updateCommands();
}

void CMainFrame::savePlacement() {
    writePlacement(m_profile, placementOf(*this));
    m_profile.setValue(kWindowSection, "Bars", saveState().toBase64().toStdString());
}

void CMainFrame::bringToFront() {
    // Clearing the minimized bit restores the window before it is shown and raised.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // An open modal dialog is raised as well, so it is not left behind the frame.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The event starts ignored; it is accepted only on the paths below, and each close request
    // undoes one layer at a time.
    event->ignore();
    // A preview in front is what the user closes first.
    if (m_druckablauf->vorschauOffen()) {
        m_druckablauf->vorschauSchliessen();
        return;
    }
    // The evaluation and the sheet view close back into the selection view.
    if (m_active != kViewAuswahl) {
        m_views.at(m_active)->leave();
        return;
    }
    // With no run open there is nothing to save or close.
    if (!m_run.isOpen()) {
        event->accept();
        return;
    }
    // The placement goes into the profile first; closing the run writes the profile out.
    savePlacement();
    // Any other result of closing the run keeps the window open.
    if (m_run.close() == CloseResult::Closed)
        event->accept();
}

} // namespace tessarin
