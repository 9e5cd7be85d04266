#pragma once

#include "app/Auswahlzustand.h"

namespace tessarin {

enum class Loeschergebnis {
    NichtsGewaehlt, // no such record (a store failure has been shown)
    Abgebrochen,    // the question was answered with Cancel
    Nein,           // ... with No
    Geloescht,
    Fehlgeschlagen, // the store has shown why
};

// The three deletions of the selection view: each asks its question (Yes/No/Cancel, question
// icon) through the database's Messenger and deletes only after Yes. The selection follows:
// a deleted project, work item or sheet is current no more.

// The project with its work items and their sheets; afterwards nothing is selected.
Loeschergebnis baumassnahmeLoeschen(Auswahlzustand& auswahl, int32_t baumassnahmeId);
// The current work item with its sheets; afterwards neither work item nor sheet is selected.
Loeschergebnis bauleistungLoeschen(Auswahlzustand& auswahl);
// The sheet becomes current first; it goes with its rows and points and the later sheets move
// up a number. Afterwards no sheet is selected.
Loeschergebnis aufmassblattLoeschen(Auswahlzustand& auswahl, int32_t aufmassblattId);

} // namespace tessarin
