/*
 * Works out the starting values of a new measurement sheet for a work item from the item's
 * existing sheets, read in ascending sheet number, and from the stored defaults. newAufmassblatt
 * gives the next sheet number and copies stations, column codes and the default place;
 * newAufmassblattRange only narrows a sheet's stations to a free range. Both read the sheet list
 * first and return false when that read fails.
 */
#include "store/NewAufmassblatt.h"

#include <limits>

namespace tessarin {
namespace {

bool aufmassblaetterInNumberOrder(CDb& db, int32_t bauleistungId,
                                  std::vector<CAufmassblatt>& aufmassblaetter) {
    // Ascending LfdNr, so back() holds the highest number in use.
    return db.list(store::ListQuery::where("Bauleistung_ID", bauleistungId).orderBy("LfdNr"),
                   aufmassblaetter);
}

// The place the defaults name for sheets; empty when there is none.
std::string defaultPlace(CDb& db) {
    CStandard standard;
    // A missing default or an unreadable place gives an empty place, not a failure.
    if (!db.readStandard(standard))
        return {};
    COrt place;
    place.Ort_ID = standard.OrtAufmassblatt_ID;
    return db.read(place) ? place.Ort : std::string();
}

} // namespace

bool newAufmassblatt(CDb& db, const CBauleistung& bl, CAufmassblatt& aufmassblatt,
                     const Spaltencodes& codes) {
    std::vector<CAufmassblatt> aufmassblaetter;
    if (!aufmassblaetterInNumberOrder(db, bl.Bauleistung_ID, aufmassblaetter))
        return false;
    // Refuses at 32767 even when lower numbers are free, because a new sheet always takes the
    // number after the highest.
    if (!aufmassblaetter.empty() && aufmassblaetter.back().LfdNr == std::numeric_limits<int16_t>::max()) {
        db.messenger().message("Die Bauleistung hat keine freie Aufmaßblattnummer mehr.", Icon::Warning);
        return false;
    }
    // Example: sheets numbered 1, 2 and 5 give 6; a work item without sheets gives 1.
    CAufmassblatt fresh;
    fresh.Bauleistung_ID = bl.Bauleistung_ID;
    // Numbers stay unique within the work item: the point numbering follows the sheet order.
    fresh.LfdNr = static_cast<int16_t>(aufmassblaetter.empty() ? 1 : aufmassblaetter.back().LfdNr + 1);
    fresh.Station_Anfang = bl.Station_Anfang;
    fresh.Station_Ende = bl.Station_Ende;
    // The column codes are first reduced by the layers the work item lacks, then copied into the
    // sheet's MessType.
    const Spaltencodes measured = ohneFehlendeSchichten(codes, bl);
    std::copy(measured.begin(), measured.end(), fresh.MessType);
    fresh.Ort = defaultPlace(db);
    // The output is assigned only here, so a failed call leaves it as it was.
    aufmassblatt = fresh;
    return true;
}

bool newAufmassblattRange(CDb& db, const CBauleistung& bl, CAufmassblatt& aufmassblatt) {
    std::vector<CAufmassblatt> aufmassblaetter;
    if (!aufmassblaetterInNumberOrder(db, bl.Bauleistung_ID, aufmassblaetter))
        return false;
    const auto range = freierBereichNeuesBlatt(bl, aufmassblaetter);
    if (!range) {
        db.messenger().message("Keine Stationsnummern mehr frei", Icon::Warning);
        return false;
    }
    // Only the stations change; every other member of the sheet stays as the caller passed it.
    aufmassblatt.Station_Anfang = range->first;
    aufmassblatt.Station_Ende = range->second;
    return true;
}

} // namespace tessarin
