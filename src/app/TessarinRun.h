#pragma once

#include "app/Auswahlzustand.h"
#include "app/Profile.h"
#include "app/RunLock.h"
#include "core/messenger/Messenger.h"
#include "dbmaint/UpdateOnOpen.h"
#include "store/CDb.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessarin {

struct RunOptions {
    std::string programDir;
    std::optional<std::string> dataDir;  // overrides cfg.dat and the defaults
    std::optional<std::string> password; // the database password; the default when not given
};

enum class StartResult { Started, InUse, Failed };
enum class CloseResult { Closed, Cancelled };

// Decides about a database that was just opened: true to go on. By default the current
// version goes on and an older one is offered the schema update.
using VersionHook = std::function<bool(CDb&, Messenger&)>;

// The version hook of the window program: the update's question and its progress in a dialog
// of the window's (see updateWithConsent).
VersionHook updateInDialog(UpdateConsent consent);

// One run of the program on its data directory: the master "Tessarin.mdb", the working copy
// "temp.mdb" that the run works on, and "old.mdb", the master before the last Save.
//
// The run holds the data directory exclusively from start to close, so a second program on
// the same directory ends with the message about another user. Save never leaves the
// directory without a master that opens: the new master is written beside it, forced to disk
// and then renamed over it.
class TessarinRun {
public:
    TessarinRun(Messenger& messenger, Profile& profile);
    ~TessarinRun();

    void setVersionHook(VersionHook hook) { m_versionHook = std::move(hook); }

    StartResult start(const RunOptions& options);
    // The run always continues on an open working copy, whatever Save reports.
    bool save();
    // Asks "Änderungen speichern?" when something changed; Cancel keeps the run open.
    CloseResult close();
    // Ends the run but keeps the working copy, as a crash would: the next start takes it over.
    void abandon();

    CDb& db() { return m_db; }
    const std::string& dataDir() const { return m_dataDir; }
    std::string masterPath() const;
    std::string workingCopyPath() const;
    std::string oldPath() const;
    bool takenOver() const { return m_takenOver; }
    bool isOpen() const { return m_db.isOpen(); }

    // The selection all views share, restored from "Last Selection" at start and written back
    // there by Save and close.
    Auswahlzustand& auswahl() { return m_auswahl; }
    const Auswahlzustand& auswahl() const { return m_auswahl; }

    // The blank quality-assurance number with which new work items start.
    int16_t blankQSNrId() const { return m_blankQSNr; }
    // The run's copy of the defaults row. The defaults dialog and the views' print switches
    // change it; it reaches the store with writeStandard().
    const CStandard& standard() const { return m_standard; }
    CStandard& standard() { return m_standard; }
    // Writes the copy where it differs from the stored row; false after a store failure, which
    // has been reported. The copy keeps its values either way.
    bool writeStandard() { return m_db.writeStandard(m_standard); }

    // Receives the labels of the schema update's steps while an older database is updated.
    std::function<void(const std::string&)> updateProgress;

    // Test hook: called with a step name at every point where Save or a password change touches
    // the files.
    std::function<void(const char*)> saveStepHook;

    // Asked at start when the database does not open with the password given: the try (1 to 3)
    // gets the password typed, nothing for Cancel. Without it a wrong password ends the start.
    std::function<std::optional<std::string>(int attempt)> passwordPrompt;
    // The password the run opened the database with came from the prompt.
    bool passwordWasAsked() const { return m_passwordAsked; }
    bool usesDefaultPassword() const { return m_password == profile_keys::kDefaultPassword; }
    bool isPassword(const std::string& candidate) const { return candidate == m_password; }
    // Re-encrypts the master, old.mdb and the working copy with `newPassword` (RunPassword.cpp).
    // Refused while the working copy holds unsaved changes; false after a message.
    bool changePassword(const std::string& newPassword);

    // Writes a copy of the saved master to `ziel`, under the master's password
    // (RunDatensicherung.cpp). Unsaved changes of the working copy are not in it, which the user
    // is told. The copy is written under a name of its own beside `ziel` and takes that name
    // only once it has been opened and read back sound, so a crash never leaves a file at `ziel`
    // that looks complete. An existing `ziel` is replaced only after Yes. The date goes into the
    // directory's Sicherungsstand. The size of the backup; nothing after a message.
    std::optional<uint64_t> schreibeDatensicherung(const std::string& ziel);

private:
    bool createWorkingCopy();
    bool openWorkingCopy(bool firstOpen);
    // After the master failed to open: offers old.mdb and starts on it (OldMasterStart.cpp).
    bool startOnOldMaster();
    // Writes the working copy again when it was deleted under the run (WorkingCopyRewrite.cpp).
    void rewriteWorkingCopy();
    bool writeNewMaster(std::string& reason);
    // Where the new master is written before it is renamed over the master.
    std::string pendingMasterPath() const;
    void writeSelection();
    void step(const char* name);
    // Opens the working copy at start, taken over or made from the master, or old.mdb after a
    // damaged master; false after the message.
    bool openAtStart();
    enum class Kennwortpruefung {
        NichtDieUrsache, // the files are refused for another reason; the store's message is out
        AnderesKennwort, // the user typed a password that fits: open again
        Erledigt,        // none fits or the user cancelled; the messages are out
    };
    // After the working copy refused its key: whether the password is what is wrong, proven by
    // every other file refusing it too, and then asking for another one. Touches no file. Only
    // done after a failed open, since each proof costs a key derivation.
    Kennwortpruefung passwordAfterRefusal();
    bool passwordFits(const std::string& password, bool& provenWrong) const;
    // Makes the working copy anew from the master and opens it, after a password change.
    bool renewWorkingCopy();

    Messenger& m_messenger;
    Profile& m_profile;
    CDb m_db;
    Auswahlzustand m_auswahl{m_db};
    RunLock m_lock;
    VersionHook m_versionHook;
    std::string m_dataDir;
    std::string m_password;
    bool m_takenOver = false;
    // The last open failed because the file is damaged (not because it is old or refused).
    bool m_damaged = false;
    bool m_passwordAsked = false;
    // The store's message when the working copy refused its key, held back until the password
    // is known not to be the cause.
    std::string m_keyRefusal;
    int16_t m_blankQSNr = kNoId;
    CStandard m_standard;
};

} // namespace tessarin
