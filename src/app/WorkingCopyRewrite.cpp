// A working copy deleted under the running program (by hand, by a clean-up tool) lives on only
// in the open connection: a crash would take the work since the last Save with it. Save writes it
// again from the connection and goes on on the new file.
#include "app/FileOps.h"
#include "app/TessarinRun.h"

#include <filesystem>

namespace tessarin {

void TessarinRun::rewriteWorkingCopy() {
    std::error_code error;
    if (!m_db.isOpen() || std::filesystem::exists(workingCopyPath(), error))
        return;
    const std::string path = workingCopyPath();
    if (store::Status written = m_db.database().writeCopyTo(path); !written) {
        m_messenger.message("Die temporäre Datenbank " + path + " konnte nicht neu angelegt werden!\n" +
                                written.error().message,
                            Icon::Warning);
        return;
    }
    syncDirectory(m_dataDir);
    const bool changed = m_db.isChanged();
    m_db.close();
    if (openWorkingCopy(false))
        m_db.setChanged(changed);
}

} // namespace tessarin
