/*
 * Runs the program on a temporary data directory holding the example project, opens the main frame
 * with the program views and the password, backup and manual commands connected, and hands it to
 * the screenshots. It returns false when the directory, the start or the example project fails, or
 * when the capture reports a failure.
 */
#include "Screenshots.h"
#include "app/Beispielprojekt.h"
#include "app/DataDirectory.h"
#include "app/TessarinRun.h"
#include "program/Programmansichten.h"
#include "ui/CDialogKennwortAendern.h"
#include "ui/CMainFrame.h"
#include "ui/Datensicherungsbefehle.h"
#include "ui/Handbuchhilfe.h"
#include "ui/SettingsProfile.h"

#include <QTemporaryDir>
#include <iostream>

namespace tessarin {

bool fensterDurchgehen(Screenshots& screenshots) {
    QTemporaryDir daten;
    if (!daten.isValid()) {
        std::cerr << "Kein temporäres Verzeichnis für die Daten: " << daten.errorString().toStdString()
                  << '\n';
        return false;
    }
    ScreenshotMessenger messenger(screenshots);
    Handbuchhilfe handbuch(messenger);
    SettingsProfile profile(daten.filePath(QStringLiteral("Tessarin.conf")));
    TessarinRun run(messenger, profile);
    const std::string programDir = programDirectory();
    // The database lives in the temporary directory, while the program directory is the real one,
    // where the example project's file is looked up.
    if (run.start(RunOptions{programDir, daten.filePath(QStringLiteral("db")).toStdString(), std::nullopt}) !=
        StartResult::Started)
        return false;
    const std::optional<std::string> beispiel = beispielprojektDatei(programDir);
    // Because of the short-circuit, a missing example file fails without anything being offered.
    if (!beispiel || !beispielprojektAnbieten(run, messenger, *beispiel)) {
        std::cerr << "Das Beispielprojekt ließ sich nicht anlegen.\n";
        return false;
    }

    CMainFrame frame(run, messenger, profile, programmansichten());
    verbindeKennwort(frame, nullptr);
    verbindeDatensicherung(frame, nullptr);
    handbuch.verbinden(frame);
    // The messenger gets the frame as parent only now, once the frame exists.
    messenger.setParent(&frame);
    frame.show();
    screenshots.capture(frame, messenger);
    // The pictures change nothing worth keeping; the temporary directory goes with them.
    run.abandon();
    return !screenshots.failed();
}

} // namespace tessarin
