/*
 * Defaults for a new sheet: layer bits come from the work item's nonzero layer IDs, neighbour
 * stations lie one step away and are rounded by formatting and reading back the station text, and
 * freierBereichNeuesBlatt builds its range out of those neighbours.
 */
#include "core/model/AufmassblattDefaults.h"

#include "core/model/LayerCodes.h"
#include "core/stations/StationText.h"

namespace tessarin {
namespace {

// The layer each value column belongs to.
constexpr std::array<uint8_t, kValueColumns> kSpaltenschicht{kDS, kBS, kTS2, kTS1, kFS};

// What the station text of x reads back as.
float gerundet(const CBauleistung& bauleistung, double station) {
    const StationForm form = stationFormOf(bauleistung);
    return static_cast<float>(stationValueOf(formatStation(station, form), form));
}

} // namespace

uint8_t vorhandeneSchichten(const CBauleistung& bl) {
    uint8_t schichten = 0;
    if (bl.Deckschicht_ID != 0)
        schichten |= kDS;
    if (bl.Binderschicht_ID != 0)
        schichten |= kBS;
    if (bl.Tragschicht2_ID != 0)
        schichten |= kTS2;
    if (bl.Tragschicht_ID != 0)
        schichten |= kTS1;
    if (bl.Fundschicht_ID != 0)
        schichten |= kFS;
    return schichten;
}

Spaltencodes ohneFehlendeSchichten(Spaltencodes codes, const CBauleistung& bauleistung) {
    const uint8_t vorhanden = vorhandeneSchichten(bauleistung);
    for (int spalte = 0; spalte < kValueColumns; ++spalte) {
        // Clears missing layers inside mixed codes too: a work item without BS keeps DS in column
        // 0, gets 0 in the BS column, and column 2's DS+BS+TS2 becomes DS+TS2.
        codes[spalte] &= vorhanden;
        if (!(vorhanden & kSpaltenschicht[spalte]))
            codes[spalte] = 0;
    }
    return codes;
}

float stationsSchritt(const CBauleistung& bl) {
    // Profile numbers count in whole units; otherwise metres become kilometres, and 0 or a
    // negative distance falls back to 50 m: Station_Abstand 25 gives 0.025, none gives 0.05.
    if (bl.ProfilNr)
        return 1.0f;
    const int meter = bl.Station_Abstand > 0 ? bl.Station_Abstand : 50;
    return static_cast<float>(meter) / 1000.0f;
}

float naechsteStation(const CBauleistung& bl, float station) {
    // Adds in double, then lets the text round trip decide the float that comes back.
    return gerundet(bl, static_cast<double>(station) + stationsSchritt(bl));
}

float vorherigeStation(const CBauleistung& bl, float station) {
    return gerundet(bl, static_cast<double>(station) - stationsSchritt(bl));
}

std::optional<std::pair<float, float>> freierBereichNeuesBlatt(const CBauleistung& bl,
                                                               std::span<const CAufmassblatt> blaetter) {
    // The last element of the span counts as the last sheet, so the caller must pass them in
    // number order.
    float anfang = blaetter.empty() ? bl.Station_Anfang : naechsteStation(bl, blaetter.back().Station_Ende);
    float ende = bl.Station_Ende;
    // Example: work item 0.000–1.000, sheets 0.000–0.400 and 0.600–1.000, step 0.050: the start
    // 1.050 is past the end, the scan moves the cursor to 0.450, meets the start 0.600 and returns
    // 0.450–0.550.
    if (!(anfang < bl.Station_Ende)) {
        // Nothing left behind the last sheet: the first gap between the sheets, if any.
        float cursor = bl.Station_Anfang;
        bool luecke = false;
        for (const CAufmassblatt& blatt : blaetter) {
            if (blatt.Station_Anfang > cursor) {
                ende = vorherigeStation(bl, blatt.Station_Anfang);
                luecke = true;
                break;
            }
            cursor = naechsteStation(bl, blatt.Station_Ende);
        }
        anfang = cursor;
        // When no gap was found the cursor lies behind the last sheet, so a fully covered work
        // item ends with anfang beyond its end and gets none below; anfang equal to ende still
        // yields a one-station range.
        if (!luecke)
            ende = bl.Station_Ende;
    }
    if (anfang > ende)
        return std::nullopt;
    return std::pair{anfang, ende};
}

} // namespace tessarin
