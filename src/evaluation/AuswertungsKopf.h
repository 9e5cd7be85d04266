#pragma once

#include "core/stations/StationText.h"

#include <string>

namespace tessarin {

// What an evaluation prints above and beside its table.
struct AuswertungsKopf {
    // The rules the evaluation follows.
    std::string Vorschriftentext;
    // "12,000 - 12,500" of the work item or the selected billing area; empty for profile numbers.
    std::string Bereichstext;
    // Length of that range in whole metres; empty for profile numbers.
    std::string Gesamtlaenge;
    // Measuring points (rows without object rows) in the evaluated range.
    int AnzahlMesspunkte = 0;
    std::string Auswertungsort;
    std::string Auswertungsdatum;
    StationForm Stationsformat = StationForm::Plus;
    // The construction code the reports print.
    int Bauweise = 0;
    // The billing area the range was narrowed to, or -1 for the whole work item.
    int AbrBer_ID = -1;
    // The evaluated range and, inside it, the rows at the lowest and the highest station.
    int ersteZeile = 0;
    int letzteZeile = 0;
    int niedrigsteStationZeile = 0;
    int hoechsteStationZeile = 0;
};

} // namespace tessarin
