#pragma once

#include "dbmaint/DataPhase.h"

namespace tessarin {

class CDb;
class Messenger;

// Texts of the update dialog.
inline constexpr const char* kDatenbankVeraltet = "Die Datenbank ist veraltet!";
inline constexpr const char* kUpdateFrage =
    "Die Datenbank ist veraltet!\nSoll ein Update durchgeführt werden?";
inline constexpr const char* kFehlerBeiUpdate = "Fehler bei Update!";

// What opening a database does with its version: the current version is used as it is; an
// older one that can be updated is offered the update ("Ja"/"Nein") and, on Yes, updated with
// its labels going to `progress`. True when the database may be used: current, updated, or an
// update that failed and left it as it was. A version conflict, a refused update and a store
// failure give false; the conflict and the failure end with "Fehler bei Update!".
bool updateOnOpen(CDb& db, Messenger& messenger, const UpdateProgress& progress);

// The window program asks and shows the progress in a dialog of its own: `consent` asks, and on
// Yes runs the update it is given with the labels going to its progress line; it returns whether
// the update ran through. Otherwise as updateOnOpen.
using UpdateConsent = std::function<bool(const std::function<bool(const UpdateProgress&)>& update)>;
bool updateWithConsent(CDb& db, Messenger& messenger, const UpdateConsent& consent);

// For runs that must not change an older database: only the current version is used; an
// older one is refused with "Die Datenbank ist veraltet!".
bool refuseOutdated(CDb& db, Messenger& messenger);

} // namespace tessarin
