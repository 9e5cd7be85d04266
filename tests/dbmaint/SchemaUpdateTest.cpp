/*
 * Checks the update that runs when a database file is opened, against files that OldDatabase
 * builds at a given old version number and against new files whose Version row is rewritten. Each
 * test goes through UpdateFixture::open, which closes and reopens the file, scripts the answer to
 * the update question when the stored version lies from 10 up to below the current number, and
 * collects the labels of the steps that run. Each test then checks the messenger's texts, the
 * labels, the Version row, the change flag, the schema check and table contents. Each test closes
 * its OldDatabase, by close() or by leaving the block that owns it, before open() reads the file.
 */
#include "UpdateFixture.h"
#include "dbmaint/NewDatabase.h"
#include "dbmaint/Stammeintraege.h"
#include "store/BauleistungTables.h"
#include "store/BaumassnahmeTables.h"
#include "store/ReferenceTables.h"
#include "store/SchemaCheck.h"

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

// Label of the step that brings a file to 4.0; every successful run from an older version ends
// with it.
const std::string kLabel40 = "Update auf Version 4.0 vom 09.09.2020";

// Adds a reader for the stored CREATE TABLE text, which shows whether a table constraint survived
// the rebuild.
class SchemaUpdate : public UpdateFixture {
protected:
    // The SQL text SQLite keeps for a table.
    std::string tableSql(const std::string& table) {
        // Stays empty when no row matches, that is, when there is no table of that name.
        std::string sql;
        store::Statement st;
        EXPECT_TRUE(db.database()
                        .prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", st)
                        .ok());
        // The table name is bound as parameter 1 instead of being spliced into the SQL text.
        st.bind(1, std::string_view(table));
        store::Status status;
        if (st.step(status, "test"))
            sql = st.columnText(0);
        return sql;
    }
};

} // namespace

// createDatabase writes the current version, so open asks nothing, runs no step and leaves the
// change flag unset.
TEST_F(SchemaUpdate, TheCurrentVersionOpensWithoutAQuestion) {
    ASSERT_TRUE(createDatabase(path(), "").ok());
    EXPECT_TRUE(open());
    EXPECT_TRUE(messenger.shown().empty());
    EXPECT_TRUE(labels.empty());
    EXPECT_FALSE(db.isChanged());
}

TEST_F(SchemaUpdate, ConflictingVersionsAreNotOpened) {
    ASSERT_TRUE(createDatabase(path(), "").ok());
    // "4.1" lies above the current version and "0.9" below 10, so the fixture scripts no answer
    // for either; both end with the conflict text followed by the update error.
    for (const char* conflict : {"4.1", "0.9"}) {
        // setVersion writes through db, so the file is opened directly, without the update path,
        // before the row is changed.
        ASSERT_TRUE(db.open(path(), "").ok());
        setVersion(conflict);
        EXPECT_FALSE(open()) << conflict;
        EXPECT_EQ(messenger.texts(), (std::vector<std::string>{kVersionConflictText, "Fehler bei Update!"}));
        // The second message, the update error, carries the error icon.
        EXPECT_EQ(messenger.shown()[1].icon, Icon::Error);
    }
}

// Version 13 gets the question but runs no step, so VersNr stays "1.3".
TEST_F(SchemaUpdate, Version13IsOfferedAnUpdateThatChangesNothing) {
    OldDatabase(path(), 13).close();
    // Because nothing is written, the second opening finds the same version and asks again.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_TRUE(open());
        ASSERT_EQ(messenger.shown().size(), 1u);
        EXPECT_EQ(messenger.shown()[0].question, Question::UpdateDatabase);
        EXPECT_EQ(messenger.shown()[0].text,
                  "Die Datenbank ist veraltet!\nSoll ein Update durchgeführt werden?");
        EXPECT_TRUE(labels.empty());
        EXPECT_EQ(version().VersNr, "1.3");
        // OldDatabase leaves Messmethode out up to version 14, and the update adds nothing here,
        // so columnType finds no such column and returns empty.
        EXPECT_EQ(columnType("Messmethode", "Messmethode"), "");
    }
}

