#pragma once

#include "core/messenger/Messenger.h"
#include "core/model/BauleistungRecords.h"
#include "evaluation/CAbrechnungszeile.h"

#include <array>
#include <string>
#include <vector>

namespace tessarin {

// What the partial-area page shows per deduction position beside its lines.
struct Teilflaechen {
    // "zug. Teilfläche [m²]", "%.2f"
    std::array<std::string, kAbzugspositionen> flaeche;
    // "Anzahl Messpunkte"
    std::array<std::string, kAbzugspositionen> anzahl;
};

// The partial areas of one position for the lines below its limit, whenever the position is
// switched on or off or the mode changes. Entered ("eingegeben"): empty texts take the common
// partial area of the record. Derived ("errechnet"): the position's total area (that of the
// whole lot when it has none) shared among the values counted in the evaluated range. Lines not
// below the limit of the position have no area for it.
void teilflaecheAbleiten(int position, bool eingeschaltet, const CAbzugsberechnung& abzug,
                         const CAuswertung& auswertung, Teilflaechen& texte,
                         std::vector<CAbrechnungszeile>& zeilen);

// The two checks before the partial areas are confirmed. Each shows its warning and gives
// false (or the index of the line to show) when it refuses.
bool schichtAktiviert(const std::array<bool, kAbzugspositionen>& eingeschaltet, Messenger& messenger);
// The first line that lacks an area for a switched-on position it is below the limit of, or -1.
int zeileOhneTeilflaeche(const std::array<bool, kAbzugspositionen>& eingeschaltet,
                         const std::vector<CAbrechnungszeile>& zeilen, Messenger& messenger);

} // namespace tessarin
