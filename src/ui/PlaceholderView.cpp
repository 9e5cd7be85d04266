/*
 * Fills a frame view with a centred notice that names the subject, and keeps the menu id it was
 * given as the view's menu. Leaving always switches the frame to the selection view, and the
 * evaluation command is its only command of its own.
 */
#include "ui/PlaceholderView.h"

#include "ui/Commands.h"
#include "ui/ViewHost.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tessarin {

PlaceholderView::PlaceholderView(ViewHost& frame, int menuId, const QString& subject)
    : FrameView(frame), m_menuId(menuId) {
    auto* text =
        new QLabel(QStringLiteral("%1: Diese Ansicht steht in dieser Ausbaustufe noch nicht zur Verfügung.\n"
                                  "\"Hauptmenü\" führt zur Auswahl zurück.")
                       .arg(subject),
                   this);
    text->setObjectName(QStringLiteral("platzhalter"));
    text->setAlignment(Qt::AlignCenter);
    text->setAccessibleName(subject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    setAccessibleName(subject);
}

void PlaceholderView::leave() {
    frame().switchView(kViewAuswahl, QStringLiteral("Auswahl"));
}

bool PlaceholderView::handleCommand(int id) {
    // In the evaluation view the evaluation command shows its check mark and leads back.
    if (id == cmd::kAuswertung && m_menuId == kMenuAuswertung) {
        leave();
        return true;
    }
    // False tells the caller that this view did not handle the command.
    return false;
}

std::optional<CommandState> PlaceholderView::commandState(int id) const {
    if (id == cmd::kAuswertung && m_menuId == kMenuAuswertung)
        return CommandState{true, true};
    // Every other command gets no state from this view.
    return std::nullopt;
}

} // namespace tessarin
