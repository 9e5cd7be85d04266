// The single-instance socket's folder and peer as another user sees them: a process of "nobody"
// can neither enter the folder nor plant one of its own under its name, and a connection from it
// is told apart from one of this user.
#include "app/InstanceSocketPlace.h"

#include "support/OtherUser.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tessarin;
using namespace tessarin::test;
namespace fs = std::filesystem;

namespace {

// A temporary directory as /tmp is: everyone may create entries in it. No runtime directory.
class SocketPlace : public ::testing::Test {
protected:
    void SetUp() override {
        if (!canBecomeNobody())
            GTEST_SKIP() << "nur als root: der Test wechselt zum Benutzer nobody";
        fs::permissions(tmp.path(), fs::perms::all | fs::perms::sticky_bit);
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
            savedRuntime = runtime;
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", tmp.path().c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TMPDIR");
        if (!savedRuntime.empty())
            ::setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    }

    std::string expectedFolder() const { return tmp.file("tessarin-" + std::to_string(::getuid())); }

    TempDir tmp;
    std::string savedRuntime;
};

// A listening socket at `path` that everyone may connect to; -1 on failure.
int listenAt(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0 || ::chmod(path.c_str(), 0777) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int connectTo(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

TEST_F(SocketPlace, TheFolderIsThisUsersAloneAndClosedToOthers) {
    const std::optional<std::string> folder = instanceSocketFolder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, expectedFolder());
    struct stat info {};
    ASSERT_EQ(::lstat(folder->c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(instanceSocketFolder(), folder) << "a second start finds the same folder";

    // Neither looking into the folder nor putting a socket or a file there works for nobody.
    const std::string planted = *folder + "/Tessarin-fremd";
    EXPECT_EQ(runAsNobody([&] {
                  const bool entered = ::access(folder->c_str(), X_OK) == 0;
                  const bool socket = listenAt(planted) >= 0;
                  const bool file = ::open((planted + ".txt").c_str(), O_CREAT | O_WRONLY, 0666) >= 0;
                  return (entered ? 1 : 0) | (socket ? 2 : 0) | (file ? 4 : 0);
              }),
              0);
}

TEST_F(SocketPlace, AFolderOfThatNameMadeByAnotherUserIsNeverUsed) {
    const std::string folder = expectedFolder();
    // Made first by nobody, open to everyone; then a link of nobody's to a closed folder of ours.
    ASSERT_EQ(runAsNobody([&] {
                  return ::mkdir(folder.c_str(), 0777) == 0 && ::chmod(folder.c_str(), 0777) == 0 ? 0 : 1;
              }),
              0);
    EXPECT_EQ(instanceSocketFolder(), std::nullopt);
    fs::remove(folder);

    TempDir ours;
    fs::permissions(ours.path(), fs::perms::owner_all);
    ASSERT_EQ(runAsNobody([&] { return ::symlink(ours.path().c_str(), folder.c_str()) == 0 ? 0 : 1; }), 0);
    EXPECT_EQ(instanceSocketFolder(), std::nullopt);
}

TEST_F(SocketPlace, APeerOfAnotherUserIsToldApartFromOneOfThisUser) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(peerIsThisUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);

    const std::string path = tmp.file("offen");
    const int server = listenAt(path);
    ASSERT_GE(server, 0);
    ASSERT_EQ(runAsNobody([&] { return connectTo(path) >= 0 ? 0 : 1; }), 0);
    const int accepted = ::accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    EXPECT_FALSE(peerIsThisUser(accepted));
    ::close(accepted);
    ::close(server);
}
