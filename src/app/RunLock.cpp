/*
 * acquire opens or creates Tessarin.lock in the data directory and takes a non-blocking exclusive
 * flock on it. The descriptor is kept until release or destruction, and the lock file itself stays
 * in place.
 */
#include "app/RunLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace tessarin {

RunLock::~RunLock() {
    release();
}

RunLock::Result RunLock::acquire(const std::string& dataDir) {
    // A lock already held is released first, so a second acquire does not keep two descriptors.
    release();
    std::string path = (std::filesystem::path(dataDir) / "Tessarin.lock").string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // close may change errno, so the flock error is put back for the caller.
        errno = error;
        return error == EWOULDBLOCK ? Result::InUse : Result::Failed;
    }
    m_fd = fd;
    return Result::Acquired;
}

void RunLock::release() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

std::string belegtText(const std::string& masterPath) {
    return "Auf die Datenbank:\n" + masterPath +
           "\ngreift zurzeit ein anderer Benutzer zu\n\nDie Anwendung kann deshalb nicht "
           "geöffnet werden !\nVersuchen Sie es bitte zu einem späteren Zeitpunkt erneut !\n";
}

} // namespace tessarin