// Answering No makes open fail after the one question, with the version row and change flag
// untouched.
TEST_F(SchemaUpdate, NoKeepsTheOlderDatabaseClosed) {
    OldDatabase(path(), 25).close();
    EXPECT_FALSE(open(Answer::No));
    EXPECT_EQ(messenger.shown().size(), 1u);
    EXPECT_EQ(version().VersNr, "2.5");
    EXPECT_FALSE(db.isChanged());
}

// From 3.9 only the step for 4.0 runs. Work item 4 has device type 3; sheet 0 belongs to it, and
// sheet 1 points at work item 99, which does not exist. One counter-pole already has identifier 7.
TEST_F(SchemaUpdate, Version39RunsOnlyTheLastEntries) {
    {
        OldDatabase old(path(), 39);
        CBauleistung bauleistung;
        bauleistung.Bauleistung_ID = 4;
        bauleistung.Geraetetyp_ID = 3;
        old.add<store::CTable_Bauleistung>(bauleistung);
        CAufmassblatt aufmassblatt;
        aufmassblatt.Aufmassblatt_ID = 0;
        aufmassblatt.Bauleistung_ID = 4;
        old.add<store::CTable_Aufmassblatt>(aufmassblatt);
        aufmassblatt.Aufmassblatt_ID = 1;
        aufmassblatt.Bauleistung_ID = 99; // its work item is gone
        old.add<store::CTable_Aufmassblatt>(aufmassblatt);
        old.add<store::CTable_Gegenpol>(CGegenpol{"AL 33x33", 7});
    }
    EXPECT_TRUE(open());
    EXPECT_EQ(messenger.shown().size(), 1u);
    EXPECT_EQ(labels, std::vector<std::string>{kLabel40});
    EXPECT_EQ(version().VersNr, "4.0");
    // The run stamps the current version date and the remark "alte Version" into the Version row.
    EXPECT_EQ(version().Datum, kCurrentVersionDate);
    EXPECT_EQ(version().Bemerkungen, "alte Version");
    EXPECT_TRUE(db.isChanged());
    EXPECT_TRUE(store::verifySchema(db.database()).ok());

    // Sheet 0 takes device type 3 from work item 4; sheet 1 has no work item and gets 0.
    auto aufmassblaetter = rows<CAufmassblatt>(ListQuery{}.orderBy("Aufmassblatt_ID"));
    ASSERT_EQ(aufmassblaetter.size(), 2u);
    EXPECT_EQ(aufmassblaetter[0].GeraeteTyp_ID, 3);
    EXPECT_EQ(aufmassblaetter[1].GeraeteTyp_ID, 0);
    for (const CAufmassblatt& aufmassblatt : aufmassblaetter)
        for (int16_t pole : aufmassblatt.Gegenpol)
            EXPECT_EQ(pole, 0);

    // The missing counter-poles follow the highest identifier in list order; the one there stays.
    auto poles = rows<CGegenpol>(ListQuery{}.orderBy("Gegenpol_ID"));
    // The row count equals the list's size, so "AL 33x33", which is in the list, is not added a
    // second time.
    ASSERT_EQ(poles.size(), kGegenpole.size());
    EXPECT_EQ(poles[0].Gegenpol, "AL 33x33");
    EXPECT_EQ(poles[0].Gegenpol_ID, 7);
    // One above the 7 already stored, so the first added pole gets 8.
    EXPECT_EQ(poles[1].Gegenpol, "AL 30x50");
    EXPECT_EQ(poles[1].Gegenpol_ID, 8);
    // In list order "AL 33x33" lies between these two; it is skipped, so "AL 16,5x16,5" follows
    // "AL 30x100" directly.
    EXPECT_EQ(poles[4].Gegenpol, "AL 30x100");
    EXPECT_EQ(poles[5].Gegenpol, "AL 16,5x16,5");
    EXPECT_EQ(poles.back().Gegenpol_ID, 16);
    // In an empty list the first method still gets 1.
    EXPECT_EQ(rows<CMessmethode>(), (std::vector<CMessmethode>{{"Nivellement", 1}}));
}

