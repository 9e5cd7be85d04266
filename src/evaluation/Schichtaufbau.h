#pragma once

#include "core/model/BaumassnahmeRecords.h"

namespace tessarin {

// What the evaluation needs to know about a work item's layer build-up. A layer is present when
// its mix type is set; the kinds are those of the base-course catalogue.
struct Schichtaufbau {
    explicit Schichtaufbau(const CBauleistung& bauleistung);

    bool DS, BS, TS1, TS2, FS;
    int artTS1, artTS2;
    // Porous asphalt ("PA 11", "PA 8", "PA 16") has its own fixed shortfalls.
    bool offenporig;
    // TS2 is the only layer, so it is the combined base and surface course.
    bool nurTS2;
    // "Zweistufiger Aufbau, 1. Baustufe"
    bool zweistufig;
    // The surface mix type has no name in the catalogue (none chosen or unknown).
    bool deckschichtNameLeer;

    // The construction code the reports print, from the base-course kinds.
    int bauweise() const;
};

} // namespace tessarin
