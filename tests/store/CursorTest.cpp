/*
 * Drives a table cursor over Aufmassblatt through adding, moving, seeking, editing and removing
 * rows, and through filtered, sorted list opens. The cursor holds its current row in m_rec, and
 * each call returns a status whose ok is checked. Cursor is StoreFixture under another name. The
 * last checks show that field names the table does not have make openList fail.
 */
#include "StoreFixture.h"

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

using Cursor = StoreFixture;

TEST_F(Cursor, TableAndListCursorsMoveSeekAndEdit) {
    store::CTable_Aufmassblatt table(cdb.database());
    ASSERT_TRUE(table.open().ok());
    EXPECT_TRUE(table.isBOF());
    EXPECT_TRUE(table.isEOF()); // an empty table
    EXPECT_EQ(table.recordCount(), 0);

    // Added out of order. LfdNr is 10 minus the id, giving 5, 9 and 7, and only id 3 belongs to
    // work item 2.
    for (int32_t id : {5, 1, 3}) {
        CAufmassblatt s;
        s.Aufmassblatt_ID = id;
        s.Bauleistung_ID = id == 3 ? 2 : 1;
        s.LfdNr = static_cast<int16_t>(10 - id);
        ASSERT_TRUE(table.addNew(s).ok());
        EXPECT_EQ(table.m_rec.Aufmassblatt_ID, id); // stands on the new row
    }

    // Table-type cursor: PrimaryKey order.
    ASSERT_TRUE(table.open().ok());
    EXPECT_EQ(table.recordCount(), 3);
    EXPECT_EQ(table.m_rec.Aufmassblatt_ID, 1);
    ASSERT_TRUE(table.moveLast().ok());
    EXPECT_EQ(table.m_rec.Aufmassblatt_ID, 5); // the highest identifier
    ASSERT_TRUE(table.moveNext().ok());
    EXPECT_TRUE(table.isEOF());
    ASSERT_TRUE(table.moveFirst().ok());
    // Moving back from the first row leaves the cursor before the beginning.
    ASSERT_TRUE(table.movePrev().ok());
    EXPECT_TRUE(table.isBOF());

    // List cursor: filter and sort.
    ASSERT_TRUE(table.openList(ListQuery::where("Bauleistung_ID", 1).orderBy("LfdNr", true)).ok());
    EXPECT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.m_rec.LfdNr, 9);
    ASSERT_TRUE(table.moveNext().ok());
    EXPECT_EQ(table.m_rec.LfdNr, 5);

    // Seek on both keys, edit and delete the current row.
    ASSERT_TRUE(table.open().ok());
    CAufmassblatt key;
    key.Aufmassblatt_ID = 3;
    bool found = false;
    ASSERT_TRUE(table.seek(key, found).ok());
    ASSERT_TRUE(found);
    table.m_rec.Ort = "Kiel";
    ASSERT_TRUE(table.update().ok());
    key.Bauleistung_ID = 1;
    key.LfdNr = 5;
    // With true the seek matches on Bauleistung_ID and LfdNr, which finds id 5.
    ASSERT_TRUE(table.seek(key, found, true).ok());
    ASSERT_TRUE(found);
    EXPECT_EQ(table.m_rec.Aufmassblatt_ID, 5);
    ASSERT_TRUE(table.remove().ok());
    // After the removal and requery two rows remain, and the last by primary key is id 3 with its
    // edited Ort.
    ASSERT_TRUE(table.requery().ok());
    EXPECT_EQ(table.recordCount(), 2);
    ASSERT_TRUE(table.moveLast().ok());
    EXPECT_EQ(table.m_rec.Ort, "Kiel");

    // Field names that are not the table's never reach the SQL text.
    EXPECT_FALSE(table.openList(ListQuery::where("1=1; DROP TABLE Aufmassblatt; --", 1)).ok());
    EXPECT_FALSE(table.openList(ListQuery{}.orderBy("LfdNr; DELETE FROM Aufmassblatt")).ok());
}
