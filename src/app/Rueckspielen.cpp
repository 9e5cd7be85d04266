/*
 * Bringing back a backup runs in two steps. pruefeRueckspielen checks the file and settles its
 * password and the names the current master and old.mdb are to keep, without changing any file.
 * spieleZurueck then carries that plan out under the run lock. It copies the backup into the data
 * directory as NAME.zurueck and checks that copy. It then gives the current master its kept name,
 * moves old.mdb aside and renames the copy over the master. A failing step takes back the steps
 * before it, so the directory keeps a master.
 */
#include "app/Rueckspielen.h"

#include "app/Datenbankpruefung.h"
#include "app/FileOps.h"
#include "app/RunLock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

const char* const kNichtZurueckgespielt = "Die Datensicherung konnte nicht zurückgespielt werden:\n";
// How often the user is asked for the password once all known ones are refused.
constexpr int kVersuche = 3;

bool vorhanden(const fs::path& pfad) {
    std::error_code fehler;
    return fs::exists(pfad, fehler);
}

// "NAME.vor-2025-03-12", or with "-2", "-3", … the first that is free; empty when there is no
// file NAME to keep.
std::string behaltenAls(const fs::path& datei, std::time_t heute) {
    if (!vorhanden(datei))
        return {};
    std::tm lokal{};
    localtime_r(&heute, &lokal);
    char tag[16];
    std::strftime(tag, sizeof tag, "%Y-%m-%d", &lokal);
    const std::string basis = datei.string() + ".vor-" + tag;
    std::string name = basis;
    // A name already taken, for instance by an earlier restore on the same day, moves on to "-2",
    // then "-3" and so on.
    for (int nummer = 2; vorhanden(name); ++nummer)
        name = basis + "-" + std::to_string(nummer);
    return name;
}

// Pages of a database come in sizes of at least 512 bytes; anything else is no database at all,
// whatever password one tries.
bool kannDatenbankSein(const std::string& datei) {
    std::error_code fehler;
    const auto groesse = fs::file_size(datei, fehler);
    // An empty file, a missing one or one of 1000 bytes is turned away; 1024 or 1536 bytes pass.
    return !fehler && groesse > 0 && groesse % 512 == 0;
}

// The password the backup opens with; nothing after a message.
std::optional<std::string> passendesKennwort(const std::string& datei,
                                             const std::vector<std::string>& kennwoerter,
                                             const Kennwortfrage& nachfragen, Messenger& messenger) {
    auto pruefen = [&](const std::string& kennwort) {
        return pruefeDatenbankdatei(datei, kennwort, messenger);
    };
    std::vector<std::string> versucht;
    for (const std::string& kennwort : kennwoerter) {
        // A password given twice is checked only once.
        if (std::find(versucht.begin(), versucht.end(), kennwort) != versucht.end())
            continue;
        versucht.push_back(kennwort);
        switch (pruefen(kennwort)) {
        case Dateibefund::InOrdnung:
            return kennwort;
        // A file that no password can help is given up at once, without asking the user.
        case Dateibefund::Unbrauchbar:
            return std::nullopt;
        case Dateibefund::KennwortAbgelehnt:
            break;
        }
    }
    // The user is asked only when nachfragen is set; Cancel gives nothing, without a further
    // message.
    for (int versuch = 1; versuch <= kVersuche && nachfragen; ++versuch) {
        std::optional<std::string> getippt = nachfragen(versuch);
        if (!getippt)
            return std::nullopt;
        switch (pruefen(*getippt)) {
        case Dateibefund::InOrdnung:
            return getippt;
        case Dateibefund::Unbrauchbar:
            return std::nullopt;
        case Dateibefund::KennwortAbgelehnt:
            break;
        }
    }
    // Reached only after every known and every typed password was refused.
    messenger.message("Das Kennwort passt nicht zur Datensicherung " + datei + ".", Icon::Error);
    return std::nullopt;
}

} // namespace

