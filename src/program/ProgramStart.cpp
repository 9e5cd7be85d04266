/*
 * Starts the window program: parses the command line, lets only one program work on a data
 * directory, opens the data with a password and shows the main frame. The single-instance check
 * keys on the directory from intendedDataDirectory before anything is opened, and a later start
 * hands its files to the first one. The run then starts with a password from the profile, the
 * keyring or the environment, and a sample project may be offered on a first start. Last, the
 * frame is wired to password, backup, manual and later starts before the event loop runs.
 */
#include "program/ProgramStart.h"

#include "app/Beispielprojekt.h"
#include "app/DataDirectory.h"
#include "app/Kennwortspeicher.h"
#include "app/TessarinRun.h"
#include "core/memory/Heap.h"
#include "ui/Application.h"
#include "ui/Austausch.h"
#include "ui/CDialogKennwort.h"
#include "ui/CDialogKennwortAendern.h"
#include "ui/CDialogUpdate.h"
#include "ui/Datensicherungsbefehle.h"
#include "ui/Handbuchhilfe.h"
#include "ui/KeychainKennwortspeicher.h"
#include "ui/MessageBoxMessenger.h"
#include "ui/SettingsProfile.h"
#include "ui/SingleInstance.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace tessarin {

namespace {

const char* const kUsage =
    "Aufruf: tessarin [--data-dir VERZEICHNIS] [DATEI.edx...]\n"
    "  --data-dir     das Datenverzeichnis statt dem aus cfg.dat oder \"db\" beim Programm\n"
    "  DATEI.edx      eine Exportdatei importieren (läuft das Programm schon, dort)\n";

// The error_code overload does not throw; a path that cannot be checked counts as missing.
bool fileExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

ProgramOptions parseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only sets the flag; parsing goes on, so a later unknown argument is still recorded.
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--data-dir" && i + 1 < args.size()) {
            options.dataDir = args[++i];
        } else if (!arg.empty() && arg[0] != '-') {
            options.files.push_back(arg);
        } else {
            options.error = arg;
            break;
        }
    }
    return options;
}

std::string intendedDataDirectory(const ProgramOptions& options, const std::string& programDir) {
    if (options.dataDir)
        return *options.dataDir;
    // A configured but empty entry counts as none.
    if (std::optional<std::string> configured = configuredDataDirectory(programDir);
        configured && !configured->empty())
        return *configured;
    return isInstalledProgram(programDir) ? userDataDirectory() : (fs::path(programDir) / "db").string();
}

void verbindeSpaetereStarts(SingleInstance& instance, CMainFrame& frame) {
    QObject::connect(&instance, &SingleInstance::activationRequested, &frame, &CMainFrame::bringToFront);
    QObject::connect(&instance, &SingleInstance::fileHandedOver, &frame,
                     [&frame](const QString& file) { austauschdateiOeffnen(frame, file.toStdString()); });
}

int runTessarin(int argc, char** argv, const ViewFactories& views) {
    keepLargeBlocksInHeap();
    Application application(argc, argv);
    const ProgramOptions options = parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help || !options.error.empty()) {
        if (!options.error.empty())
            std::cerr << "Fehler: unbekanntes Argument " << options.error << '\n';
        std::cerr << kUsage;
        // Help decides the exit code: "-h -x" prints the error and the usage and returns 0.
        return options.help ? 0 : 2;
    }
    const std::string programDir = programDirectory();

    // Before anything looks at the data directory: a program already working on it only comes
    // to the front, and imports the files given here. It has another working directory.
    std::vector<std::string> files;
    for (const std::string& file : options.files)
        files.push_back(fs::absolute(file).lexically_normal().string());
    SingleInstance instance(intendedDataDirectory(options, programDir));
    // False means another program already works on this directory and has received the files, so
    // this start ends.
    if (!instance.becomeFirst(files))
        return 0;

    SettingsProfile profile;
    MessageBoxMessenger messenger;
    Handbuchhilfe handbuch(messenger);

    // findDataDirectory may settle on another directory than the intended one; the run uses this
    // one.
    const std::string dataDir = options.dataDir ? *options.dataDir : findDataDirectory(programDir, messenger);
    // Checked before the run starts, so it tells whether the database file existed before this
    // run.
    const bool firstStart = !fileExists(fs::path(dataDir) / "Tessarin.mdb");
    KeychainKennwortspeicher keyring;
    const std::string password = startKennwort(profile, &keyring, std::getenv("TESSARIN_DB_PASSWORD"));

    TessarinRun run(messenger, profile);
    CMainFrame* frameShown = nullptr;
    // frameShown is captured by reference: the hook sees null until the frame below is assigned,
    // then the frame.
    run.setVersionHook(updateDialogHook([&frameShown]() -> QWidget* { return frameShown; }));
    std::string typed;
    // The typed password is kept so that, once a start that asked succeeded, it can be stored in
    // the keyring; a cancelled prompt leaves it empty.
    run.passwordPrompt = [&typed](int attempt) {
        std::optional<std::string> answer = CDialogKennwort::fragen(nullptr, attempt, 3);
        typed = answer.value_or(std::string());
        return answer;
    };
    if (run.start(RunOptions{programDir, dataDir, password}) != StartResult::Started)
        return 1;
    if (run.passwordWasAsked())
        kennwortMerken(&keyring, typed);
    if (firstStart)
        if (std::optional<std::string> sample = beispielprojektDatei(programDir))
            beispielprojektAnbieten(run, messenger, *sample);

    CMainFrame frame(run, messenger, profile, views);
    frameShown = &frame;
    verbindeKennwort(frame, &keyring);
    verbindeDatensicherung(frame, &keyring);
    handbuch.verbinden(frame);
    // The messenger gets its parent only once the frame exists.
    messenger.setParent(&frame);
    verbindeSpaetereStarts(instance, frame);
    frame.showWithSavedPlacement();

    // Files of this start are opened only after the frame is shown; files of later starts arrive
    // through verbindeSpaetereStarts.
    for (const std::string& file : files)
        austauschdateiOeffnen(frame, file);
    return QApplication::exec();
}

} // namespace tessarin
