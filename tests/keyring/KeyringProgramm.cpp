// The program's keyring code on its own, for keyring.sh: it keeps, reads and changes the database
// password exactly as the window program does at start and in its password dialog.
//   merken KENNWORT            keep the password as a start does after asking for it
//   lesen                      print the password a start would try first
//   aendern DATENVERZEICHNIS NEU  start on the directory with the kept password, change it to
//                              NEU and keep that, as the password dialog does
//   starten DATENVERZEICHNIS   start as the window program starts: the password from the
//                              environment, the keyring or the default; fails if it has to ask
#include "app/Kennwortspeicher.h"
#include "app/TessarinRun.h"
#include "support/ScriptedMessenger.h"
#include "ui/KeychainKennwortspeicher.h"

#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace tessarin;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string befehl = argc > 1 ? argv[1] : "";
    KeychainKennwortspeicher keyring;
    if (!keyring.verfuegbar()) {
        std::cerr << "kein Schlüsselbund erreichbar\n";
        return 1;
    }
    KeyValueProfile profile(QCoreApplication::applicationDirPath().toStdString() + "/keyring-test.conf");
    if (befehl == "merken" && argc == 3)
        return kennwortMerken(&keyring, argv[2]) ? 0 : 1;
    if (befehl == "lesen" && argc == 2) {
        std::cout << startKennwort(profile, &keyring, nullptr) << '\n';
        return 0;
    }
    if (befehl == "aendern" && argc == 4) {
        test::ScriptedMessenger messenger;
        TessarinRun run(messenger, profile);
        const std::string dataDir = argv[2];
        const std::string kennwort = startKennwort(profile, &keyring, nullptr);
        if (run.start(RunOptions{dataDir, dataDir, kennwort}) != StartResult::Started ||
            !run.changePassword(argv[3]) || !kennwortMerken(&keyring, argv[3]) ||
            run.close() != CloseResult::Closed) {
            for (const std::string& text : messenger.texts())
                std::cerr << text << '\n';
            return 1;
        }
        return 0;
    }
    if (befehl == "starten" && argc == 3) {
        test::ScriptedMessenger messenger;
        TessarinRun run(messenger, profile);
        bool gefragt = false;
        run.passwordPrompt = [&gefragt](int) -> std::optional<std::string> {
            gefragt = true;
            return std::nullopt;
        };
        const std::string kennwort = startKennwort(profile, &keyring, std::getenv("TESSARIN_DB_PASSWORD"));
        const bool gestartet = run.start(RunOptions{argv[2], argv[2], kennwort}) == StartResult::Started;
        if (gestartet)
            run.close();
        return gestartet && !gefragt ? 0 : 1;
    }
    std::cerr << "Aufruf: keyring_programm merken KENNWORT | lesen | aendern DATENVERZEICHNIS NEU | starten "
                 "DATENVERZEICHNIS\n";
    return 2;
}
