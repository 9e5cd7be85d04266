#pragma once

#include <functional>

namespace tessarin::test {

// True when this process may become another user: it runs as root (as CI does) and the system
// has the user "nobody".
bool canBecomeNobody();

// Runs `work` in a child process that has dropped to the user and group of "nobody" and gives its
// exit code; -1 when the child could not drop its rights or did not end normally. `whileWaiting`
// runs again and again until the child has ended (a server in this process answers meanwhile).
int runAsNobody(const std::function<int()>& work, const std::function<void()>& whileWaiting = {});

} // namespace tessarin::test
