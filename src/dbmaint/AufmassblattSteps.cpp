// Data steps on the measurement sheets: sub-item texts, column layers and device.
#include "core/model/LayerCodes.h"
#include "dbmaint/DataSteps.h"

#include <array>
#include <vector>

namespace tessarin {

// The tests run in order, so the second one sees column 2 after kDS has been removed from it. A
// column 2 holding only kDS becomes 0 when column 1 is empty, and column 3 then loses kBS as well.
void correctColumnLayers(uint8_t (&messType)[5]) {
    if (messType[0] == 0) {
        messType[1] &= static_cast<uint8_t>(~kDS);
        messType[2] &= static_cast<uint8_t>(~kDS);
    }
    if (messType[1] == 0)
        messType[2] &= static_cast<uint8_t>(~kBS);
}

namespace {

// What the three old sub-item lists held, by identifier from 1 on.
const std::array<std::vector<const char*>, 3> kSubItems{{
    {"AB", "SMA", "OPA", "GA", "Abi2"},
    {"Abi2", "Abi1", "Abi"},
    {"ATS", "TDS", "Abi1"},
}};

// The text of identifier `id` of sub-item list `list` (1 to 3); any other identifier gives the
// empty text.
std::string subItemText(int list, int id) {
    // list is a 1-based index into kSubItems. An id of 0 or one beyond the list's length gives the
    // empty text.
    const std::vector<const char*>& texts = kSubItems[static_cast<size_t>(list - 1)];
    return id >= 1 && id <= static_cast<int>(texts.size()) ? texts[static_cast<size_t>(id - 1)] : "";
}

// Column 1 measures DS, column 2 down to BS, column 3 down to TS2, each when the sheet has
// the column's sub-item; columns 4 and 5 measure nothing.
void columnLayersFromSubItems(bool first, bool second, bool third, uint8_t (&messType)[5]) {
    // An empty first sub-item leaves column 1 at 0, which correctColumnLayers then uses to strip
    // kDS from the later columns.
    messType[0] = static_cast<uint8_t>(first ? kDS : 0u);
    messType[1] = static_cast<uint8_t>(second ? kDS | kBS : 0u);
    messType[2] = static_cast<uint8_t>(third ? kDS | kBS | kTS2 : 0u);
    messType[3] = messType[4] = 0;
    correctColumnLayers(messType);
}

} // namespace

// All rows are read into memory first, and the updates run only after the read has finished. A
// failed read or any failed update returns false at once.
bool fillSubItemTexts(UpdateContext& c) {
    struct Aufmassblatt {
        int64_t rowid;
        int ids[3];
    };
    std::vector<Aufmassblatt> aufmassblaetter;
    if (!c.forEachRow("SELECT rowid, Teilleistung1_ID, Teilleistung2_ID, Teilleistung3_ID FROM Aufmassblatt",
                      {}, [&](const store::Statement& row) {
                          // columnInt's result is narrowed to int for each of the three ids.
                          aufmassblaetter.push_back(
                              {row.columnInt(0),
                               {static_cast<int>(row.columnInt(1)), static_cast<int>(row.columnInt(2)),
                                static_cast<int>(row.columnInt(3))}});
                      }))
        return false;
    for (const Aufmassblatt& aufmassblatt : aufmassblaetter)
        if (!c.run("UPDATE Aufmassblatt SET Teilleistung1 = ?, Teilleistung2 = ?, Teilleistung3 = ? WHERE "
                   "rowid = ?",
                   {subItemText(1, aufmassblatt.ids[0]), subItemText(2, aufmassblatt.ids[1]),
                    subItemText(3, aufmassblatt.ids[2]), aufmassblatt.rowid}))
            return false;
    return true;
}

// The layers are derived from whether the sub-item texts are empty. The data phase therefore fills
// those texts in an earlier entry before this runs.
bool deriveColumnLayers(UpdateContext& c) {
    struct Aufmassblatt {
        int64_t rowid;
        uint8_t messType[5];
    };
    std::vector<Aufmassblatt> aufmassblaetter;
    if (!c.forEachRow("SELECT rowid, Teilleistung1, Teilleistung2, Teilleistung3 FROM Aufmassblatt", {},
                      [&](const store::Statement& row) {
                          // The {} zero-fills messType; columnLayersFromSubItems then overwrites
                          // all five values.
                          Aufmassblatt aufmassblatt{row.columnInt(0), {}};
                          columnLayersFromSubItems(!row.columnText(1).empty(), !row.columnText(2).empty(),
                                                   !row.columnText(3).empty(), aufmassblatt.messType);
                          aufmassblaetter.push_back(aufmassblatt);
                      }))
        return false;
    for (const Aufmassblatt& aufmassblatt : aufmassblaetter)
        if (!c.run("UPDATE Aufmassblatt SET MessType1 = ?, MessType2 = ?, MessType3 = ?, MessType4 = ?, "
                   "MessType5 = ? "
                   "WHERE rowid = ?",
                   {int64_t{aufmassblatt.messType[0]}, int64_t{aufmassblatt.messType[1]},
                    int64_t{aufmassblatt.messType[2]}, int64_t{aufmassblatt.messType[3]},
                    int64_t{aufmassblatt.messType[4]}, aufmassblatt.rowid}))
            return false;
    return true;
}

// Each sheet takes the device type of its work item. COALESCE gives 0 when no matching Bauleistung
// row exists. All five counter-pole columns are set to 0.
bool takeDeviceOfBauleistung(UpdateContext& c) {
    return c.run(
        "UPDATE Aufmassblatt SET GeraeteTyp_ID = COALESCE((SELECT Geraetetyp_ID FROM Bauleistung WHERE "
        "Bauleistung.Bauleistung_ID = Aufmassblatt.Bauleistung_ID), 0), Gegenpol1 = 0, Gegenpol2 = 0, "
        "Gegenpol3 = 0, Gegenpol4 = 0, Gegenpol5 = 0");
}

} // namespace tessarin