std::optional<Rueckspielplan> pruefeRueckspielen(const std::string& datenverzeichnis,
                                                 const std::string& datei,
                                                 const std::vector<std::string>& kennwoerter,
                                                 const Kennwortfrage& nachfragen, Messenger& messenger,
                                                 std::time_t heute) {
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) {
        messenger.message("Die Datei " + datei + " gibt es nicht.", Icon::Error);
        return std::nullopt;
    }
    if (!kannDatenbankSein(datei)) {
        messenger.message("Die Datei " + datei + " ist keine Tessarin-Datenbank.", Icon::Error);
        return std::nullopt;
    }
    std::optional<std::string> kennwort = passendesKennwort(datei, kennwoerter, nachfragen, messenger);
    if (!kennwort)
        return std::nullopt;
    const fs::path verzeichnis(datenverzeichnis);
    return Rueckspielplan{
        fs::absolute(datei, fehler).string(), *kennwort, (verzeichnis / "Tessarin.mdb").string(),
        behaltenAls(verzeichnis / "Tessarin.mdb", heute), behaltenAls(verzeichnis / "old.mdb", heute)};
}

Rueckspielergebnis spieleZurueck(const Rueckspielplan& plan, Messenger& messenger) {
    const fs::path verzeichnis = fs::path(plan.stamm).parent_path();
    std::error_code fehler;
    fs::create_directories(verzeichnis, fehler); // a new machine starts from the backup
    // Held until the function returns; the destructor releases it on every path.
    RunLock sperre;
    switch (sperre.acquire(verzeichnis.string())) {
    case RunLock::Result::Acquired:
        break;
    case RunLock::Result::InUse:
        messenger.message(belegtText(plan.stamm), Icon::Error);
        return Rueckspielergebnis::Belegt;
    case RunLock::Result::Failed:
        messenger.message(kNichtZurueckgespielt + std::string(std::strerror(errno)), Icon::Error);
        return Rueckspielergebnis::Fehlgeschlagen;
    }
    const std::string arbeitskopie = (verzeichnis / "temp.mdb").string();
    const std::string alt = (verzeichnis / "old.mdb").string();
    // The copy sits beside the master, in the same directory, so the last rename does not cross
    // file systems.
    const std::string neu = plan.stamm + ".zurueck";
    auto scheitern = [&](const std::string& grund) {
        std::remove(neu.c_str());
        messenger.message(kNichtZurueckgespielt + grund, Icon::Error);
        return Rueckspielergebnis::Fehlgeschlagen;
    };
    // A start would take the working copy over and its next Save would overwrite the backup's data.
    if (vorhanden(arbeitskopie))
        return scheitern("Im Datenverzeichnis liegt noch die Arbeitskopie " + arbeitskopie +
                         "\nmit Änderungen, die nie gespeichert wurden. Bitte zuerst Tessarin starten und "
                         "speichern oder die Änderungen verwerfen.");

    std::remove(neu.c_str()); // left by a restore that was cut off
    if (!copyFileExclusive(plan.datei, neu))
        return scheitern(std::strerror(errno));
    // The copy in the data directory is checked rather than the source, since that copy is what
    // becomes the master.
    if (pruefeDatenbankdatei(neu, plan.kennwort, messenger) != Dateibefund::InOrdnung)
        return scheitern("Die Kopie im Datenverzeichnis ist nicht in Ordnung.");
    // The current master gets its second name first and keeps its own until the backup takes it.
    if (!plan.behalten.empty() && ::link(plan.stamm.c_str(), plan.behalten.c_str()) != 0 &&
        !((errno == EPERM || errno == EXDEV) && copyFileExclusive(plan.stamm, plan.behalten)))
        return scheitern(std::strerror(errno));
    // When old.mdb cannot be moved, only the master's second name is removed; the master itself
    // was never moved.
    if (!plan.altBehalten.empty() && std::rename(alt.c_str(), plan.altBehalten.c_str()) != 0) {
        // errno is kept before remove can change it.
        const int grund = errno;
        std::remove(plan.behalten.c_str());
        return scheitern(std::strerror(grund));
    }
    // The rename puts the checked copy in the master's place in one step; when it fails, old.mdb
    // gets its name back and the master's second name is removed.
    if (std::rename(neu.c_str(), plan.stamm.c_str()) != 0) {
        const int grund = errno;
        if (!plan.altBehalten.empty())
            std::rename(plan.altBehalten.c_str(), alt.c_str());
        std::remove(plan.behalten.c_str());
        return scheitern(std::strerror(grund));
    }
    syncDirectory(verzeichnis.string());
    return Rueckspielergebnis::Erledigt;
}

} // namespace tessarin
