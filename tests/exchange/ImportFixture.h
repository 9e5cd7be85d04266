/*
 * Store fixture for the gauge and levelling import tests. SetUp stores one work item whose schema,
 * station range and layer identifiers the imports rely on, then clears the messenger so that each
 * test sees only its own messages. The helpers read back sheets, measurement rows and points
 * ordered by LfdNr, and storedBauleistung rereads the work item so it can be compared with the
 * in-memory copy that an import may change.
 */
#pragma once

#include "store/StoreFixture.h"

#include <string_view>

namespace tessarin::test {

// A database with one work item (DS, BS and TS2, stations 1.000 to 2.000, 50 m apart, schema
// "li ; mi ; re") for the gauge and levelling imports.
class ImportFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        CLZA schema;
        schema.LZA = "li ; mi ; re";
        // findOrAdd returns the schema identifier, narrowed here to the int16_t field.
        bauleistung.LZA_ID = static_cast<int16_t>(cdb.findOrAdd(schema));
        bauleistung.Station_Anfang = 1.0f;
        bauleistung.Station_Ende = 2.0f;
        bauleistung.Station_Abstand = 50;
        bauleistung.Deckschicht_ID = 1;
        bauleistung.Binderschicht_ID = 1;
        bauleistung.Tragschicht2_ID = 1;
        // After the add, bauleistung carries the stored identifier that every helper filters on.
        ASSERT_TRUE(cdb.add(bauleistung));
        messenger.clear();
    }

    std::vector<CAufmassblatt> aufmassblaetter() {
        std::vector<CAufmassblatt> rows;
        EXPECT_TRUE(cdb.list(
            store::ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID).orderBy("LfdNr"), rows));
        return rows;
    }
    std::vector<CMessung> rowsOf(int32_t aufmassblattId) {
        std::vector<CMessung> rows;
        EXPECT_TRUE(
            cdb.list(store::ListQuery::where("Aufmassblatt_ID", aufmassblattId).orderBy("LfdNr"), rows));
        return rows;
    }
    std::vector<CMesspunkt> points() {
        std::vector<CMesspunkt> rows;
        EXPECT_TRUE(cdb.list(
            store::ListQuery::where("Bauleistung_ID", bauleistung.Bauleistung_ID).orderBy("LfdNr"), rows));
        return rows;
    }
    // Reads the row from the database rather than the member, so a test can prove that a change
    // was saved and not only made in memory.
    CBauleistung storedBauleistung() {
        CBauleistung stored;
        stored.Bauleistung_ID = bauleistung.Bauleistung_ID;
        EXPECT_TRUE(cdb.read(stored));
        return stored;
    }

    CBauleistung bauleistung;
};

} // namespace tessarin::test
