#pragma once

#include "store/AufmassblattStore.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace tessarin::test {

// `anzahl` rows 10 m apart from station 1, in the middle of the lane, surface course `wert`
// and binder course `wert` + 4.
inline std::vector<AufmassblattRow> blattZeilen(int anzahl, float wert) {
    std::vector<AufmassblattRow> rows(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        AufmassblattRow& r = rows[static_cast<size_t>(i)];
        r.punkt.Station = 1.0f + 0.01f * static_cast<float>(i);
        r.punkt.LZA = "mi";
        r.messung.Schicht[0] = wert;
        r.messung.Schicht[1] = wert + 4;
    }
    return rows;
}

// A work item from station 1 to 40 with surface and binder course, and the head of its first
// sheet, which measures both; the sheet is stored with its rows by the caller.
inline CAufmassblatt blattkopfAnlegen(CDb& db, int32_t baumassnahmeId = 0) {
    CBauleistung bauleistung;
    bauleistung.Baumassnahme_ID = baumassnahmeId;
    bauleistung.Name = "Deckschicht";
    bauleistung.Station_Anfang = 1.0f;
    bauleistung.Station_Ende = 40.0f;
    bauleistung.Deckschicht_ID = 1;
    bauleistung.Binderschicht_ID = 1;
    EXPECT_TRUE(db.add(bauleistung));
    CAufmassblatt blatt;
    blatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
    blatt.LfdNr = 1;
    blatt.MessType[0] = 1;
    blatt.MessType[1] = 2;
    return blatt;
}

// What the kill tests compare of a database with one sheet: the number of stored rows, the set
// of surface values among them and the number of points. A sheet stored in part shows as a row
// count or a value set of neither the old nor the new sheet.
struct Blattinhalt {
    size_t zeilen = 0;
    std::set<float> werte;
    size_t punkte = 0;
    bool operator==(const Blattinhalt&) const = default;
};

inline Blattinhalt blattinhalt(CDb& db) {
    Blattinhalt found;
    std::vector<CMessung> rows;
    EXPECT_TRUE(db.list(store::ListQuery{}, rows));
    found.zeilen = rows.size();
    for (const CMessung& row : rows)
        found.werte.insert(row.Schicht[0]);
    std::vector<CMesspunkt> points;
    EXPECT_TRUE(db.list(store::ListQuery{}, points));
    found.punkte = points.size();
    return found;
}

} // namespace tessarin::test
