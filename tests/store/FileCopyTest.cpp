#include "store/FileCopy.h"

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

using namespace tessarin::store;
using tessarin::test::TempDir;

namespace {

constexpr int kFull = 13;       // SQLITE_FULL
constexpr int kReadError = 266; // SQLITE_IOERR_READ
constexpr int kOk = 0;

// Larger than two chunks of the copy and not a whole number of them.
std::string pattern() {
    std::string bytes(2 * 1024 * 1024 + 12345, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7919) >> 5);
    return bytes;
}

// Reads with pread from `fd` and counts the chunks it was asked for.
ChunkReader preadFrom(int fd, int& calls) {
    return [fd, &calls](char* buffer, int length, int64_t offset, int& rc) {
        ++calls;
        rc = ::pread(fd, buffer, static_cast<size_t>(length), offset) == length ? kOk : kReadError;
        return rc == kOk;
    };
}

} // namespace

TEST(FileCopy, CopiesEveryByteInTheKernelOrThroughTheReader) {
    TempDir dir;
    const std::string bytes = pattern();
    std::ofstream(dir.file("quelle"), std::ios::binary) << bytes;
    const int held = ::open(dir.file("quelle").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const int found = heldDescriptorOn(dir.file("quelle"));
    ASSERT_GE(found, 0);

    for (bool inKernel : {true, false}) {
        // The kernel's copy goes over a longer file, which is cut to the copy's size.
        const std::string target = dir.file(inKernel ? "kern" : "leser");
        if (inKernel)
            std::ofstream(target, std::ios::binary) << bytes << bytes;
        const int out = openCopyTarget(target);
        int calls = 0;
        CopyFailure failure;
        EXPECT_TRUE(copyToFile(inKernel ? found : -1, preadFrom(held, calls),
                               static_cast<int64_t>(bytes.size()), out, failure))
            << failure.text;
        ::close(out);
        EXPECT_EQ(tessarin::test::fileBytes(target), bytes) << inKernel;
        EXPECT_EQ(calls, inKernel ? 0 : 3);
    }
    ::close(held);
}

TEST(FileCopy, AFileWithASecondNameIsNotWrittenOver) {
    TempDir dir;
    std::ofstream(dir.file("master")) << "gespeichert";
    ASSERT_EQ(::link(dir.file("master").c_str(), dir.file("neu").c_str()), 0);
    const int out = openCopyTarget(dir.file("neu"));
    ASSERT_GE(out, 0);
    ASSERT_EQ(::write(out, "x", 1), 1);
    ::close(out);
    EXPECT_EQ(tessarin::test::fileBytes(dir.file("master")), "gespeichert");
    EXPECT_EQ(tessarin::test::fileBytes(dir.file("neu")), "x");
}

TEST(FileCopy, OnlyAnOpenReadableFileHasAHeldDescriptor) {
    TempDir dir;
    std::ofstream(dir.file("datei")) << "x";
    EXPECT_EQ(heldDescriptorOn(dir.file("datei")), -1);
    EXPECT_EQ(heldDescriptorOn(dir.file("fehlt")), -1);
    const int writeOnly = ::open(dir.file("datei").c_str(), O_WRONLY | O_CLOEXEC);
    EXPECT_EQ(heldDescriptorOn(dir.file("datei")), -1);
    ::close(writeOnly);
}

TEST(FileCopy, AFullDiskOrAFailedReadIsReported) {
    TempDir dir;
    const std::string bytes = pattern();
    std::ofstream(dir.file("quelle"), std::ios::binary) << bytes;
    const int held = ::open(dir.file("quelle").c_str(), O_RDONLY | O_CLOEXEC);
    int calls = 0;

    // The kernel cannot copy into /dev/full; the copy then goes through the reader, and its
    // write finds the disk full.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    CopyFailure failure;
    EXPECT_FALSE(copyToFile(held, preadFrom(held, calls), static_cast<int64_t>(bytes.size()), full, failure));
    EXPECT_EQ(failure.rc, kFull);
    EXPECT_FALSE(failure.text.empty());
    ::close(full);

    // Reading past the end fails in the reader, which says why.
    const int out = openCopyTarget(dir.file("ziel"));
    failure = {};
    EXPECT_FALSE(
        copyToFile(-1, preadFrom(held, calls), static_cast<int64_t>(bytes.size()) + 1, out, failure));
    EXPECT_EQ(failure.rc, kReadError);
    ::close(out);
    ::close(held);
}
