// Databases written with 1 KiB pages, as every database was before new ones got 4 KiB pages,
// open, evaluate and save as before, and stay 1 KiB files.
#include "app/Profile.h"
#include "cli/CliOptions.h"
#include "store/Sqlite.h"
#include "support/CliFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

using namespace tessarin;
using namespace tessarin::cli;

namespace {

const std::string kSample = std::string(TESSARIN_EXAMPLES_DIR) + "/B_27_Ortsdurchfahrt_Sued.edx";

void execute(store::Database& db, const std::string& sql) {
    const store::Status status = db.execute(sql, "Test");
    ASSERT_TRUE(status) << sql << ": " << status.error().message;
}

// Rewrites the database at `path` with 1 KiB pages. With `sizeDividesBy4KiB` it is grown by
// freed pages until its size is a multiple of 4 KiB, so that nothing but reading its first page
// can tell its page size.
void writeWith1KiBPages(const std::string& path, bool sizeDividesBy4KiB) {
    const std::string copy = path + ".1k";
    {
        store::Database db; // creating, so that it may attach the new file
        ASSERT_TRUE(db.open(path, profile_keys::kDefaultPassword, {.exclusive = false, .create = true}));
        int64_t userVersion = 0;
        {
            store::Statement version;
            ASSERT_TRUE(db.prepare("PRAGMA user_version", version));
            store::Status status;
            ASSERT_TRUE(version.step(status, "Test"));
            userVersion = version.columnInt(0);
        }
        execute(db, "ATTACH DATABASE '" + copy + "' AS alt KEY '" + profile_keys::kDefaultPassword + "'");
        execute(db, "PRAGMA alt.cipher_page_size = 1024");
        execute(db, "SELECT sqlcipher_export('alt')");
        execute(db, "PRAGMA alt.user_version = " + std::to_string(userVersion));
    }
    if (sizeDividesBy4KiB) {
        store::Database db;
        ASSERT_TRUE(db.open(copy, profile_keys::kDefaultPassword, {.exclusive = false, .create = false}));
        execute(db, "CREATE TABLE Polster (x BLOB)");
        while (std::filesystem::file_size(copy) % 4096 != 0)
            execute(db, "INSERT INTO Polster VALUES (zeroblob(700))");
        execute(db, "DROP TABLE Polster");
        ASSERT_EQ(std::filesystem::file_size(copy) % 4096, 0u);
    }
    std::filesystem::rename(copy, path);
}

// Opens the file as a 1 KiB database only, without trying other page sizes.
bool opensWith1KiBPages(const std::string& path) {
    sqlite3* db = nullptr;
    const std::string sql = "PRAGMA key = '" + profile_keys::kDefaultPassword +
                            "'; PRAGMA cipher_page_size = 1024; SELECT count(*) FROM Baumassnahme;";
    const bool opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return opened;
}

class CliPageSize : public test::CliFixture, public ::testing::WithParamInterface<bool> {};

} // namespace

TEST_P(CliPageSize, AFormer1KiBDatabaseOpensEvaluatesAndSaves) {
    ASSERT_EQ(cli({"import-edx", kSample}).code, kExitDone);
    const Result before0 = cli({"--json", "evaluate", "0"});
    const Result before1 = cli({"--json", "evaluate", "1"});
    ASSERT_EQ(before0.code, kExitDone) << before0.err;

    const std::string master = dataDir() + "/Tessarin.mdb";
    ASSERT_FALSE(opensWith1KiBPages(master)); // new databases have 4 KiB pages
    writeWith1KiBPages(master, GetParam());
    ASSERT_TRUE(opensWith1KiBPages(master));

    EXPECT_EQ(cli({"--json", "evaluate", "0"}).out, before0.out);
    EXPECT_EQ(cli({"--json", "evaluate", "1"}).out, before1.out);
    const Result saved = cli({"import-edx", kSample, "--rename", "B 27 Kopie"});
    ASSERT_EQ(saved.code, kExitDone) << saved.err;

    EXPECT_TRUE(opensWith1KiBPages(master));
    EXPECT_EQ(cli({"--json", "evaluate", "0"}).out, before0.out);
    EXPECT_NE(cli({"list"}).out.find("B 27 Kopie"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SizeOfTheFile, CliPageSize, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& groesse) {
                             return groesse.param ? "MultipleOf4KiB" : "NoMultipleOf4KiB";
                         });
