/*
 * Checks that a work item's objects cover its station range end to end without overlap or gap.
 * Stations are compared after multiplying by 1000 and rounding, so differences below half a
 * thousandth are ignored.
 */
#include "app/Objektpruefung.h"

#include <cmath>

namespace tessarin {

namespace {

constexpr const char* kBerichtigen = "Berichtigen Sie die entsprechenden Stations-Werte!";

int64_t meter(double km) {
    return std::llround(km * 1000.0);
}

} // namespace

std::optional<std::string> objektfolgeFehler(const std::vector<CBLObjekt>& objekte, double anfang,
                                             double ende, StationForm form) {
    // An empty object list passes without any check of the range; the range is checked before the
    // pairs.
    if (objekte.empty())
        return std::nullopt;
    if (meter(objekte.front().Station_Anfang) != meter(anfang))
        return "Stations-Anfang muss mit dem Anfang des 1. Objekts übereinstimmen!\n";
    if (meter(objekte.back().Station_Ende) != meter(ende))
        return "Stations-Ende muss mit dem Ende des letzten Objekts übereinstimmen!\n";
    // Profile numbers count points, so the next object begins on the number after the last one.
    const int64_t schritt = form == StationForm::ProfilNr ? 1000 : 0;
    for (size_t i = 1; i < objekte.size(); ++i) {
        const CBLObjekt& a = objekte[i - 1];
        const CBLObjekt& b = objekte[i];
        // With profile numbers an object ending at 4 expects the next to begin at 5 (4000 + 1000 =
        // 5000); otherwise the next object begins where the last one ends.
        const int64_t erwartet = meter(a.Station_Ende) + schritt;
        const int64_t beginn = meter(b.Station_Anfang);
        if (erwartet > beginn)
            return "Das Objekt \"" + a.Name + "\" und das Objekt \"" + b.Name + "\"\n" +
                   "überschneiden sich!\n" + kBerichtigen;
        if (erwartet < beginn)
            return "Zwischen Objekt \"" + a.Name + "\" und Objekt \"" + b.Name + "\"\n" +
                   "ist eine Lücke!\n" + kBerichtigen;
    }
    return std::nullopt;
}

} // namespace tessarin
