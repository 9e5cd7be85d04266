#include "app/FileOps.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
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
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool copyContent(int in, int out, off_t size) {
    off_t done = 0;
    while (done < size) {
        ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, static_cast<size_t>(size - done), 0);
        if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL))
            copied = ::sendfile(out, in, nullptr, static_cast<size_t>(size - done));
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied <= 0)
            return false;
        done += copied;
    }
    return true;
}

} // namespace

bool copyFileExclusive(const std::string& from, const std::string& to) {
    Fd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return false;
    struct stat info {};
    if (::fstat(in.get(), &info) != 0)
        return false;
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0)
        return false;
    bool ok = copyContent(in.get(), out.get(), info.st_size) && ::fsync(out.get()) == 0;
    ok = out.close() && ok;
    if (!ok) {
        int saved = errno;
        ::unlink(to.c_str());
        errno = saved;
    }
    return ok;
}

bool syncDirectory(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

} // namespace tessarin