// A new file already has every table and field. When its version is set back to 3.9, the 4.0 step
// runs again.
TEST_F(SchemaUpdate, ANewDatabaseSetBackTo39ComesBackTo40) {
    ASSERT_TRUE(createDatabase(path(), "").ok());
    ASSERT_TRUE(db.open(path(), "").ok());
    setVersion("3.9");
    // These are read before the update so that the test can show the data phase adds no duplicate
    // poles or methods.
    auto polesBefore = rows<CGegenpol>();
    auto methodsBefore = rows<CMessmethode>();
    EXPECT_TRUE(open());
    // The fields of the last entry exist already: the schema phase ends there, the data
    // phase still runs.
    EXPECT_EQ(
        messenger.texts(),
        (std::vector<std::string>{kUpdateFrage, "Konnte folgende Felder nicht erstellen:Geraetetyp:Info;"}));
    EXPECT_EQ(labels, std::vector<std::string>{kLabel40});
    EXPECT_EQ(version().VersNr, "4.0");
    EXPECT_EQ(rows<CGegenpol>(), polesBefore);
    EXPECT_EQ(rows<CMessmethode>(), methodsBefore);
}

// At version 14, a Messmethode table is created ahead of entry 14 and already holds "Eigene" with
// id 0.
TEST_F(SchemaUpdate, Entry14ReportsAnExistingMeasuringMethodTableAndGoesOn) {
    {
        OldDatabase old(path(), 14);
        for (const std::string& sql : store::CTable_Messmethode::tableDef().createStatements())
            ASSERT_TRUE(old.db().execute(sql).ok());
        ASSERT_TRUE(old.db()
                        .execute("INSERT INTO Messmethode (Messmethode, Messmethode_ID) VALUES ('Eigene', 0)")
                        .ok());
        CBauleistung bauleistung;
        bauleistung.Bauleistung_ID = 0;
        old.add<store::CTable_Bauleistung>(bauleistung);
    }
    EXPECT_TRUE(open());
    // The second message reports the failed CREATE; the run still goes on to 4.0.
    ASSERT_EQ(messenger.shown().size(), 2u);
    EXPECT_EQ(
        messenger.shown()[1].text,
        "Fehler: Kann Tabelle Messmethode nicht erstellen:\n: Error DAO 1: table Messmethode already exists\n"
        "Src: Prepare");
    EXPECT_EQ(version().VersNr, "4.0");
    // The built-in methods are appended after the existing id 0, at 1 to 4, instead of starting
    // from 0.
    EXPECT_EQ(rows<CMessmethode>(ListQuery{}.orderBy("Messmethode_ID")),
              (std::vector<CMessmethode>{{"Eigene", 0},
                                         {"elektromagnetisch", 1},
                                         {"Wirbelstromverfahren", 2},
                                         {"Puls-Induktionsverfahren", 3},
                                         {"Nivellement", 4}}));
    // The work item gets 1, the id that "elektromagnetisch" received here.
    EXPECT_EQ(rows<CBauleistung>().at(0).Messmethode_ID, 1);
    EXPECT_EQ(rows<COrt>(), (std::vector<COrt>{{0, "Musterstadt"}}));
}

