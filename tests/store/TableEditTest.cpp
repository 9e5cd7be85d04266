/*
 * Tests rebuildTable and addColumn on a Probe table made in an older shape. Rebuilding has to turn
 * Wert into REAL, drop the foreign key, recreate the index and keep every row with its rowid. It
 * also has to refuse a column the definition lacks and leave the table as it was. Added columns
 * have to take their default, enforce their check, and not be added twice.
 */
#include "store/TableEdit.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tessarin;
using namespace tessarin::store;
using namespace tessarin::test;

namespace {

class TableEdit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.open(dir.file("probe.db"), "", {.exclusive = true, .create = true}).ok());
        // The table as an older version made it: Wert still whole numbers, a relationship that
        // has gone since, and the rows not in key order.
        ASSERT_TRUE(
            db.execute("CREATE TABLE Probe (Id SMALLINT, Gruppe SMALLINT, Wert SMALLINT, Name VARCHAR(20), "
                       "CONSTRAINT PrimaryKey PRIMARY KEY (Id), "
                       "CONSTRAINT GruppeProbe FOREIGN KEY (Gruppe) REFERENCES Gruppe (Gruppe))")
                .ok());
        // Same columns as current's secondary key, so the rebuilt schema can be checked for this
        // index.
        ASSERT_TRUE(db.execute("CREATE INDEX SecondaryKey ON Probe (Gruppe, Id)").ok());
        // Inserted as Ids 3, 1, 2, so rowids 1, 2, 3 hold those Ids; after the rebuild rowid 1
        // must still be Id 3.
        ASSERT_TRUE(
            db.execute("INSERT INTO Probe VALUES (3, 1, 30, 'drei'), (1, 2, 10, NULL), (2, 1, -5, 'zwei')")
                .ok());
    }

    // rowid and every column of every row, in store order.
    std::vector<std::string> content() {
        // Each row reads, for example, "1|3|1|integer|30|'drei'": typeof shows how Wert is stored,
        // and quote tells a NULL name from text.
        std::vector<std::string> rows;
        Statement st;
        EXPECT_TRUE(
            db.prepare("SELECT rowid, Id, Gruppe, typeof(Wert), Wert, quote(Name) FROM Probe ORDER BY rowid",
                       st)
                .ok());
        Status status;
        // The loop ends when step returns false; status is not checked here.
        while (st.step(status, "test"))
            rows.push_back(st.columnText(0) + "|" + st.columnText(1) + "|" + st.columnText(2) + "|" +
                           st.columnText(3) + "|" + st.columnText(4) + "|" + st.columnText(5));
        return rows;
    }

    // The CREATE statements of the table and its index, ordered by name and each ended with ';'.
    std::string schemaText() {
        std::string text;
        Statement st;
        EXPECT_TRUE(
            db.prepare("SELECT sql FROM sqlite_master WHERE tbl_name = 'Probe' ORDER BY name", st).ok());
        Status status;
        while (st.step(status, "test"))
            text += st.columnText(0) + ";";
        return text;
    }

    TempDir dir;
    Database db;
    // Neu is defined but absent from the old table, so a rebuild must not add it.
    TableDef current{"Probe",
                     {{"Id", FieldType::Integer, {}},
                      {"Gruppe", FieldType::Integer, {kDefaultTextLength, 0}},
                      {"Wert", FieldType::Single, {}},
                      {"Name", FieldType::Text, {20, {}}},
                      {"Neu", FieldType::Boolean, {}}},
                     {"Id"},
                     {"Gruppe", "Id"}};
};

} // namespace

TEST_F(TableEdit, RebuildGivesThePresentColumnsTheirCurrentDefinitionAndKeepsEveryRow) {
    std::vector<std::string> before = content();
    ASSERT_TRUE(rebuildTable(db, current).ok());
    std::vector<std::string> after = content();
    ASSERT_EQ(after.size(), before.size());
    // The integer 30 in rowid 1 is now stored as real and reads "30.0".
    EXPECT_EQ(after[0], "1|3|1|real|30.0|'drei'");
    EXPECT_EQ(after[1], "2|1|2|real|10.0|NULL");
    EXPECT_EQ(after[2], "3|2|1|real|-5.0|'zwei'");
    std::string schema = schemaText();
    EXPECT_EQ(schema.find("GruppeProbe"), std::string::npos) << schema;
    EXPECT_NE(schema.find("\"Wert\" REAL"), std::string::npos) << schema;
    // A rebuild only redefines the columns that already exist.
    EXPECT_EQ(schema.find("\"Neu\""), std::string::npos) << schema;
    EXPECT_NE(schema.find("CREATE INDEX \"SecondaryKey\" ON \"Probe\""), std::string::npos) << schema;
    // The current value checks hold from now on.
    EXPECT_FALSE(db.execute("INSERT INTO Probe (Id, Gruppe) VALUES (4, 40000)").ok());
}

TEST_F(TableEdit, RebuildRefusesAColumnItDoesNotKnowAndChangesNothing) {
    // Fremd is a column that current does not list.
    ASSERT_TRUE(db.execute("ALTER TABLE Probe ADD COLUMN Fremd TEXT").ok());
    std::vector<std::string> before = content();
    std::string schema = schemaText();
    Status status = rebuildTable(db, current);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().message, "Unbekanntes Feld Fremd in Tabelle Probe");
    // Both row content and schema are compared with the state before the refused rebuild.
    EXPECT_EQ(content(), before);
    EXPECT_EQ(schemaText(), schema);
}

TEST_F(TableEdit, AddedColumnsTakeTheirDefaultAndCheck) {
    // fields[4] is the Boolean column Neu.
    ASSERT_TRUE(addColumn(db, "Probe", current.fields[4]).ok());
    ASSERT_TRUE(addColumn(db, "Probe", {"Zahl", FieldType::Long, {kDefaultTextLength, -99999999}}).ok());
    Statement st;
    // The existing first row shows what each added column was filled with.
    ASSERT_TRUE(db.prepare("SELECT quote(Neu), Zahl FROM Probe ORDER BY rowid LIMIT 1", st).ok());
    Status status;
    ASSERT_TRUE(st.step(status, "test"));
    EXPECT_EQ(st.columnText(0), "NULL");
    // The -99999999 given in Zahl's definition is what the existing row received.
    EXPECT_EQ(st.columnInt(1), -99999999);
    // Releases the prepared read before the table is written and altered.
    st = Statement();
    // The check added with Neu rejects 2 as a Boolean value.
    EXPECT_FALSE(db.execute("UPDATE Probe SET Neu = 2").ok());
    EXPECT_FALSE(addColumn(db, "Probe", current.fields[4]).ok()); // it is there now
}
