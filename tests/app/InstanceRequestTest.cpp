// The request a later start of the window program sends to the one already running.
#include "app/InstanceRequest.h"

#include <gtest/gtest.h>

using namespace tessarin;

// File names holding newlines, the word raise on a line of its own, other endings and arbitrary
// bytes must come back unchanged. The bytes may arrive whole, one at a time or in pieces of 7.
TEST(InstanceRequest, FilesComeThroughWhateverTheirBytesAndHoweverTheBytesArrive) {
    const InstanceRequest requests[] = {
        {},
        {{"/home/anna/B 27.edx"}},
        {{"/tmp/Süd\nraise\n.edx", "relativ;\r\t.EDX", std::string("/x/\xFC\xFF", 5)}},
    };
    for (const InstanceRequest& sent : requests) {
        const std::string bytes = encodeInstanceRequest(sent);
        for (size_t chunk : {bytes.size(), size_t{1}, size_t{7}}) {
            InstanceRequestReader reader;
            for (size_t at = 0; at < bytes.size(); at += chunk)
                EXPECT_EQ(reader.add(std::string_view(bytes).substr(at, chunk)), at + chunk >= bytes.size());
            EXPECT_EQ(reader.request(), sent) << "in pieces of " << chunk;
        }
    }
}

TEST(InstanceRequest, OnlyWellFormedLinesCountAndTheRaiseLineEndsTheRequest) {
    struct Case {
        std::string bytes;
        bool complete;
        std::vector<std::string> files;
    };
    // Each open line carries a name as hex digits, so "2f61" gives "/a" and "2F41" gives "/A".
    // Unknown lines, an odd number of digits, non-hex digits, an empty name and a zero byte each
    // make a line be ignored.
    const Case cases[] = {
        {"raise\n", true, {}}, // an older program's request
        {"raise\r\n", true, {}},
        {"open 2f61\n", false, {"/a"}},      // not ended yet
        {"open 2f61\nraise", false, {"/a"}}, // "raise" without its line end
        {"hallo\nopen 2f6\nopen zz\nopen \nopen 2f00\nopen 2F41\nraise\n", true, {"/A"}},
        {"open 2f61\nraise\nopen 2f62\nraise\n", true, {"/a"}}, // what follows the end is ignored
    };
    for (const Case& c : cases) {
        InstanceRequestReader reader;
        EXPECT_EQ(reader.add(c.bytes), c.complete) << c.bytes;
        EXPECT_EQ(reader.request().files, c.files) << c.bytes;
    }
}

TEST(InstanceRequest, APeerThatNeverEndsItsRequestIsRefused) {
    InstanceRequestReader reader;
    const std::string line = "open " + std::string(1000, '4') + "\n";
    size_t sent = 0;
    // 1005-byte open lines without an end are sent until the reader refuses or kMaxBytes is
    // passed. A refused reader keeps no files, and even a later raise line does not complete it.
    while (sent <= InstanceRequestReader::kMaxBytes && !reader.refused()) {
        EXPECT_FALSE(reader.add(line));
        sent += line.size();
    }
    EXPECT_TRUE(reader.refused());
    EXPECT_TRUE(reader.request().files.empty());
    EXPECT_FALSE(reader.add("raise\n"));
}
