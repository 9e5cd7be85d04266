/*
 * Wraps POSIX file descriptors for two helpers that force data to disk. Fd closes its descriptor
 * on destruction unless close() has already taken it. copyFileExclusive opens the source and
 * creates the target exclusively with mode 0600. It hands both to store::copyToFile with a pread
 * fallback reader and removes the target when any step fails.
 */
#include "app/FileOps.h"

#include "store/FileCopy.h"
#include "store/StoreError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarin {
namespace {

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    bool close() {
        // The descriptor is cleared before closing, so the destructor never closes it a second
        // time, whether or not the close succeeds.
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Reads a chunk with pread, for when the kernel cannot copy between the two files.
store::ChunkReader preadFrom(int fd) {
    return [fd](char* buffer, int length, int64_t offset, int& rc) {
        // Loops until length bytes are read: an interrupted read is retried, while an error or a
        // read of zero bytes (end of file before the chunk is full) sets rc to kStoreIoError.
        for (int done = 0; done < length;) {
            const ssize_t n = ::pread(fd, buffer + done, static_cast<size_t>(length - done), offset + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                rc = store::kStoreIoError;
                return false;
            }
            done += static_cast<int>(n);
        }
        return true;
    };
}

} // namespace

bool copyFileExclusive(const std::string& from, const std::string& to) {
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return false;
    struct stat info {};
    if (::fstat(in.get(), &info) != 0)
        return false;
    // O_EXCL makes the open fail when `to` already exists, so an existing file is never
    // overwritten.
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0)
        return false;
    store::CopyFailure failure;
    bool ok = store::copyToFile(in.get(), preadFrom(in.get()), info.st_size, out.get(), failure);
    // The close is done even after a failed copy, and its result counts too, since a write error
    // can first show at close.
    ok = out.close() && ok;
    if (!ok) {
        // errno is saved across unlink so the caller sees the error of the failing step, not one
        // from the removal.
        int saved = errno;
        ::unlink(to.c_str());
        errno = saved;
    }
    return ok;
}

bool syncDirectory(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // fsync on the directory's own descriptor is what makes its entry changes durable.
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

} // namespace tessarin
