// tessarin-screenshots OUTDIR: starts the window program's main window on a temporary data
// directory with the sample project and writes pictures of its windows into OUTDIR.
#include "Screenshots.h"
#include "app/Beispielprojekt.h"
#include "app/DataDirectory.h"
#include "app/TessarinRun.h"
#include "program/Programmansichten.h"
#include "ui/Application.h"
#include "ui/CDialogKennwortAendern.h"
#include "ui/CMainFrame.h"
#include "ui/Datensicherungsbefehle.h"
#include "ui/SettingsProfile.h"

#include <QTemporaryDir>
#include <iostream>

using namespace tessarin;

int main(int argc, char** argv) {
    Application application(argc, argv);
    if (argc != 2) {
        std::cerr << "Aufruf: tessarin-screenshots VERZEICHNIS\n";
        return 2;
    }
    QTemporaryDir daten;
    if (!daten.isValid()) {
        std::cerr << "Kein temporäres Verzeichnis für die Daten: " << daten.errorString().toStdString()
                  << '\n';
        return 1;
    }
    Screenshots screenshots(QString::fromLocal8Bit(argv[1]));
    ScreenshotMessenger messenger(screenshots);
    SettingsProfile profile(daten.filePath(QStringLiteral("Tessarin.conf")));
    TessarinRun run(messenger, profile);
    const std::string programDir = programDirectory();
    if (run.start(RunOptions{programDir, daten.filePath(QStringLiteral("db")).toStdString(), std::nullopt}) !=
        StartResult::Started)
        return 1;
    const std::optional<std::string> beispiel = beispielprojektDatei(programDir);
    if (!beispiel || !beispielprojektAnbieten(run, messenger, *beispiel)) {
        std::cerr << "Das Beispielprojekt ließ sich nicht anlegen.\n";
        return 1;
    }

    CMainFrame frame(run, messenger, profile, programmansichten());
    verbindeKennwort(frame, nullptr);
    verbindeDatensicherung(frame, nullptr);
    messenger.setParent(&frame);
    frame.show();
    screenshots.capture(frame, messenger);
    // The pictures change nothing worth keeping; the temporary directory goes with them.
    run.abandon();
    return screenshots.failed() ? 1 : 0;
}
