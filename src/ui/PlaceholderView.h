#pragma once

#include "ui/FrameView.h"

namespace tessarin {

// Stands for the evaluation view or the measurement sheet view until they exist: it shows the view's
// menu with the commands still to come disabled, and "Hauptmenü" and closing lead back to the
// selection view as the real views do.
class PlaceholderView : public FrameView {
public:
    PlaceholderView(ViewHost& frame, int menuId, const QString& subject);

    int menuId() const override { return m_menuId; }
    void leave() override;
    bool handleCommand(int id) override;
    std::optional<CommandState> commandState(int id) const override;

private:
    int m_menuId;
};

} // namespace tessarin
