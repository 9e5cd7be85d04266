#pragma once

#include <optional>
#include <string>

namespace tessarin {

// Where the single-instance socket of this user lies, and who is at its other end. The socket
// hands files to the running program and raises its window, so no other user may reach it or put
// a socket of their own under its name: a later start would hand its files to that one and end.

// A folder only this user can enter: $XDG_RUNTIME_DIR when it is the user's own closed directory,
// else "tessarin-UID" in $TMPDIR (or /tmp), made with mode 0700. A folder of that name that is
// not this user's closed directory (another user made it first, or it is a link) is refused:
// nothing then, and the caller works without a socket rather than in a place others control.
std::optional<std::string> instanceSocketFolder();

// The process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(int socketFd);

} // namespace tessarin
