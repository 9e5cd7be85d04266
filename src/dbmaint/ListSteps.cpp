// Data steps that add entries of the reference lists.
#include "dbmaint/DataSteps.h"
#include "dbmaint/Stammeintraege.h"
#include "store/ReferenceTables.h"

namespace tessarin {
namespace {

// The method names are taken by their place in kMessmethoden, the same list from which a new
// database numbers its methods, 0 upward.
constexpr std::string_view kElektromagnetisch = kMessmethoden[0];
constexpr std::string_view kWirbelstrom = kMessmethoden[1];
constexpr std::string_view kPulsInduktion = kMessmethoden[2];
constexpr std::string_view kNivellement = kMessmethoden[3];

// Shows the status's error through textAfter with `prefix` as an error message. It gives false so
// that a caller can return it directly.
bool reportAs(UpdateContext& c, const store::Status& status, const char* prefix) {
    c.messenger().message(status.error().textAfter(prefix), Icon::Error);
    return false;
}

bool methodExists(UpdateContext& c, std::string_view name, bool& found) {
    return c.exists("SELECT 1 FROM Messmethode WHERE Messmethode = ?", {std::string(name)}, found);
}

// Adds the methods that are missing, numbered on from `id`.
bool addMissingMethods(UpdateContext& c, std::initializer_list<std::string_view> names, int64_t id) {
    // `id` advances only when a method is inserted, so added methods are numbered without gaps.
    // Starting from 4, with Wirbelstrom present and Puls-Induktion missing, Puls-Induktion gets 4.
    for (std::string_view name : names) {
        bool found = false;
        if (!methodExists(c, name, found))
            return false;
        if (!found &&
            !c.insert<store::CTable_Messmethode>(CMessmethode{std::string(name), static_cast<int16_t>(id++)}))
            return false;
    }
    return true;
}

} // namespace

bool addMessmethodeAndOrt(UpdateContext& c) {
    int64_t id = 0;
    if (!c.nextId<store::CTable_Messmethode>(0, id))
        return false;
    store::CTable_Messmethode methods(c.store());
    if (store::Status status =
            methods.insert(CMessmethode{std::string(kElektromagnetisch), static_cast<int16_t>(id)});
        !status)
        return reportAs(c, status, "Fehler: Update Messmethode");
    // Every work item gets the new method's identifier. tryRun hands back the status, so a failure
    // is shown under its own prefix.
    if (store::Status status = c.tryRun("UPDATE Bauleistung SET Messmethode_ID = ?", {id}); !status)
        return reportAs(c, status, "Fehler: Update Bauleistung");

    // `id` is reused, now for the place's identifier.
    if (!c.nextId<store::CTable_Ort>(0, id))
        return false;
    store::CTable_Ort places(c.store());
    if (store::Status status = places.insert(COrt{static_cast<int16_t>(id), std::string(kMusterstadt)});
        !status)
        return reportAs(c, status, "Fehler: Update Ort");
    return c.run(
        "UPDATE Standard SET Messmethode_ID = 0, OrtAuswertung_ID = 0, OrtAufmassblatt_ID = 0, Aufm_AG = 0, "
        "Aufm_AN = 0, Ausw_AG = 0, Ausw_AN = 0, Waehrungs_ID = 1");
}

bool addGaugeMethods(UpdateContext& c) {
    int64_t id = 0;
    return c.nextId<store::CTable_Messmethode>(0, id) &&
           addMissingMethods(c, {kWirbelstrom, kPulsInduktion}, id);
}

bool addCounterPolesAndLevelling(UpdateContext& c) {
    int64_t id = 0;
    if (!c.nextId<store::CTable_Gegenpol>(1, id))
        return false;
    // Each counter-pole of kGegenpole that is missing by name is added, numbered on from nextId
    // without gaps.
    for (std::string_view pole : kGegenpole) {
        bool found = false;
        if (!c.exists("SELECT 1 FROM Gegenpol WHERE Gegenpol = ?", {std::string(pole)}, found))
            return false;
        if (!found &&
            !c.insert<store::CTable_Gegenpol>(CGegenpol{std::string(pole), static_cast<int16_t>(id++)}))
            return false;
    }
    // A fresh nextId call numbers the levelling method, so the counter-pole numbering does not
    // carry over into the methods.
    return c.nextId<store::CTable_Messmethode>(1, id) && addMissingMethods(c, {kNivellement}, id);
}

} // namespace tessarin
