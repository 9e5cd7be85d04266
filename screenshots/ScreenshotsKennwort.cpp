#include "Screenshots.h"
#include "ui/CDialogKennwort.h"
#include "ui/CDialogKennwortAendern.h"
#include "ui/CMainFrame.h"

#include <QLineEdit>
#include <QStatusBar>

namespace tessarin {

void Screenshots::captureKennwort(CMainFrame& frame) {
    // The note is there only while the database has the default password, as the picture
    // data directory has.
    frame.statusBar()->clearMessage(); // a menu's tip would hide it
    save(*frame.statusBar(), QStringLiteral("statusleiste_kennwort.png"));

    CDialogKennwort ersterVersuch(&frame, 1, 3);
    shoot(ersterVersuch, QStringLiteral("kennwort_start.png"));
    CDialogKennwort zweiterVersuch(&frame, 2, 3);
    shoot(zweiterVersuch, QStringLiteral("kennwort_start_falsch.png"));

    // Filled in, so the picture shows that none of the passwords can be read.
    CDialogKennwortAendern aendern(frame, nullptr);
    for (int id : {2111, 2112, 2113})
        aendern.findChild<QLineEdit*>(QStringLiteral("c%1").arg(id))->setText(QStringLiteral("geheim"));
    shoot(aendern, QStringLiteral("kennwort_aendern.png"));
}

} // namespace tessarin
