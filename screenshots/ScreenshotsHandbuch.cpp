/*
 * Takes pictures of the help window in three states: its contents, a given page, and search
 * results with the second hit opened. offenesHilfefenster finds the window among the visible
 * top-level widgets after the manual command. If no window appears, the run is marked as failed
 * and the rest of this step is skipped.
 */
#include "Screenshots.h"
#include "ui/CMainFrame.h"
#include "ui/Commands.h"
#include "ui/Hilfefenster.h"

#include <QApplication>
#include <QListWidget>
#include <iostream>

namespace tessarin {

// Returns the first visible help window; hidden ones are skipped, and null is returned if none is
// visible.
Hilfefenster* offenesHilfefenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* hilfe = qobject_cast<Hilfefenster*>(w); hilfe && hilfe->isVisible())
            return hilfe;
    return nullptr;
}

void Screenshots::captureHandbuch(CMainFrame& frame) {
    frame.runCommand(cmd::kHandbuch);
    Hilfefenster* fenster = offenesHilfefenster();
    if (!fenster) {
        std::cerr << "Das Hilfefenster ist nicht erschienen.\n";
        m_failed = true;
        return;
    }
    fenster->resize(1100, 760);
    settle();
    save(*fenster, QStringLiteral("hilfe_inhalt.png"));
    fenster->zeigen({"auswertung.md", "das-auswertungsfenster"});
    settle();
    save(*fenster, QStringLiteral("hilfe_seite.png"));
    // The results with the second one opened, its word marked on the page.
    fenster->suchen(QStringLiteral("Rautiefe"));
    if (auto* fundstellen = fenster->findChild<QListWidget*>(QStringLiteral("c2207"));
        fundstellen && fundstellen->count() > 1) {
        fundstellen->setCurrentRow(1);
        // setCurrentRow does not emit itemActivated, so the signal is sent by hand to open the
        // hit.
        emit fundstellen->itemActivated(fundstellen->item(1));
    }
    settle();
    save(*fenster, QStringLiteral("hilfe_suche.png"));
    fenster->close();
}

} // namespace tessarin
