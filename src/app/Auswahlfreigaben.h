#pragma once

#include "app/Auswahlzustand.h"

#include <string_view>

namespace tessarin {

// The commands of the selection view that depend on more than a selected row.
struct Auswahlfreigaben {
    bool auswertung = false;             // button "Auswertung", command 32814
    bool alleAusdrucken = false;         // button "Alle ausdrucken"
    bool neuesAufmassblatt = false;      // sheet button "Neu"
    bool exportieren = false;            // "Baumaßnahme e&xportieren..."
    bool nivellementImportieren = false; // "&Nivellement importieren"

    bool operator==(const Auswahlfreigaben&) const = default;
};

// `projektZeileGewaehlt`: a row of the project list is selected. `lzaSchema`: the position
// schema of the current work item, as the work item list read it; a levelling file can only be
// laid onto the schemas the import knows (compared without regard to case).
Auswahlfreigaben auswahlfreigaben(const Auswahlzustand& auswahl, bool projektZeileGewaehlt,
                                  std::string_view lzaSchema);

} // namespace tessarin
