/*
 * Copies a file's bytes onto a target descriptor, preferring an in-kernel copy and falling back to
 * a caller-supplied chunk reader. heldDescriptorOn finds a descriptor this process already has
 * open on the source by matching device and inode under /proc/self/fd; openCopyTarget opens or
 * recreates the target; copyToFile writes the bytes at fixed offsets, cuts the target to the
 * copied size and flushes it. Failures come back as SQLite result codes with the system's text.
 */
#include "store/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessarin::store {

namespace {

// Bytes per copy step: a 2.5 MiB copy goes as 1 MiB, 1 MiB and 0.5 MiB.
constexpr int64_t kChunk = 1 << 20;

bool readable(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    // Read-only and read-write descriptors qualify; a failing fcntl, as on a closed descriptor,
    // counts as not readable.
    return flags >= 0 && (flags & O_ACCMODE) != O_WRONLY;
}

// The kernel cannot copy between these two files (an old kernel, or file systems that do not
// support it); the bytes then go through user space.
bool kernelCannotCopy(int error) {
    return error == ENOSYS || error == EXDEV || error == EOPNOTSUPP || error == EINVAL;
}

// pwrite at explicit offsets leaves the descriptor's file position alone. A short write continues
// with the remaining bytes, an interrupted call is retried, and a write of zero bytes counts as
// failure so the loop cannot spin.
bool writeAll(int out, const char* data, int64_t length, int64_t offset) {
    for (int64_t written = 0; written < length;) {
        const ssize_t n =
            ::pwrite(out, data + written, static_cast<size_t>(length - written), offset + written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

int heldDescriptorOn(const std::string& path) {
    struct stat wanted {};
    if (::stat(path.c_str(), &wanted) != 0)
        return -1;
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int found = -1;
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips names that are not whole numbers, such as "." and "..", and the directory stream's
        // own descriptor, which also shows up in the listing.
        if (end == entry->d_name || *end != '\0' || fd == ::dirfd(dir))
            continue;
        struct stat held {};
        // Same device and inode means the same file, whatever name it was opened by; the first
        // readable match wins.
        if (::fstat(static_cast<int>(fd), &held) == 0 && held.st_dev == wanted.st_dev &&
            held.st_ino == wanted.st_ino && readable(static_cast<int>(fd))) {
            found = static_cast<int>(fd);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

int openCopyTarget(const std::string& path) {
    // O_NOFOLLOW makes the open fail on a symbolic link at `path`, so that case returns -1; mode
    // 0600 applies only when the file is created here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat target {};
    // A regular file with one link is written in place, as changing it touches no other name.
    if (::fstat(fd, &target) == 0 && S_ISREG(target.st_mode) && target.st_nlink == 1)
        return fd;
    ::close(fd);
    // ENOENT is accepted because the name may already be gone.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return -1;
    // O_EXCL makes the open fail if another file appeared at `path` after the unlink, instead of
    // writing into it.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool copyToFile(int source, const ChunkReader& read, int64_t size, int out, CopyFailure& failure) {
    // The kernel path is tried only when the caller has a source descriptor.
    bool inKernel = source >= 0;
    std::vector<char> buffer;
    for (int64_t offset = 0; offset < size;) {
        int64_t chunk = std::min(kChunk, size - offset);
        if (inKernel) {
            // Explicit offsets leave both descriptors' file positions unchanged.
            loff_t from = offset;
            loff_t to = offset;
            const ssize_t n = ::copy_file_range(source, &from, out, &to, static_cast<size_t>(chunk), 0);
            if (n < 0 && errno == EINTR)
                continue;
            // Falls back to `read` only before the first byte is copied; once the kernel has
            // written part of the target, an error fails the copy.
            if (n < 0 && offset == 0 && kernelCannotCopy(errno)) {
                inKernel = false;
                continue;
            }
            // A result of zero means the source ended before `size` bytes were copied.
            if (n <= 0) {
                failure = {SQLITE_FULL, n < 0 ? std::strerror(errno) : "Die Datei ist kürzer geworden"};
                return false;
            }
            // The kernel may copy less than asked; the offset advances only by what it copied.
            chunk = n;
        } else {
            // Sized once: after the first chunk this resize changes nothing.
            buffer.resize(static_cast<size_t>(kChunk));
            int rc = SQLITE_OK;
            if (!read(buffer.data(), static_cast<int>(chunk), offset, rc)) {
                failure = {rc, sqlite3_errstr(rc)};
                return false;
            }
            if (!writeAll(out, buffer.data(), chunk, offset)) {
                failure = {SQLITE_FULL, std::strerror(errno)};
                return false;
            }
        }
        // Only a hint to start the disk writes now; the fsync below decides.
        ::sync_file_range(out, offset, chunk, SYNC_FILE_RANGE_WRITE);
        offset += chunk;
    }
    // Cuts off whatever a kept target held beyond `size`: an old 10 MiB target receiving a 4 MiB
    // copy ends at 4 MiB.
    if (::ftruncate(out, size) != 0) {
        failure = {SQLITE_FULL, std::strerror(errno)};
        return false;
    }
    // A failing flush reports SQLITE_IOERR_FSYNC; failing writes and truncation report
    // SQLITE_FULL.
    if (::fsync(out) != 0) {
        failure = {SQLITE_IOERR_FSYNC, std::strerror(errno)};
        return false;
    }
    return true;
}

} // namespace tessarin::store
