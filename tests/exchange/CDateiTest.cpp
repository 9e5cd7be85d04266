/*
 * Tests CDatei as a line buffer for exchange files. Bytes are split into lines, and find and
 * readNext move a read cursor. Lines are written as Windows-1252 with CR LF through a temporary
 * ".part" file beside the target, then read back.
 */
#include "exchange/CDatei.h"

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace tessarin;
using namespace tessarin::test;

namespace {} // namespace

TEST(CDatei, BytesAreSplitIntoLinesAsTextModeReadsThem) {
    CDatei file;
    // Only CR LF and a lone LF end a line. A lone CR stays inside the text, and a last line
    // without an end is still kept.
    file.setBytes("erste\r\nzweite\nmit\rCR\r\n\r\nletzte ohne Ende");
    EXPECT_EQ(file.lines(), (std::vector<std::string>{"erste", "zweite", "mit\rCR", "", "letzte ohne Ende"}));
    file.setBytes("Gr\xFC\xDF"
                  "e\r\n");
    // The bytes are taken as Windows-1252, so the line compares equal to the UTF-8 literal.
    EXPECT_EQ(file.lines(), std::vector<std::string>{"Grüße"});
    file.setBytes("");
    EXPECT_TRUE(file.lines().empty());
}

TEST(CDatei, FindMakesTheLineAfterItTheNextAndTheLastLineIsReported) {
    CDatei file;
    for (const char* line : {"a", "[B]", "b1", "b2"})
        file.append(line);
    ASSERT_TRUE(file.find("[B]"));
    CDatei::Line line = file.readNext();
    EXPECT_EQ(line.text, "b1");
    EXPECT_FALSE(line.last);
    line = file.readNext();
    EXPECT_EQ(line.text, "b2");
    EXPECT_TRUE(line.last);
    // Reading past the end does not fail; it gives an empty text marked last.
    line = file.readNext();
    EXPECT_EQ(line.text, "");
    EXPECT_TRUE(line.last);

    EXPECT_TRUE(file.find("a"));
    // A failed find moves the cursor to the end, even though the find before it had succeeded.
    EXPECT_FALSE(file.find("[C]"));
    line = file.readNext();
    EXPECT_EQ(line.text, "");
    EXPECT_TRUE(line.last);
}

TEST(CDatei, WritesWindows1252WithCrLfAndReadsItBack) {
    TempDir dir;
    CDatei file(dir.file("Straße.edx"));
    EXPECT_FALSE(file.exists());
    file.append("Süd");
    file.append("");
    // Characters Windows-1252 cannot hold are written as "?", so the text read back differs from
    // what was appended.
    file.append("Łódź");
    ASSERT_TRUE(file.write());
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(test::fileBytes(file.fileName()), "S\xFC"
                                                "d\r\n\r\n?\xF3"
                                                "d?\r\n");
    // After a successful write the temporary file is gone.
    EXPECT_FALSE(std::filesystem::exists(file.fileName() + ".part"));

    CDatei back(file.fileName());
    ASSERT_TRUE(back.read());
    EXPECT_EQ(back.lines(), (std::vector<std::string>{"Süd", "", "?ód?"}));
}

TEST(CDatei, AFailedWriteLeavesTheFileAsItWas) {
    TempDir dir;
    CDatei file(dir.file("alt.edx"));
    file.append("alt");
    ASSERT_TRUE(file.write());
    // The file is written beside the target first; here that cannot be created.
    std::filesystem::create_directory(file.fileName() + ".part");
    file.append("neu");
    // The write fails because the ".part" path is a directory, and the earlier content of the
    // target stays.
    EXPECT_FALSE(file.write());
    EXPECT_EQ(test::fileBytes(file.fileName()), "alt\r\n");

    CDatei missing(dir.file("fehlt/x.edx"));
    // A write into a missing directory fails; the directory is not created.
    EXPECT_FALSE(missing.write());
    EXPECT_FALSE(missing.read());
    EXPECT_FALSE(missing.exists());
}
