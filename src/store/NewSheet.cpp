/*
 * Prepares a new measurement sheet for a work item. The existing sheets are listed in ascending
 * sheet number; newSheet takes the number after the highest and copies the work item's stations,
 * the column codes for the layers it has and the default place, while newSheetRange only sets the
 * stations to a range no sheet covers. A failed list read ends either call with false.
 */
#include "store/NewSheet.h"

#include <limits>

namespace tessarin {
namespace {

bool sheetsInNumberOrder(CDb& db, int32_t bauleistungId, std::vector<CAufmassblatt>& sheets) {
    // Sorted by LfdNr, so the last element carries the highest number.
    return db.list(store::ListQuery::where("Bauleistung_ID", bauleistungId).orderBy("LfdNr"), sheets);
}

// The place the defaults name for sheets; empty when there is none.
std::string defaultPlace(CDb& db) {
    CStandard standard;
    // Without defaults or a readable place the sheet gets an empty place.
    if (!db.readStandard(standard))
        return {};
    COrt place;
    place.Ort_ID = standard.OrtAufmassblatt_ID;
    return db.read(place) ? place.Ort : std::string();
}

} // namespace

bool newSheet(CDb& db, const CBauleistung& bl, CAufmassblatt& sheet, const Spaltencodes& codes) {
    std::vector<CAufmassblatt> sheets;
    if (!sheetsInNumberOrder(db, bl.Bauleistung_ID, sheets))
        return false;
    // The largest int16_t number is taken, so no higher number is left, whatever gaps lie below.
    if (!sheets.empty() && sheets.back().LfdNr == std::numeric_limits<int16_t>::max()) {
        db.messenger().message("Die Bauleistung hat keine freie Aufmaßblattnummer mehr.", Icon::Warning);
        return false;
    }
    // Example: sheets 3 and 7 give 8.
    CAufmassblatt fresh;
    fresh.Bauleistung_ID = bl.Bauleistung_ID;
    // Numbers stay unique within the work item: the point numbering follows the sheet order.
    fresh.LfdNr = static_cast<int16_t>(sheets.empty() ? 1 : sheets.back().LfdNr + 1);
    fresh.Station_Anfang = bl.Station_Anfang;
    fresh.Station_Ende = bl.Station_Ende;
    const Spaltencodes measured = ohneFehlendeSchichten(codes, bl);
    std::copy(measured.begin(), measured.end(), fresh.MessType);
    fresh.Ort = defaultPlace(db);
    // Assigned last, so `sheet` is untouched on every false return.
    sheet = fresh;
    return true;
}

bool newSheetRange(CDb& db, const CBauleistung& bl, CAufmassblatt& sheet) {
    std::vector<CAufmassblatt> sheets;
    if (!sheetsInNumberOrder(db, bl.Bauleistung_ID, sheets))
        return false;
    const auto range = freierBereichNeuesBlatt(bl, sheets);
    if (!range) {
        db.messenger().message("Keine Stationsnummern mehr frei", Icon::Warning);
        return false;
    }
    // Only the station range is written into the caller's sheet.
    sheet.Station_Anfang = range->first;
    sheet.Station_Ende = range->second;
    return true;
}

} // namespace tessarin
