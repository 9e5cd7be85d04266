// A backup of the saved master, written elsewhere while the run goes on.
#include "app/Datenbankpruefung.h"
#include "app/FileOps.h"
#include "app/Sicherungsstand.h"
#include "app/TessarinRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

const char* const kNichtGeschrieben = "Die Datensicherung konnte nicht geschrieben werden:\n";
const char* const kNurGespeichertes = "Die Datensicherung enthält den zuletzt gespeicherten Stand.\n"
                                      "Die noch nicht gespeicherten Änderungen sind nicht darin.";

bool selbeDatei(const std::string& a, const std::string& b) {
    std::error_code fehlerA, fehlerB;
    const fs::path pfadA = fs::weakly_canonical(a, fehlerA), pfadB = fs::weakly_canonical(b, fehlerB);
    return !fehlerA && !fehlerB && pfadA == pfadB;
}

} // namespace

std::optional<uint64_t> TessarinRun::schreibeDatensicherung(const std::string& ziel) {
    for (const std::string& eigene : {masterPath(), workingCopyPath(), oldPath()})
        if (selbeDatei(ziel, eigene)) {
            m_messenger.message(kNichtGeschrieben + ziel + "\nist eine Datei des Datenverzeichnisses.",
                                Icon::Error);
            return std::nullopt;
        }
    std::error_code fehler;
    if (fs::exists(ziel, fehler) &&
        m_messenger.ask(Question::OverwriteFile,
                        "Die Datei existiert bereits. Soll sie überschrieben werden?\n", Buttons::YesNo,
                        Icon::Question) != Answer::Yes)
        return std::nullopt;
    if (m_db.isChanged())
        m_messenger.message(kNurGespeichertes, Icon::Information);

    // The name says what a file left by a crash is; the next backup to the same place removes it.
    const std::string teil = ziel + ".unvollstaendig";
    std::remove(teil.c_str());
    auto scheitern = [&](const std::string& grund) -> std::optional<uint64_t> {
        std::remove(teil.c_str());
        m_messenger.message(kNichtGeschrieben + grund, Icon::Error);
        return std::nullopt;
    };
    step("backup begin");
    // The master is written only by Save, by renaming a finished file over it, and Save runs in
    // this run alone: the file read here is one whole saved state.
    if (!copyFileExclusive(masterPath(), teil))
        return scheitern(std::strerror(errno));
    step("backup copied");
    switch (pruefeDatenbankdatei(teil, m_password, m_messenger)) {
    case Dateibefund::InOrdnung:
        break;
    case Dateibefund::KennwortAbgelehnt:
        return scheitern("Die Kopie lässt sich nicht öffnen.");
    case Dateibefund::Unbrauchbar:
        return scheitern("Die Kopie ist nicht in Ordnung.");
    }
    step("backup verified");
    const uint64_t bytes = fs::file_size(teil, fehler);
    if (fehler || std::rename(teil.c_str(), ziel.c_str()) != 0)
        return scheitern(fehler ? fehler.message() : std::strerror(errno));
    syncDirectory(fs::absolute(ziel, fehler).parent_path().string());
    step("backup renamed");
    Sicherungsstand(m_dataDir).merke(std::time(nullptr), fs::absolute(ziel, fehler).string());
    return bytes;
}

} // namespace tessarin
