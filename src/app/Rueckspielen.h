#pragma once

#include "core/messenger/Messenger.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// What bringing back a Datensicherung will do, once the file has passed its check.
struct Rueckspielplan {
    std::string datei;       // the backup
    std::string kennwort;    // it opens with this one, the data directory's password from then on
    std::string stamm;       // the master it becomes
    std::string behalten;    // the name the current master keeps; empty when there is none
    std::string altBehalten; // the name old.mdb keeps; empty when there is none
};

// Asked for the backup's password when it refuses the known ones: the try (1 to 3), nothing for
// Cancel.
using Kennwortfrage = std::function<std::optional<std::string>(int versuch)>;

// Checks a backup for bringing it back into `datenverzeichnis`: it must open with one of
// `kennwoerter` or, when it refuses them all, with one that `nachfragen` gives, have the current
// version and read back sound. The current master is to stay beside it as
// "Tessarin.mdb.vor-YYYY-MM-DD" (of `heute`), and old.mdb as "old.mdb.vor-YYYY-MM-DD", with
// "-2", "-3", … when such a file exists. Neither file is touched. Nothing after a message.
std::optional<Rueckspielplan> pruefeRueckspielen(const std::string& datenverzeichnis,
                                                 const std::string& datei,
                                                 const std::vector<std::string>& kennwoerter,
                                                 const Kennwortfrage& nachfragen, Messenger& messenger,
                                                 std::time_t heute);

enum class Rueckspielergebnis { Erledigt, Belegt, Fehlgeschlagen };

// Makes the checked backup the master. It needs the data directory for itself: a running program
// closes its run first and then starts a new one on the restored master with the plan's
// password. Refused while a working copy of an earlier run is left (its changes were never
// saved). The master is replaced by renaming a verified copy over it, so the directory holds a
// master that opens at every moment; both former files stay under their new names. Belegt and
// Fehlgeschlagen come after a message.
Rueckspielergebnis spieleZurueck(const Rueckspielplan& plan, Messenger& messenger);

} // namespace tessarin
