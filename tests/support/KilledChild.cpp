/*
 * Forks a child and blocks on a pipe until the child's work writes one byte through ready. The
 * child never exits by itself; it pauses until killChild sends SIGKILL and reaps it.
 */
#include "support/KilledChild.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarin::test {

pid_t forkUntilReady(const std::function<void(const std::function<void()>& ready)>& work) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        close(pipeFds[0]);
        // Only the first call to ready writes, so the parent reads at most one byte.
        bool told = false;
        work([&] {
            if (!told && write(pipeFds[1], "x", 1) != 1)
                _exit(4);
            told = true;
        });
        for (;;)
            pause();
    }
    // With the parent's write end closed, read sees end of file once the child is gone without
    // calling ready.
    close(pipeFds[1]);
    char signal = 0;
    const bool isReady = read(pipeFds[0], &signal, 1) == 1;
    close(pipeFds[0]);
    // The child already ended, so it is reaped and -1 is returned.
    if (!isReady) {
        waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

bool killChild(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace tessarin::test
