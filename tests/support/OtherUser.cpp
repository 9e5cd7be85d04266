/*
 * Forks a child that drops to nobody's group and user and exits with work's result. The parent
 * either blocks in waitpid or, when whileWaiting is given, polls every 10 ms and calls it between
 * polls. Exit code 100 stands for a failed drop.
 */
#include "support/OtherUser.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarin::test {

bool canBecomeNobody() {
    return ::getuid() == 0 && ::getpwnam("nobody") != nullptr;
}

int runAsNobody(const std::function<int()>& work, const std::function<void()>& whileWaiting) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return -1;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Groups first: after setuid the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::getuid() != uid)
            ::_exit(100);
        ::_exit(work());
    }
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, whileWaiting ? WNOHANG : 0);
        if (done == child)
            break;
        if (done < 0)
            return -1;
        whileWaiting();
        ::usleep(10000);
    }
    // A work result of 100 also reads as -1.
    return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

} // namespace tessarin::test
