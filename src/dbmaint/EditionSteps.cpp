// Data steps that add and connect the built-in rule editions.
#include "core/model/EingebauteRegelwerke.h"
#include "dbmaint/DataSteps.h"
#include "store/ReferenceTables.h"

#include <utility>

namespace tessarin {
namespace {

// Each name is handed to the built-in edition lookups and is written into, or matched against, the
// Vorschrift column exactly as it stands.
constexpr std::string_view kStB95 = "ZTVT - StB 95";
constexpr std::string_view kStB95Asphaltoberbau = "ZTVT - StB 95 (Asphaltoberbau)";
constexpr std::string_view kStB07 = "ZTV Asphalt - StB 07";
constexpr std::string_view kStB07Asphaltoberbau = "ZTV Asphalt - StB 07 (Asphaltoberbau)";
constexpr std::string_view kStB07Vollgebunden = "ZTV Asphalt - StB 07 (Vollgeb. Oberbau)";
constexpr std::string_view kStB0713 = "ZTV Asphalt - StB 07 / 13";
constexpr std::string_view kStB0713Vollgebunden = "ZTV Asphalt - StB 07 / 13 (Vollgeb. Oberbau)";
constexpr std::string_view kLw16 = "ZTV LW 16";
constexpr std::string_view kBea = "ZTV BEA";
constexpr std::string_view kTpd89 = "TPD - StB 89";
constexpr std::string_view kTpd12 = "TP D-StB 12";

// The base-course edition that the later editions name when they are added, whatever the
// database holds under it; the fully bound ones are corrected afterwards.
constexpr int16_t kVorgabeZTVT = 1;

// Makes an owning string from a view, for the parameter lists of the queries.
std::string text(std::string_view value) {
    return std::string(value);
}

// Copies the built-in edition of that name. It then replaces the edition's identifier with `id`
// and its base-course edition with `defZtvt` before inserting it; the result is the result of the
// insert.
bool addAsphalt(UpdateContext& c, std::string_view vorschrift, int16_t defZtvt, int64_t id) {
    CZTVAData edition = eingebauteZTVA(vorschrift).daten;
    edition.ZTV_Asphalt_ID = static_cast<int16_t>(id);
    edition.def_ZTVT_ID = defZtvt;
    return c.insert<store::CTable_ZTVA>(edition);
}

// Added after the last edition of the table.
bool addAsphalt(UpdateContext& c, std::string_view vorschrift, int16_t defZtvt) {
    int64_t id = 0;
    return c.nextId<store::CTable_ZTVA>(0, id) && addAsphalt(c, vorschrift, defZtvt, id);
}

// Added unless a built-in edition of that name is there already.
bool addBuiltInAsphalt(UpdateContext& c, std::string_view vorschrift, int16_t defZtvt) {
    bool found = false;
    // Only rows with eigene_Def 0 or NULL count here. A user's own edition of the same name
    // therefore does not keep the built-in one out. When a built-in row is found, nothing is
    // inserted and the step succeeds.
    if (!c.exists("SELECT 1 FROM ZTV_Asphalt WHERE Vorschrift = ? AND COALESCE(eigene_Def, 0) = 0",
                  {text(vorschrift)}, found))
        return false;
    return found || addAsphalt(c, vorschrift, defZtvt);
}

// The identifier of the first row of the table whose Vorschrift is `vorschrift`.
bool firstByName(UpdateContext& c, std::string_view sql, std::string_view vorschrift, int64_t& id,
                 bool& found) {
    found = false;
    // The callback sets both outputs. With no row, `found` stays false and `id` keeps its value.
    // The result says whether the query ran, not whether a row was found.
    return c.forEachRow(sql, {text(vorschrift)}, [&](const store::Statement& row) {
        id = row.columnInt(0);
        found = true;
    });
}

} // namespace

bool addAsphaltoberbauAndMarkOwnTpd(UpdateContext& c) {
    CZTVTData base = eingebauteZTVT(kStB95Asphaltoberbau);
    int64_t id = 0;
    if (!c.nextId<store::CTable_ZTVT>(0, id))
        return false;
    base.ZTVT_ID = static_cast<int16_t>(id);
    if (!c.insert<store::CTable_ZTVT>(base))
        return false;
    const CTPDData& tpd89 = eingebauteTPD(kTpd89);
    // Every TPD row is rewritten. Only a row matching both the Vorschrift and the Fassung of the
    // built-in TPD 89 gets eigene_Def 0; every other row gets 1, including rows that had 0 before.
    return c.run("UPDATE TPD SET eigene_Def = CASE WHEN Vorschrift = ? AND Fassung = ? THEN 0 ELSE 1 END",
                 {tpd89.Vorschrift, tpd89.Fassung});
}

bool addStB07(UpdateContext& c) {
    for (auto [base, asphalt] :
         {std::pair{kStB95, kStB07}, std::pair{kStB95Asphaltoberbau, kStB07Asphaltoberbau}}) {
        // findOrAdd gives the identifier of the base edition, or a negative value on failure. That
        // identifier becomes def_ZTVT_ID of the new edition, so StB 07 rests on StB 95 and its
        // Asphaltoberbau form rests on the Asphaltoberbau base.
        int baseId = c.db().findOrAdd(eingebauteZTVT(base));
        if (baseId < 0 || !addAsphalt(c, asphalt, static_cast<int16_t>(baseId)))
            return false;
    }
    return true;
}

bool addTpd12(UpdateContext& c) {
    CTPDData edition = eingebauteTPD(kTpd12);
    int64_t id = 0;
    if (!c.nextId<store::CTable_TPD>(1, id))
        return false;
    edition.TPD_ID = static_cast<int16_t>(id);
    return c.insert<store::CTable_TPD>(edition);
}

bool addStB0713(UpdateContext& c) {
    int64_t id = 0;
    // One nextId call numbers all three editions. With 9, the first two get 9 and 10, and the
    // fully bound 07/13 form gets 11. That third edition is added only if no row of that name
    // exists, whether built-in or the user's own.
    if (!c.nextId<store::CTable_ZTVA>(0, id) || !addAsphalt(c, kStB07Vollgebunden, kVorgabeZTVT, id) ||
        !addAsphalt(c, kStB0713, kVorgabeZTVT, id + 1))
        return false;
    bool found = false;
    if (!c.exists("SELECT 1 FROM ZTV_Asphalt WHERE Vorschrift = ?", {text(kStB0713Vollgebunden)}, found))
        return false;
    return found || addAsphalt(c, kStB0713Vollgebunden, kVorgabeZTVT, id + 2);
}

bool pointFullyBoundToAsphaltoberbau(UpdateContext& c) {
    int64_t baseId = 0;
    bool found = false;
    if (!firstByName(c, "SELECT ZTVT_ID FROM ZTVT WHERE Vorschrift = ? ORDER BY ZTVT_ID LIMIT 1",
                     kStB95Asphaltoberbau, baseId, found))
        return false;
    // A missing Asphaltoberbau base, or an identifier of 0 or less, leaves the editions as they
    // are and still succeeds.
    if (!found || baseId <= 0)
        return true;
    for (std::string_view vorschrift : {kStB07Vollgebunden, kStB0713Vollgebunden}) {
        int64_t editionId = 0;
        if (!firstByName(
                c,
                "SELECT ZTV_Asphalt_ID FROM ZTV_Asphalt WHERE Vorschrift = ? ORDER BY ZTV_Asphalt_ID LIMIT 1",
                vorschrift, editionId, found))
            return false;
        if (!found)
            continue;
        // First the edition's default base is moved, then every work item using that edition is
        // moved to the Asphaltoberbau base. An edition that is absent is skipped.
        if (!c.run("UPDATE ZTV_Asphalt SET def_ZTVT_ID = ? WHERE ZTV_Asphalt_ID = ?", {baseId, editionId}) ||
            !c.run("UPDATE Bauleistung SET ZTVT_ID = ? WHERE ZTV_Asphalt_ID = ?", {baseId, editionId}))
            return false;
    }
    return true;
}

bool addLw16(UpdateContext& c) {
    return addBuiltInAsphalt(c, kLw16, kVorgabeZTVT);
}

bool addBea(UpdateContext& c) {
    // BEA keeps the base edition of its built-in entry; LW 16 gets base edition 1 instead.
    return addBuiltInAsphalt(c, kBea, eingebauteZTVA(kBea).daten.def_ZTVT_ID);
}

} // namespace tessarin
