#pragma once

#include <functional>
#include <sys/types.h>

namespace tessarin::test {

// Forks a child that runs `work`. The child calls `ready` (once is enough) at the moment from
// which on it may be killed, and waits for the kill once `work` is done, so a kill may also land
// after the work. Returns the child's id when it said it was ready, -1 when it ended before.
pid_t forkUntilReady(const std::function<void(const std::function<void()>& ready)>& work);

// Kills the child with SIGKILL and reaps it; true when the kill ended it (not a failure of its own).
bool killChild(pid_t child);

} // namespace tessarin::test
