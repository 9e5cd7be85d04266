#pragma once

#include "core/stations/StationText.h"
#include "reports/Canvas.h"

#include <string>
#include <vector>

namespace tessarin {

class CAuswertung;

// One measuring point of a chart: station in km, the value the evaluation shows and whether the
// evaluation marked it below its single-value limit.
struct Diagrammpunkt {
    double station = 0;
    double wert = 0;
    bool unterGrenze = false;
};

// A layer or layer group of the evaluation as the chart shows it: the values of the evaluated
// range along the station, with the target and the limits of the single value and of the mean.
// Everything is read from the evaluation, nothing is computed again.
struct Diagrammreihe {
    std::string titel;
    // How the work item writes its stations, for the axis.
    StationForm stationsform = StationForm::Decimal;
    double soll = 0;
    double grenzeEinzel = 0; // 0: none
    double grenzeMittel = 0; // 0: none
    std::vector<Diagrammpunkt> punkte;
};

// The layers and groups with a target, from the top: DS, BS, Decke, TS2, TS1, Decke + TS, FS.
std::vector<Diagrammreihe> diagrammreihen(const CAuswertung& auswertung);

// The thickness chart in the rectangle (0.1 mm, y upward), one panel per series from the top.
void dickendiagrammZeichnen(reports::Canvas& canvas, const reports::Rect& bereich,
                            const std::vector<Diagrammreihe>& reihen);

} // namespace tessarin
