#pragma once

#include "core/messenger/Messenger.h"

#include <string>

namespace tessarin {

// What the two dialogs of a name conflict on import decide, without the windows: the imported
// project has the name of a stored one and is either renamed, replaces the stored project, or
// the import ends.
enum class Konfliktloesung {
    Offen = -1,     // the dialog was closed without a choice
    Umbenennen = 0, // import under the new name
    Ersetzen = 1,   // the stored project is deleted first
    Abbrechen = 2,
};

// "Baumaßnahme ersetzen" deletes the stored project with all its data: only after Yes.
bool ersetzenBestaetigt(Messenger& messenger);

// The rename dialog's OK: the new name must differ from the stored project's (whether another
// project has it is found out when the import scans the names again).
bool neuerNameZulaessig(Messenger& messenger, const std::string& vorhanden, const std::string& neu);

} // namespace tessarin
