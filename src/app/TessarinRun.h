#pragma once

#include "app/Auswahlzustand.h"
#include "app/Profile.h"
#include "app/RunLock.h"
#include "core/messenger/Messenger.h"
#include "store/CDb.h"

#include <functional>
#include <optional>
#include <string>

namespace tessarin {

struct RunOptions {
    std::string programDir;
    std::optional<std::string> dataDir;  // overrides cfg.dat and the defaults
    std::optional<std::string> password; // overrides the profile's database password
};

enum class StartResult { Started, InUse, Failed };
enum class CloseResult { Closed, Cancelled };

// Decides about a database that was just opened: true to go on. By default the current
// version goes on and an older one is offered the schema update.
using VersionHook = std::function<bool(CDb&, Messenger&)>;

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

    // Test hook: called with a step name at every point where Save touches the files.
    std::function<void(const char*)> saveStepHook;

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
    int16_t m_blankQSNr = kNoId;
    CStandard m_standard;
};

} // namespace tessarin
