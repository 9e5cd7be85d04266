#pragma once

#include "ui/FrameView.h"

#include <optional>

class QGroupBox;

namespace tessarin {

struct Berichtsauftrag;

// The selection view (view 1, menu 128): the hub from which projects, work items and sheets are
// chosen. The frame of the view is here, with its three areas; the lists that fill them come with
// the selection view's own work. It prints the sheets of the current work item and opens the
// evaluation view.
class CViewAuswahl : public FrameView {
public:
    explicit CViewAuswahl(CMainFrame& frame);

    int menuId() const override;
    void activate() override;
    bool handleCommand(int id) override;
    std::optional<CommandState> commandState(int id) const override;

    QGroupBox* projectArea() const { return m_projects; }
    QGroupBox* workItemArea() const { return m_workItems; }
    QGroupBox* sheetArea() const { return m_sheets; }

private:
    int sheetCount() const;
    // All sheets of the current work item, as "Alle ausdrucken" prints them.
    std::optional<Berichtsauftrag> sheetsJob() const;

    QGroupBox* m_projects;
    QGroupBox* m_workItems;
    QGroupBox* m_sheets;
};

} // namespace tessarin
