#pragma once

#include "core/messenger/Messenger.h"

#include <string>

namespace tessarin {

enum class Dateibefund {
    InOrdnung,
    // The file refuses the key: another password, or no database at all, which the store cannot
    // tell apart; the caller knows which passwords are left to try and says so.
    KennwortAbgelehnt,
    Unbrauchbar, // damaged, incomplete or of another version; the reason has been shown
};

// Whether the file at `pfad` could be the master as it is: it opens with `kennwort`, has the
// current version, every table the program needs, and every page of it reads sound. The file is
// only read.
Dateibefund pruefeDatenbankdatei(const std::string& pfad, const std::string& kennwort, Messenger& messenger);

} // namespace tessarin
