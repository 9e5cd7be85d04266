/*
 * Tests store::Database opening with a password, create and exclusive options, nested transactions
 * and the schema's table list. Helpers build a database holding one named project, read a file's
 * first bytes, and run the sqlite3 command-line tool on it. Status error codes are compared with
 * SQLite result codes.
 */
#include "StoreFixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace tessarin;
using namespace tessarin::test;

namespace {

// A file shorter than bytes gives a shorter string, because the result is cut to what gcount
// reports.
std::string fileHead(const std::string& path, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// What the plain sqlite3 tool makes of a file: its output, or its error.
std::string plainSqlite(const std::string& path) {
    // The path is single-quoted into a shell command, and stderr is merged so the tool's error
    // becomes the returned text. If popen fails, the result is empty.
    std::string command = "sqlite3 '" + path + "' 'SELECT Name FROM Baumassnahme;' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    if (pipe)
        pclose(pipe);
    return output;
}

void makeDatabase(const std::string& path, const std::string& password) {
    store::Database db;
    // The schema is made on a raw Database opened exclusively. That handle is closed before CDb
    // opens the file, since an exclusive open keeps a second opener out.
    ASSERT_TRUE(db.open(path, password, {.exclusive = true, .create = true}).ok());
    ASSERT_TRUE(store::createSchema(db).ok());
    ScriptedMessenger messenger;
    CDb cdb(messenger);
    db.close();
    ASSERT_TRUE(cdb.open(path, password).ok());
    CBaumassnahme bm;
    bm.Name = "Geheimprojekt";
    ASSERT_TRUE(cdb.add(bm));
}

} // namespace

TEST(Database, PasswordProtectsTheFile) {
    TempDir dir;
    std::string path = dir.file("Tessarin.mdb");
    makeDatabase(path, "quappe");
    // An encrypted file must not begin with SQLite's 16-byte header string.
    EXPECT_NE(fileHead(path, 16), std::string("SQLite format 3\0", 16));

    // The empty password and one differing only in case fail just like a plainly wrong one.
    for (std::string wrong : {"", "Quappe", "falsch"}) {
        store::Database db;
        store::Status status = db.open(path, wrong, {});
        EXPECT_FALSE(status.ok()) << wrong;
        EXPECT_EQ(status.error().code, 26) << status.error().message; // SQLITE_NOTADB
    }
    std::string tool = plainSqlite(path);
    EXPECT_EQ(tool.find("Geheimprojekt"), std::string::npos) << tool;

    store::Database db;
    EXPECT_TRUE(db.open(path, "quappe", {}).ok());
}

TEST(Database, EmptyPasswordGivesAPlainSqliteFile) {
    TempDir dir;
    std::string path = dir.file("plain.mdb");
    makeDatabase(path, "");
    EXPECT_EQ(fileHead(path, 16), std::string("SQLite format 3\0", 16));
    EXPECT_EQ(plainSqlite(path), "Geheimprojekt\n");
}

TEST(Database, BrokenOrMissingFilesFailWithoutChangingAnything) {
    TempDir dir;
    std::string junk = dir.file("junk.mdb");
    // A 4096-byte file that is no database must fail to open and keep every byte.
    const std::string content(4096, 'j');
    std::ofstream(junk, std::ios::binary) << content;
    store::Database db;
    store::Status status = db.open(junk, "quappe", {});
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(db.isOpen());
    std::ifstream in(junk, std::ios::binary);
    std::stringstream after;
    after << in.rdbuf();
    EXPECT_EQ(after.str(), content);

    // Without the create option a missing file fails with no file left behind.
    status = db.open(dir.file("missing.mdb"), "quappe", {});
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error().code, 14); // SQLITE_CANTOPEN
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.mdb")));
}

TEST(Database, ExclusiveOpenKeepsOthersOut) {
    TempDir dir;
    std::string path = dir.file("Tessarin.mdb");
    makeDatabase(path, "quappe");
    store::Database first;
    ASSERT_TRUE(first.open(path, "quappe", {.exclusive = true}).ok());
    store::Database second;
    store::Status status = second.open(path, "quappe", {.exclusive = true});
    EXPECT_FALSE(status.ok());
    // SQLite keeps the primary result code in the low byte of an extended code, so the mask
    // accepts any busy variant.
    EXPECT_EQ(status.error().code & 0xff, 5); // SQLITE_BUSY
    first.close();
    EXPECT_TRUE(second.open(path, "quappe", {.exclusive = true}).ok());
}

TEST(Database, NestedTransactionsRollBackTheirOwnPart) {
    TempDir dir;
    store::Database db;
    ASSERT_TRUE(db.open(dir.file("t.db"), "", {.exclusive = true, .create = true}).ok());
    ASSERT_TRUE(db.execute("CREATE TABLE t (v INTEGER)").ok());
    // Prepares the count, steps once and reads column 0.
    auto count = [&] {
        store::Statement st;
        EXPECT_TRUE(db.prepare("SELECT count(*) FROM t", st).ok());
        store::Status status;
        st.step(status, "count");
        return st.columnInt(0);
    };
    {
        store::Transaction outer(db);
        ASSERT_TRUE(db.execute("INSERT INTO t VALUES (1)").ok());
        {
            // The inner transaction is destroyed without commit and undoes only row 2; the outer
            // commit keeps row 1.
            store::Transaction inner(db);
            ASSERT_TRUE(db.execute("INSERT INTO t VALUES (2)").ok());
        } // not committed: only the inner row goes
        EXPECT_EQ(count(), 1);
        ASSERT_TRUE(outer.commit().ok());
    }
    EXPECT_EQ(count(), 1);
    {
        // Destroying an uncommitted outer transaction undoes row 3, so the count stays 1.
        store::Transaction abandoned(db);
        ASSERT_TRUE(db.execute("INSERT INTO t VALUES (3)").ok());
    }
    EXPECT_EQ(count(), 1);
}

TEST(Schema, EveryTableWithItsFieldsAndKeys) {
    const auto& tables = store::allTables();
    ASSERT_EQ(tables.size(), 25u);
    std::map<std::string_view, size_t> fieldCounts;
    for (const auto* table : tables)
        fieldCounts[table->name] = table->fields.size();
    EXPECT_EQ(fieldCounts["Baumassnahme"], 13u);
    EXPECT_EQ(fieldCounts["Bauleistung"], 81u);
    EXPECT_EQ(fieldCounts["Aufmassblatt"], 29u);
    EXPECT_EQ(fieldCounts["Messung"], 14u);
    EXPECT_EQ(fieldCounts["Messpunkt"], 11u);
    EXPECT_EQ(fieldCounts["Objekt"], 7u);
    EXPECT_EQ(fieldCounts["Abrechnungsbereich"], 15u);
    EXPECT_EQ(fieldCounts["Abzugsberechnung"], 39u);
    EXPECT_EQ(fieldCounts["Standard"], 34u);
    EXPECT_EQ(fieldCounts["ZTV_Asphalt"], 23u);
    for (const auto* table : tables) {
        // Only Standard and Version may lack a primary key, and every other table must have one.
        bool keyless = table->name == "Standard" || table->name == "Version";
        EXPECT_EQ(table->primaryKey.empty(), keyless) << table->name;
    }
}
