#include "Screenshots.h"
#include "ui/CMainFrame.h"
#include "ui/Commands.h"
#include "ui/Handbuchhilfe.h"
#include "ui/Hilfefenster.h"

#include <iostream>

namespace tessarin {

void Screenshots::captureHandbuch(CMainFrame& frame) {
    auto* hilfe = frame.findChild<Handbuchhilfe*>();
    if (hilfe)
        frame.runCommand(cmd::kHandbuch);
    Hilfefenster* fenster = hilfe ? hilfe->fenster() : nullptr;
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
    fenster->suchen(QStringLiteral("Rautiefe"));
    settle();
    save(*fenster, QStringLiteral("hilfe_suche.png"));
    fenster->close();
}

} // namespace tessarin
