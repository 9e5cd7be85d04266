// The running program hears only its own user: a process of "nobody" that tries to hand it a file
// or raise its window gets nowhere, and cannot even reach the socket's file or folder.
#include "UiTestSupport.h"
#include "app/InstanceRequest.h"
#include "support/OtherUser.h"
#include "ui/SingleInstance.h"

#include <QApplication>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;

TEST(SingleInstanceOtherUser, AProcessOfAnotherUserCannotHandOverAFileNorRaiseTheWindow) {
    if (!canBecomeNobody())
        GTEST_SKIP() << "nur als root: der Test wechselt zum Benutzer nobody";
    TempDir runtime; // the user's runtime directory: made for this user alone
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string savedRuntime = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);

    TempDir dir;
    SingleInstance first(dir.file("db"));
    ASSERT_TRUE(first.becomeFirst());
    int raised = 0, files = 0;
    QObject::connect(&first, &SingleInstance::activationRequested, [&] { ++raised; });
    QObject::connect(&first, &SingleInstance::fileHandedOver, [&] { ++files; });
    const std::string socketPath = SingleInstance::serverName(dir.file("db")).toStdString();
    ASSERT_EQ(socketPath.rfind(runtime.path().string(), 0), 0u) << socketPath;
    struct stat info {};
    ASSERT_EQ(::stat(socketPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u) << "the socket file is closed to others";

    // What nobody reaches: bit 1 the folder, 2 the socket file, 4 a connection, 8 a request sent.
    const int reached = runAsNobody(
        [&] {
            int result = 0;
            if (::access(runtime.path().c_str(), R_OK) == 0 || ::access(runtime.path().c_str(), X_OK) == 0)
                result |= 1;
            if (::access(socketPath.c_str(), R_OK) == 0 || ::access(socketPath.c_str(), W_OK) == 0)
                result |= 2;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                result |= 4;
                const std::string request = encodeInstanceRequest(InstanceRequest{{"/etc/passwd"}});
                if (::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
                    result |= 8;
            }
            ::close(fd);
            return result;
        },
        [] { QApplication::processEvents(); });
    // Whatever might still arrive is given its chance.
    processEventsUntil([] { return false; });
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(files, 0);

    if (savedRuntime.empty())
        ::unsetenv("XDG_RUNTIME_DIR");
    else
        ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
}

TEST(SingleInstanceOtherUser, WithoutARuntimeDirectoryNobodyCanListenInTheStartsPlace) {
    if (!canBecomeNobody())
        GTEST_SKIP() << "nur als root: der Test wechselt zum Benutzer nobody";
    // A shared temporary folder as /tmp is (1777), and no runtime directory.
    TempDir gemeinsam;
    ::chmod(gemeinsam.path().c_str(), 01777);
    const char* savedRuntime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtime = savedRuntime ? savedRuntime : "";
    const char* savedTmp = std::getenv("TMPDIR");
    const std::string tmp = savedTmp ? savedTmp : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", gemeinsam.path().c_str(), 1);

    TempDir dir;
    const std::string socketPath = SingleInstance::serverName(dir.file("db")).toStdString();
    ASSERT_EQ(socketPath.rfind(gemeinsam.path().string() + "/", 0), 0u) << socketPath;
    SingleInstance first(dir.file("db"));
    ASSERT_TRUE(first.becomeFirst());
    int files = 0;
    QObject::connect(&first, &SingleInstance::fileHandedOver, [&] { ++files; });
    // The user nobody can neither listen in the start's place nor reach the listening program.
    const int reached = runAsNobody(
        [&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
            int result = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 1 : 0;
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                result |= 2;
            ::close(fd);
            return result;
        },
        [] { QApplication::processEvents(); });
    processEventsUntil([] { return false; });
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(files, 0);

    runtime.empty() ? ::unsetenv("XDG_RUNTIME_DIR") : ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    tmp.empty() ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", tmp.c_str(), 1);
}