// At version 22, three sheets, 10, 11 and 12, of work item 0 each hold one row with LfdNr 1 that
// measures a single layer in one column. The 2.3 step merges them into sheet 10.
TEST_F(SchemaUpdate, Entry22MergesThreeSheetsOfOnePointIntoTheFirst) {
    {
        OldDatabase old(path(), 22);
        CBauleistung bauleistung;
        bauleistung.Bauleistung_ID = 0;
        bauleistung.Tragschicht_ID = 3;
        bauleistung.AD_Tragschicht = 2.5f;
        bauleistung.Soll_Tragschicht = 10;
        old.add<store::CTable_Bauleistung>(bauleistung);
        CMesspunkt point;
        point.Bauleistung_ID = 0;
        point.LfdNr = 1;
        point.Station = 0.1f;
        old.add<store::CTable_Messpunkt>(point);
        // One sheet's three sub-item texts, the layer measured in each of its columns, its row
        // values and its remark.
        struct Aufmassblatt {
            const char* texts[3];
            uint8_t layers[3];
            float values[3];
            const char* remark;
        };
        const Aufmassblatt aufmassblaetter[] = {{{"AB", "", ""}, {1, 0, 0}, {4.0f, 0, 0}, "Kante"},
                                                {{"", "Abi1", ""}, {0, 2, 0}, {0, 8.0f, 0}, "Riss"},
                                                {{"", "", "ATS"}, {0, 0, 8}, {0, 0, 20.0f}, "Kante Riss"}};
        // Sheet ids are 10 + i and serial numbers i + 1, so sheet 10 is the first and the one that
        // is kept.
        for (int16_t i = 0; i < 3; ++i) {
            CAufmassblatt aufmassblatt;
            aufmassblatt.Aufmassblatt_ID = 10 + i;
            aufmassblatt.Bauleistung_ID = 0;
            aufmassblatt.LfdNr = static_cast<int16_t>(i + 1);
            aufmassblatt.Teilleistung1 = aufmassblaetter[i].texts[0];
            aufmassblatt.Teilleistung2 = aufmassblaetter[i].texts[1];
            aufmassblatt.Teilleistung3 = aufmassblaetter[i].texts[2];
            std::copy(std::begin(aufmassblaetter[i].layers), std::end(aufmassblaetter[i].layers),
                      aufmassblatt.MessType);
            old.add<store::CTable_Aufmassblatt>(aufmassblatt);
            CMessung row;
            row.Aufmassblatt_ID = aufmassblatt.Aufmassblatt_ID;
            row.LfdNr = 1;
            std::copy(std::begin(aufmassblaetter[i].values), std::end(aufmassblaetter[i].values),
                      row.Schicht);
            row.Schicht[3] = 9; // the new columns start from 0
            row.Bemerkungen = aufmassblaetter[i].remark;
            old.add<store::CTable_Messung>(row);
        }
    }
    EXPECT_TRUE(open());
    EXPECT_EQ(messenger.shown().size(), 1u);
    // The first step that runs is the one for 2.3.
    EXPECT_EQ(labels.front(), "Update auf Version 2.3 vom 20.11.2013");

    CMessung merged;
    merged.Aufmassblatt_ID = 10;
    merged.LfdNr = 1;
    // The values 4, 8 and 20 come from columns 0, 1 and 2 of the three rows; Schicht[3], set to 9,
    // is expected back as 0.
    merged.Schicht[0] = 4, merged.Schicht[1] = 8, merged.Schicht[2] = 20;
    // A remark that the first row holds already is not added twice.
    merged.Bemerkungen = "Kante Riss";
    EXPECT_EQ(rows<CMessung>(), std::vector<CMessung>{merged});

    auto aufmassblaetter = rows<CAufmassblatt>();
    ASSERT_EQ(aufmassblaetter.size(), 1u);
    EXPECT_EQ(aufmassblaetter[0].Aufmassblatt_ID, 10);
    EXPECT_EQ(aufmassblaetter[0].Teilleistung1, "AB");
    EXPECT_EQ(aufmassblaetter[0].Teilleistung2, "Abi1");
    EXPECT_EQ(aufmassblaetter[0].Teilleistung3, "ATS");
    // Layers 1, 2 and 8 come from the first three columns of the three sheets; the remaining
    // columns are 0.
    EXPECT_EQ(std::vector<int>(aufmassblaetter[0].MessType, aufmassblaetter[0].MessType + 5),
              (std::vector<int>{1, 2, 8, 0, 0}));

    // The base course moves to TS2: id 3, thickness 2.5 and target 10 go to the Tragschicht2
    // fields. Tragschicht_ID and Soll_Tragschicht are cleared, while AD_Tragschicht keeps 2.5.
    CBauleistung bauleistung = rows<CBauleistung>().at(0);
    EXPECT_EQ(bauleistung.Tragschicht2_ID, 3);
    EXPECT_EQ(bauleistung.AD_Tragschicht2, 2.5f);
    EXPECT_EQ(bauleistung.Soll_Tragschicht2, 10);
    EXPECT_EQ(bauleistung.Tragschicht_ID, 0);
    EXPECT_EQ(bauleistung.Soll_Tragschicht, 0);
    EXPECT_EQ(bauleistung.AD_Tragschicht, 2.5f);

    // The one row now carries every layer of the point.
    MesspunktList points;
    // The point list reads the merged row: DS 4, BS 8 and TS2 20.
    ASSERT_TRUE(db.loadPointList(bauleistung, points));
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].DS, 4);
    EXPECT_EQ(points[0].BS, 8);
    EXPECT_EQ(points[0].TS2, 20);
}

