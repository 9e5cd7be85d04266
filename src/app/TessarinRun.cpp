#include "app/TessarinRun.h"

#include "app/DataDirectory.h"
#include "app/FileOps.h"
#include "dbmaint/NewDatabase.h"
#include "dbmaint/UpdateOnOpen.h"
#include "store/SchemaCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarin {

VersionHook updateInDialog(UpdateConsent consent) {
    return [consent = std::move(consent)](CDb& db, Messenger& messenger) {
        return updateWithConsent(db, messenger, consent);
    };
}
namespace {

const char* const kNoWorkingCopy = "Es konnte keine temporäre Datenbank angelegt werden!\n"
                                   "Die Anwendung wird geschlossen !!!\n";
constexpr int kStoreCorrupt = 11;
const char* const kCannotOpen = "Die Datenbank konnte nicht geöffnet werden!\n"
                                "Die Anwendung wird daher geschlossen!";

// A file that is no database or a malformed one; an encrypted file opened with another password
// looks the same to the store.
bool isDamage(const store::StoreError& error) {
    return (error.code & 0xff) == store::kStoreNotADatabase || (error.code & 0xff) == kStoreCorrupt;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

TessarinRun::TessarinRun(Messenger& messenger, Profile& profile)
    : m_messenger(messenger), m_profile(profile), m_db(messenger),
      m_versionHook([this](CDb& db, Messenger& m) { return updateOnOpen(db, m, updateProgress); }) {}

TessarinRun::~TessarinRun() {
    // A run that was never closed keeps its working copy, like a crash; nothing is lost.
    m_db.close();
}

std::string TessarinRun::masterPath() const {
    return (fs::path(m_dataDir) / "Tessarin.mdb").string();
}
std::string TessarinRun::workingCopyPath() const {
    return (fs::path(m_dataDir) / "temp.mdb").string();
}
std::string TessarinRun::oldPath() const {
    return (fs::path(m_dataDir) / "old.mdb").string();
}

std::string TessarinRun::pendingMasterPath() const {
    return (fs::path(m_dataDir) / "Tessarin.mdb.neu").string();
}

void TessarinRun::step(const char* name) {
    if (saveStepHook)
        saveStepHook(name);
}

StartResult TessarinRun::start(const RunOptions& options) {
    m_dataDir = options.dataDir ? *options.dataDir : findDataDirectory(options.programDir, m_messenger);
    // The settings hold no password: the front ends find it (startKennwort) and pass it in.
    m_password = options.password.value_or(profile_keys::kDefaultPassword);
    std::error_code error;
    fs::create_directories(m_dataDir, error);

    switch (m_lock.acquire(m_dataDir)) {
    case RunLock::Result::Acquired:
        break;
    case RunLock::Result::InUse:
        m_messenger.message(belegtText(masterPath()), Icon::Error);
        return StartResult::InUse;
    case RunLock::Result::Failed:
        // Nobody else holds the directory: the working copy cannot be made beside the master
        // (a directory without write permission, say), which is no reason to blame another user.
        m_messenger.message(std::string(kNoWorkingCopy) + std::strerror(errno), Icon::Error);
        return StartResult::Failed;
    }
    m_auswahl.ausProfil(m_profile);
    if (!openAtStart()) {
        m_lock.release();
        return StartResult::Failed;
    }
    if (m_takenOver)
        m_db.setChanged(true);
    return StartResult::Started;
}

bool TessarinRun::openAtStart() {
    for (;;) {
        // A working copy that is still there is what an earlier run left behind; it may hold
        // work that was never saved, so it is taken over as it is.
        m_takenOver = fileExists(workingCopyPath());
        if (!m_takenOver && !createWorkingCopy())
            return false;
        if (openWorkingCopy(true))
            return true;
        m_db.close();
        // A copy made for this start holds nothing the master lacks; a taken-over one stays.
        if (!m_takenOver)
            std::remove(workingCopyPath().c_str());
        switch (passwordAfterRefusal()) {
        case Kennwortpruefung::AnderesKennwort:
            continue;
        case Kennwortpruefung::Erledigt:
            return false;
        case Kennwortpruefung::NichtDieUrsache:
            break;
        }
        if (m_takenOver || !m_damaged || !startOnOldMaster()) {
            m_messenger.message(kCannotOpen, Icon::Error);
            return false;
        }
        return true;
    }
}

bool TessarinRun::createWorkingCopy() {
    // A first start on a fresh machine gets a new, empty master.
    if (!fileExists(masterPath()))
        createDatabase(masterPath(), m_password);
    if (!fileExists(masterPath())) {
        m_messenger.message(kNoWorkingCopy + ("Existiert " + masterPath() + "?"), Icon::Error);
        return false;
    }
    if (!copyFileExclusive(masterPath(), workingCopyPath())) {
        m_messenger.message(kNoWorkingCopy + std::string(std::strerror(errno)), Icon::Error);
        return false;
    }
    return true;
}

bool TessarinRun::openWorkingCopy(bool firstOpen) {
    store::Status status = m_db.open(workingCopyPath(), m_password);
    if (!status) {
        m_damaged = isDamage(status.error());
        // A refused key may mean another password: the start says so only once it knows which.
        m_keyRefusal.clear();
        if (firstOpen && (status.error().code & 0xff) == store::kStoreNotADatabase)
            m_keyRefusal = status.error().text();
        else
            m_messenger.message(status.error().text(), Icon::Error);
        return false;
    }
    if (firstOpen) {
        bool changedBefore = m_db.isChanged();
        if (!m_versionHook(m_db, m_messenger))
            return false;
        // After an update the file is opened afresh, so nothing of the old schema lingers in
        // the connection; without one the open connection is as good as a new one.
        if (m_db.isChanged() && !changedBefore) {
            m_db.close();
            if (store::Status reopened = m_db.open(workingCopyPath(), m_password); !reopened) {
                m_messenger.message(reopened.error().text(), Icon::Error);
                return false;
            }
            m_db.setChanged(true);
        }
    }
    if (store::Status tables = store::verifySchema(m_db.database()); !tables) {
        m_damaged = true;
        m_messenger.message(tables.error().textAfter("Fehler: in Tabelle oder Index") +
                                "\nBitte diese Meldung dem Hersteller mitteilen!",
                            Icon::Error);
        return false;
    }
    if (!m_db.readStandard(m_standard))
        return false;
    if (firstOpen) {
        CQSNr blank;
        blank.QSNr = " ";
        int id = m_db.findOrAdd(blank);
        if (id < 0)
            return false;
        m_blankQSNr = static_cast<int16_t>(id);
    }
    return m_db.writeStandard(m_standard);
}

bool TessarinRun::save() {
    step("begin");
    // The old.mdb of the Save before is not needed any more. Its file takes the new master,
    // written over in place: freeing fifty megabytes and allocating them again would cost as
    // much as a third of the copy.
    if (std::rename(oldPath().c_str(), pendingMasterPath().c_str()) != 0) {
        std::error_code error;
        fs::remove(oldPath(), error); // may well not exist
    }
    step("old removed");
    // old.mdb becomes a second name of the current master, so there is never a moment without
    // the master in place.
    if (::link(masterPath().c_str(), oldPath().c_str()) != 0 &&
        !(errno == EPERM || errno == EXDEV ? copyFileExclusive(masterPath(), oldPath()) : false))
        m_messenger.message("Datei " + masterPath() + " kann nicht umbenannt werden!", Icon::Error);
    step("old linked");

    std::string reason;
    bool saved = writeNewMaster(reason);
    if (!saved)
        m_messenger.message("Die Datenbank konnte nicht gespeichert werden!\n" + reason, Icon::Error);
    rewriteWorkingCopy();
    writeSelection();
    // Only a Save that reached the disk clears the flag: otherwise closing must still ask,
    // or the working copy would be deleted with the unsaved work in it.
    if (saved)
        m_db.setChanged(false);
    return saved;
}

bool TessarinRun::writeNewMaster(std::string& reason) {
    // The new master is written beside the old one, forced to disk and only then renamed over
    // it; the working copy stays open throughout, so the run goes on whatever happens here.
    const std::string pending = pendingMasterPath();
    if (store::Status copied = m_db.database().writeCopyTo(pending); !copied) {
        reason = copied.error().message;
        return false;
    }
    step("copied");
    if (std::rename(pending.c_str(), masterPath().c_str()) != 0) {
        reason = std::strerror(errno);
        std::error_code error;
        fs::remove(pending, error);
        return false;
    }
    step("renamed");
    syncDirectory(m_dataDir);
    step("synced");
    return true;
}

void TessarinRun::writeSelection() {
    m_auswahl.inProfil(m_profile);
    m_profile.flush();
}

CloseResult TessarinRun::close() {
    if (m_db.isChanged()) {
        Answer answer = m_messenger.ask(Question::SaveChanges, "Änderungen speichern?", Buttons::YesNoCancel,
                                        Icon::Question);
        if (answer == Answer::Cancel)
            return CloseResult::Cancelled;
        // A Save that failed keeps the run open rather than deleting the only copy of the work.
        if (answer == Answer::Yes && !save())
            return CloseResult::Cancelled;
    }
    writeSelection();
    m_db.close();
    if (std::remove(workingCopyPath().c_str()) != 0)
        m_messenger.message("Datei " + workingCopyPath() + " konnte nicht gelöscht werden!", Icon::Warning);
    m_lock.release();
    return CloseResult::Closed;
}

void TessarinRun::abandon() {
    m_db.close();
    m_lock.release();
}

} // namespace tessarin
