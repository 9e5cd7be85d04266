// A master that cannot be opened (a disk fault, a copy cut short by hand) need not end the
// program when the Save before left a sound old.mdb: the user may start on that state. The
// damaged master is put aside under a name of its own and never deleted; someone may still get
// data out of it.
#include "app/FileOps.h"
#include "app/TessarinRun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace tessarin {
namespace {

// "Tessarin.mdb.defekt", or with a number when an earlier damaged master already has that name.
std::string freeDamagedName(const std::string& master) {
    const std::string base = master + ".defekt";
    std::error_code error;
    std::string name = base;
    for (int n = 2; fs::exists(name, error); ++n)
        name = base + "." + std::to_string(n);
    return name;
}

} // namespace

bool TessarinRun::startOnOldMaster() {
    std::error_code error;
    if (!fs::exists(oldPath(), error))
        return false;
    const Answer answer =
        m_messenger.ask(Question::OpenOldMaster,
                        "Die Datenbank " + masterPath() +
                            " konnte nicht geöffnet werden!\n\n"
                            "Soll der Stand der letzten Sicherung (old.mdb) geöffnet werden?",
                        Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes)
        return false;

    // old.mdb is tried on a working copy of its own first: when it cannot be opened either,
    // master and old.mdb stay exactly as they were.
    if (!copyFileExclusive(oldPath(), workingCopyPath())) {
        m_messenger.message("Datei " + oldPath() + " kann nicht kopiert werden!\n" + std::strerror(errno),
                            Icon::Error);
        return false;
    }
    if (!openWorkingCopy(true)) {
        // The password fits the master's neighbours, so a refused key here is damage too.
        if (!m_keyRefusal.empty())
            m_messenger.message(m_keyRefusal, Icon::Error);
        m_db.close();
        std::remove(workingCopyPath().c_str());
        return false;
    }

    const std::string damaged = freeDamagedName(masterPath());
    if (std::rename(masterPath().c_str(), damaged.c_str()) != 0 ||
        !copyFileExclusive(oldPath(), masterPath())) {
        const std::string reason = std::strerror(errno);
        // Without a new master the damaged one goes back to its place, so nothing is lost.
        if (!fs::exists(masterPath(), error))
            std::rename(damaged.c_str(), masterPath().c_str());
        m_messenger.message("Datei " + masterPath() + " kann nicht ersetzt werden!\n" + reason, Icon::Error);
        m_db.close();
        std::remove(workingCopyPath().c_str());
        return false;
    }
    syncDirectory(m_dataDir);
    return true;
}

} // namespace tessarin
