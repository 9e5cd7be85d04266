#pragma once

#include "app/Wahlliste.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tessarin {

// The five layers as the work item dialog lists them, top down.
enum class Schichtfeld { DS, BS, TS2, TS1, FS };

// The mix types a layer's list offers, in catalogue order. A layer that some sheet has measured
// keeps its mix type: the measured values would mean something else under another one. Work
// items of the old catalogue (BlOld) choose among the old generic entries only, new ones among
// the current mixes; the base courses never offer the generic combined course.
std::vector<Wahleintrag> mischgutliste(Schichtfeld schicht, int16_t aktuell, bool gemessen, bool blOld);

// The mix types of the five layers; 0 means the layer is not built.
struct Mischgutauswahl {
    int16_t ds = 0;
    int16_t bs = 0;
    int16_t ts2 = 0;
    int16_t ts1 = 0;
    int16_t fs = 0;
};

// A combined base and surface course in either base course has no binder above it.
bool binderAusgeschlossen(const Mischgutauswahl& auswahl);

// The build-up code of an accepted combination of layers, which the evaluation reads: surface
// course alone or nothing above the base: the first base course's kind; surface and binder
// without base course 4, with one 11; binder on a base course without surface 8. No value for a
// combination that cannot be built.
std::optional<int> aufbauCode(const Mischgutauswahl& auswahl);

} // namespace tessarin
