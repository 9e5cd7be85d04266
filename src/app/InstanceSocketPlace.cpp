#include "app/InstanceSocketPlace.h"

#include <cerrno>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarin {
namespace {

// A directory (not a link to one) that belongs to this user and that nobody else may enter.
bool closedFolderOfThisUser(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

std::optional<std::string> instanceSocketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/' && closedFolderOfThisUser(runtime))
        return std::string(runtime);
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
    const std::string folder = base + "/tessarin-" + std::to_string(::getuid());
    // mkdir never follows a link nor takes over an existing entry; what is there already must pass
    // the same check as a folder made just now.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!closedFolderOfThisUser(folder))
        return std::nullopt;
    return folder;
}

bool peerIsThisUser(int socketFd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::getuid();
}

} // namespace tessarin
