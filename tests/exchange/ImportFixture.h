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
        workItem.LZA_ID = static_cast<int16_t>(cdb.findOrAdd(schema));
        workItem.Station_Anfang = 1.0f;
        workItem.Station_Ende = 2.0f;
        workItem.Station_Abstand = 50;
        workItem.Deckschicht_ID = 1;
        workItem.Binderschicht_ID = 1;
        workItem.Tragschicht2_ID = 1;
        ASSERT_TRUE(cdb.add(workItem));
        messenger.clear();
    }

    std::vector<CAufmassblatt> sheets() {
        std::vector<CAufmassblatt> rows;
        EXPECT_TRUE(cdb.list(
            store::ListQuery::where("Bauleistung_ID", workItem.Bauleistung_ID).orderBy("LfdNr"), rows));
        return rows;
    }
    std::vector<CMessung> rowsOf(int32_t sheetId) {
        std::vector<CMessung> rows;
        EXPECT_TRUE(cdb.list(store::ListQuery::where("Aufmassblatt_ID", sheetId).orderBy("LfdNr"), rows));
        return rows;
    }
    std::vector<CMesspunkt> points() {
        std::vector<CMesspunkt> rows;
        EXPECT_TRUE(cdb.list(
            store::ListQuery::where("Bauleistung_ID", workItem.Bauleistung_ID).orderBy("LfdNr"), rows));
        return rows;
    }
    CBauleistung storedWorkItem() {
        CBauleistung stored;
        stored.Bauleistung_ID = workItem.Bauleistung_ID;
        EXPECT_TRUE(cdb.read(stored));
        return stored;
    }

    CBauleistung workItem;
};

} // namespace tessarin::test