// At version 10, TPD already has eigene_Def, so entry 12 fails. The whole run is undone, yet open
// still returns true.
TEST_F(SchemaUpdate, AFailedRunLeavesTheDatabaseAsItWas) {
    {
        OldDatabase old(path(), 10);
        // A field of a later version is there already, so entry 12 cannot add it.
        ASSERT_TRUE(old.db().execute("ALTER TABLE TPD ADD COLUMN eigene_Def BIT").ok());
    }
    // The second opening finds the same untouched file and fails the same way.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_TRUE(open());
        EXPECT_EQ(
            messenger.texts(),
            (std::vector<std::string>{kUpdateFrage, "Konnte folgende Felder nicht erstellen:TPD:eigene_Def;",
                                      "Update fehlgeschlagen!"}));
        EXPECT_TRUE(labels.empty());
        EXPECT_EQ(version().VersNr, "1.0");
        // The billing-area stations that entry 10 had added are gone again.
        EXPECT_EQ(columnType("Abrechnungsbereich", "Station_Anfang"), "");
        EXPECT_FALSE(db.isChanged());
    }
}

// At version 26, Messung has an extra column, Altlast, that the table definition does not name.
// The rebuild of Messung fails, and with it the opening.
TEST_F(SchemaUpdate, AStoreFailureEndsTheUpdateAndTheOpening) {
    {
        OldDatabase old(path(), 26);
        // A column this program does not know cannot be carried over by the rebuild.
        ASSERT_TRUE(old.db().execute("ALTER TABLE Messung ADD COLUMN Altlast REAL").ok());
        CMessung row;
        row.Aufmassblatt_ID = 1;
        row.Schicht[3] = 3;
        old.add<store::CTable_Messung>(row);
    }
    EXPECT_FALSE(open());
    EXPECT_EQ(messenger.texts(),
              (std::vector<std::string>{
                  kUpdateFrage,
                  "DAO error 1, SOURCE = TableDefs, DESCR = Unbekanntes Feld Altlast in Tabelle Messung",
                  "Fehler bei Update!"}));
    // Nothing of the run remains: the version is 2.6, Schicht4 is still SMALLINT and Altlast is
    // still there.
    EXPECT_EQ(version().VersNr, "2.6");
    EXPECT_EQ(columnType("Messung", "Schicht4"), "SMALLINT");
    EXPECT_EQ(columnType("Messung", "Altlast"), "REAL");
}

TEST_F(SchemaUpdate, EveryOlderVersionReachesTheCurrentSchema) {
    for (int number = 10; number < kCurrentVersionNumber; ++number) {
        // Version 13 is skipped because its run leaves VersNr at "1.3", as the test above shows.
        if (number == 13)
            continue;
        SCOPED_TRACE(number);
        // Each number starts from a fresh file; db is closed at the end of the loop so that the
        // file can be removed.
        std::filesystem::remove(path());
        OldDatabase(path(), number).close();
        EXPECT_TRUE(open());
        // On failure this prints the last message text.
        EXPECT_EQ(messenger.shown().size(), 1u) << messenger.texts().back();
        EXPECT_EQ(version().VersNr, "4.0");
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back(), kLabel40);
        store::Status schema = store::verifySchema(db.database());
        EXPECT_TRUE(schema.ok()) << schema.error().text();
        // These three columns are built as Integer in the old file and must end as REAL.
        EXPECT_EQ(columnType("Bauleistung", "Rautiefe"), "REAL");
        EXPECT_EQ(columnType("Messung", "Schicht4"), "REAL");
        EXPECT_EQ(columnType("Messung", "Schicht5"), "REAL");
        // The rebuild drops this constraint from the stored table SQL.
        EXPECT_EQ(tableSql("Bauleistung").find("CONSTRAINT DeckschichtBauleistung"), std::string::npos);
        db.close();
    }
}
