#pragma once

#include "FuzzDatabase.h"
#include "store/CDb.h"

namespace tessarin::fuzz {

// The work item into which the gauge and levelling inputs are imported: surface, binder and
// base course 2, stations 1.000 to 2.000 every 50 m, the levelling schema "li ; mi ; re".
inline void addImportBauleistung(CDb& db) {
    CLZA schema;
    schema.LZA = "li ; mi ; re";
    CBauleistung bauleistung;
    bauleistung.LZA_ID = static_cast<int16_t>(db.findOrAdd(schema));
    bauleistung.Station_Anfang = 1.0f;
    bauleistung.Station_Ende = 2.0f;
    bauleistung.Station_Abstand = 50;
    bauleistung.Deckschicht_ID = 1;
    bauleistung.Binderschicht_ID = 1;
    bauleistung.Tragschicht2_ID = 1;
    require(bauleistung.LZA_ID >= 0 && db.add(bauleistung), "the work item is stored");
}

// The work item as the template database holds it.
inline CBauleistung importBauleistung(FreshDatabase& fresh) {
    std::vector<CBauleistung> items;
    fresh.run(
        [&](CDb& db) { require(db.list(store::ListQuery{}, items) && items.size() == 1, "one work item"); });
    return items[0];
}

} // namespace tessarin::fuzz
