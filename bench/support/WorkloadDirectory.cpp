/*
 * Builds a benchmark data directory by starting a full TessarinRun on it and storing one project,
 * one work item, its sheets and its objects through the program's own database calls, then saving
 * and closing the run. aufmassblattRows gives each point its station, position and values.
 * bauleistungOf sets the work item's end station from the point count. The points are cut into
 * sheets of at most 1000 rows. Every step goes through require, so the first failure ends the
 * process.
 */
#include "support/WorkloadDirectory.h"

#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "store/AufmassblattStore.h"
#include "support/SilentMessenger.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tessarin::bench {
namespace fs = std::filesystem;

namespace {

constexpr int kRowsPerAufmassblatt = 1000;
constexpr float kStationStep = 0.025f; // km
constexpr float kObjectSpacing = 0.5f; // km

void require(bool ok) {
    if (!ok)
        std::abort();
}

std::vector<AufmassblattRow> aufmassblattRows(int first, int count) {
    std::vector<AufmassblattRow> rows(count);
    const char* positions[] = {"li", "mi", "re"};
    for (int i = 0; i < count; ++i) {
        const int point = first + i;
        // Three points share a station. Point 7 lies at 7 / 3 = 2 steps, so 0.05 km, with position
        // "mi" (7 % 3 = 1).
        rows[i].punkt.Station = static_cast<float>(point / 3) * kStationStep;
        rows[i].punkt.LZA = positions[point % 3];
        // Points 0, 41, 82 and so on get the thin 3.2 in the fourth column.
        const float values[] = {32.0f, 22.0f, 12.0f, point % 41 == 0 ? 3.2f : 4.1f, 10.0f};
        std::copy(std::begin(values), std::end(values), rows[i].messung.Schicht);
    }
    return rows;
}

CBauleistung bauleistungOf(int32_t baumassnahmeId, int points) {
    CBauleistung w;
    w.Baumassnahme_ID = baumassnahmeId;
    w.Name = "Los 1";
    w.ZTV_Asphalt_ID = 3, w.ZTVT_ID = 1;
    w.Deckschicht_ID = 12, w.Binderschicht_ID = 3, w.Tragschicht2_ID = 4, w.Tragschicht_ID = 4;
    w.Soll_Deckschicht = 4, w.Soll_Abi1 = 8, w.Soll_Tragschicht2 = 10, w.Soll_Tragschicht = 10;
    // This is the station of the last point: 100 000 points give 99 999 / 3 = 33 333 steps, so
    // 833.325 km.
    w.Station_Ende = static_cast<float>((points - 1) / 3) * kStationStep;
    return w;
}

} // namespace

WorkloadIds writeWorkloadDirectory(const std::string& dataDir, int points) {
    // Emptying first means a rerun never finds an older database in the directory.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    SilentMessenger messenger;
    KeyValueProfile profile((fs::path(dataDir) / "profile.conf").string());
    TessarinRun run(messenger, profile);
    require(run.start(RunOptions{dataDir, dataDir, std::nullopt}) == StartResult::Started);
    CDb& db = run.db();
    CBaumassnahme baumassnahme;
    baumassnahme.Name = "B 27 Ortsdurchfahrt";
    // The project's id read below comes from the record after add, so it must be added before the
    // work item that points to it.
    require(db.add(baumassnahme));
    CBauleistung bauleistung = bauleistungOf(baumassnahme.Baumassnahme_ID, points);
    require(db.add(bauleistung));
    // 2500 points make sheets 1 to 3 holding 1000, 1000 and 500 rows; the min cuts the last sheet
    // short.
    for (int first = 0, number = 1; first < points; first += kRowsPerAufmassblatt, ++number) {
        CAufmassblatt aufmassblatt;
        aufmassblatt.Bauleistung_ID = bauleistung.Bauleistung_ID;
        aufmassblatt.LfdNr = static_cast<int16_t>(number);
        const uint8_t columns[] = {15, 7, 3, 1, 8};
        std::copy(std::begin(columns), std::end(columns), aufmassblatt.MessType);
        require(saveAufmassblatt(db, aufmassblatt,
                                 aufmassblattRows(first, std::min(kRowsPerAufmassblatt, points - first)))
                    .has_value());
    }
    BLObjektList objects;
    // Objects start at 0.3, 0.8, 1.3 km and so on while below the end station, each 0.05 km long;
    // a range ending at or before 0.3 km gets none.
    for (float start = 0.3f; start < bauleistung.Station_Ende; start += kObjectSpacing) {
        CBLObjekt object;
        object.Bauleistung_ID = bauleistung.Bauleistung_ID;
        object.Name = "Brücke km " + std::to_string(start);
        object.Station_Anfang = start;
        object.Station_Ende = start + 0.05f;
        objects.add(object);
    }
    require(db.saveObjects(bauleistung.Bauleistung_ID, objects));
    // The && means close runs only after a successful save.
    require(run.save() && run.close() == CloseResult::Closed);
    // The project's id goes first, then the work item's, in the order of WorkloadIds' fields.
    return {baumassnahme.Baumassnahme_ID, bauleistung.Bauleistung_ID};
}

} // namespace tessarin::bench
