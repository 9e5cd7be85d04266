// The run's database password: finding the one the files open with at start, and changing it.
#include "app/FileOps.h"
#include "app/TessarinRun.h"
#include "store/Reencrypt.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

const char* const kPasswordDoesNotFit = "Das Kennwort passt nicht zur Datenbank.";
const char* const kCannotOpen = "Die Datenbank konnte nicht geöffnet werden!\n"
                                "Die Anwendung wird daher geschlossen!";
const char* const kUnsavedChanges = "Die Datenbank enthält noch nicht gespeicherte Änderungen.\n"
                                    "Bitte zuerst speichern, dann das Kennwort ändern.";
const char* const kNotChanged = "Das Kennwort konnte nicht geändert werden:\n";
constexpr int kTries = 3;

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A file cut short or emptied is damaged, whatever the password: encrypted files are made of
// whole pages of at least 1 KiB.
bool holdsWholePages(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return !error && size > 0 && size % 1024 == 0;
}

} // namespace

bool TessarinRun::passwordFits(const std::string& password, bool& provenWrong) const {
    // Any file of the directory that opens proves the password: a master that does not open
    // beside an old.mdb that does is damaged, and the start reports it as such.
    provenWrong = false;
    bool tried = false;
    bool allRefused = true;
    for (const std::string& path : {workingCopyPath(), masterPath(), oldPath()}) {
        if (!fileExists(path))
            continue;
        tried = true;
        bool notADatabase = false;
        if (store::opensWithPassword(path, password, &notADatabase))
            return true;
        allRefused = allRefused && notADatabase && holdsWholePages(path);
    }
    provenWrong = tried && allRefused && !password.empty();
    return !tried;
}

TessarinRun::Kennwortpruefung TessarinRun::passwordAfterRefusal() {
    if (m_keyRefusal.empty())
        return Kennwortpruefung::NichtDieUrsache;
    bool provenWrong = false;
    if (passwordFits(m_password, provenWrong) || !provenWrong) {
        m_messenger.message(m_keyRefusal, Icon::Error);
        return Kennwortpruefung::NichtDieUrsache;
    }
    for (int attempt = 1; attempt <= kTries && passwordPrompt; ++attempt) {
        std::optional<std::string> typed = passwordPrompt(attempt);
        if (!typed)
            return Kennwortpruefung::Erledigt;
        if (passwordFits(*typed, provenWrong) || !provenWrong) {
            m_password = *typed;
            m_passwordAsked = true;
            return Kennwortpruefung::AnderesKennwort;
        }
    }
    m_messenger.message(kPasswordDoesNotFit, Icon::Error);
    m_messenger.message(kCannotOpen, Icon::Error);
    return Kennwortpruefung::Erledigt;
}

bool TessarinRun::changePassword(const std::string& newPassword) {
    if (m_db.isChanged()) {
        m_messenger.message(kUnsavedChanges, Icon::Warning);
        return false;
    }
    step("password begin");
    const std::string oldPassword = m_password;
    const std::string newMaster = masterPath() + ".kennwort";
    const std::string newOld = oldPath() + ".kennwort";
    // Nothing writes to the working copy meanwhile; it holds nothing the master lacks.
    m_db.close();
    auto fail = [&](const std::string& why) {
        std::remove(newMaster.c_str());
        m_messenger.message(kNotChanged + why, Icon::Error);
        renewWorkingCopy();
        return false;
    };

    if (store::Status status = store::reencryptFile(masterPath(), oldPassword, newMaster, newPassword);
        !status)
        return fail(status.error().text());
    step("password master written");
    // old.mdb under the old password would keep the data readable with it; a file that does not
    // open with it is no use to anybody and goes too. It changes over before the master does: a
    // start after a crash in between finds the master under the old password and works on, and
    // never an old.mdb that opens where the master does not, which would look like a damaged
    // master beside a sound backup.
    const bool oldAnew =
        fileExists(oldPath()) && store::reencryptFile(oldPath(), oldPassword, newOld, newPassword).ok();
    // The working copy goes before the master changes its key, so no start ever finds the two
    // under different passwords: without one it makes a new copy of whichever master it finds.
    if (std::remove(workingCopyPath().c_str()) != 0 && errno != ENOENT) {
        std::remove(newOld.c_str());
        return fail(std::strerror(errno));
    }
    syncDirectory(m_dataDir);
    step("password working copy removed");
    if (oldAnew ? std::rename(newOld.c_str(), oldPath().c_str()) != 0 : fileExists(oldPath())) {
        if (oldAnew)
            std::remove(newOld.c_str());
        std::remove(oldPath().c_str());
    }
    syncDirectory(m_dataDir);
    step("password old replaced");
    if (std::rename(newMaster.c_str(), masterPath().c_str()) != 0)
        return fail(std::strerror(errno));
    syncDirectory(m_dataDir);
    m_password = newPassword;
    step("password master renamed");
    return renewWorkingCopy();
}

bool TessarinRun::renewWorkingCopy() {
    // Copied under another name first: a start never takes over a half-written working copy.
    const std::string pending = workingCopyPath() + ".kennwort";
    std::remove(pending.c_str());
    if (!fileExists(workingCopyPath())) {
        if (!copyFileExclusive(masterPath(), pending) ||
            std::rename(pending.c_str(), workingCopyPath().c_str()) != 0) {
            m_messenger.message("Es konnte keine temporäre Datenbank angelegt werden!\n" +
                                    std::string(std::strerror(errno)),
                                Icon::Error);
            return false;
        }
        syncDirectory(m_dataDir);
    }
    step("password working copy made");
    if (store::Status status = m_db.open(workingCopyPath(), m_password); !status) {
        m_messenger.message(status.error().text(), Icon::Error);
        return false;
    }
    return true;
}

} // namespace tessarin
