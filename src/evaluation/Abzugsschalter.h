#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "evaluation/CAuswertung.h"

#include <array>

namespace tessarin {

// The deduction wizard's pages with layer switches: total areas for the mean deduction, partial
// areas for the single-value deduction.
enum class Abzugsseite { Gesamtflaechen, Teilflaechen };

struct Schichtschalter {
    // The checkbox can be used.
    bool aktivierbar = false;
    // Its state before it is combined with the switch stored in the record.
    bool ein = false;
};

// Thin surface layers ("DSK", "DSH", "DSH-V", "RF") have no single-value deduction of their own.
bool duenneDeckschicht(const CBauleistung& bauleistung);

// The layer switches of a page per deduction position. A position the page has no switch for
// (Decke + TS on the total areas) is off and cannot be used. On the partial areas the binder
// course starts off under a built-in ZTV Asphalt, which deducts no single binder values.
std::array<Schichtschalter, kAbzugspositionen> schichtschalter(const CBauleistung& bauleistung,
                                                               Abzugsseite seite, bool eingebauteZTVAsphalt);

} // namespace tessarin
