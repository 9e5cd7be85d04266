#include "ui/CViewAuswahl.h"

#include "app/TessarinRun.h"
#include "reports/Berichtsauftrag.h"
#include "ui/CMainFrame.h"
#include "ui/Commands.h"
#include "ui/Druckablauf.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace tessarin {

namespace {

QGroupBox* area(int id, const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QStringLiteral("c%1").arg(id));
    box->setAccessibleName(title);
    new QVBoxLayout(box);
    return box;
}

} // namespace

CViewAuswahl::CViewAuswahl(CMainFrame& frame)
    : FrameView(frame), m_projects(area(1231, QStringLiteral("Baumaßnahme"), this)),
      m_workItems(area(1230, QStringLiteral("Bauleistung"), this)),
      m_sheets(area(1229, QStringLiteral("Aufmaßblatt"), this)) {
    setAccessibleName(QStringLiteral("Auswahl"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_projects, 2);
    layout->addWidget(m_workItems, 1);
    layout->addWidget(m_sheets, 2);
}

int CViewAuswahl::menuId() const {
    return kMenuAuswahl;
}

void CViewAuswahl::activate() {
    frame().updateCommands();
}

int CViewAuswahl::sheetCount() const {
    TessarinRun& run = frame().run();
    if (run.selectedWorkItem == kNoId || !run.isOpen())
        return 0;
    std::vector<CAufmassblatt> sheets;
    if (!run.db().list(store::ListQuery::where("Bauleistung_ID", run.selectedWorkItem), sheets))
        return 0;
    return static_cast<int>(sheets.size());
}

std::optional<Berichtsauftrag> CViewAuswahl::sheetsJob() const {
    TessarinRun& run = frame().run();
    return aufmassblaetterAuftrag(run.db(), frame().druckeinstellungen(), run.selectedWorkItem);
}

bool CViewAuswahl::handleCommand(int id) {
    switch (id) {
    case cmd::kAuswertung:
        if (sheetCount() > 0) {
            WaitCursor warten;
            frame().switchView(kViewAuswertung, QStringLiteral("Auswertung"));
        }
        return true;
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf: {
        if (sheetCount() == 0)
            return true;
        std::optional<Berichtsauftrag> job = sheetsJob();
        if (!job)
            return true;
        Druckablauf& druck = frame().druckablauf();
        if (id == cmd::kDrucken)
            druck.drucken(*job);
        else if (id == cmd::kSeitenansicht)
            druck.vorschau(*job);
        else
            druck.alsPdf(*job);
        return true;
    }
    }
    return false;
}

std::optional<CommandState> CViewAuswahl::commandState(int id) const {
    switch (id) {
    case cmd::kAuswertung:
        return CommandState{true, false};
    case cmd::kDrucken:
    case cmd::kSeitenansicht:
    case cmd::kAlsPdf:
        return CommandState{frame().run().selectedWorkItem != kNoId, false};
    }
    return std::nullopt;
}

} // namespace tessarin
