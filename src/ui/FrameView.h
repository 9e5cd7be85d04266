#pragma once

#include "ui/ViewHost.h"

#include <QWidget>
#include <optional>

namespace tessarin {

// Whether a command can be chosen and whether it shows a check mark.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// A view of the main window: the selection view (1), the evaluation view (3) or the measurement
// sheet view (4). The frame shows one at a time with the view's menu. A command from menu,
// toolbar or key goes to the active view first and to the frame when the view does not take it;
// a command that nobody takes is shown disabled.
class FrameView : public QWidget {
public:
    explicit FrameView(ViewHost& frame) : m_frame(frame) {}

    // The menu bar of the view: 128, 129 or 130.
    virtual int menuId() const = 0;
    // Prepares the view each time the frame switches to it.
    virtual void activate() {}
    // "Hauptmenü", or closing the main window while this view is active. The evaluation and sheet
    // views go back to the selection view here; the selection view is never asked.
    virtual void leave() {}
    // True when the view took the command.
    virtual bool handleCommand(int /*id*/) { return false; }
    // The state of a command the view takes; none for commands it leaves to the frame.
    virtual std::optional<CommandState> commandState(int /*id*/) const { return std::nullopt; }

protected:
    ViewHost& frame() const { return m_frame; }

private:
    ViewHost& m_frame;
};

} // namespace tessarin
