#pragma once

#include "core/messenger/Messenger.h"
#include "store/CDb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

struct Exportdatei {
    int32_t baumassnahmeId = kNoId;
    std::string pfad;
};

// The file names of the exchange files of Baumaßnahmen with these names in one folder, in the
// same order. Each starts from the name the single export proposes (umlauts spelt out, only
// letters, digits and a few signs that every file system takes), then avoids what Windows
// refuses or hides: the device names CON, PRN, AUX, NUL, COM1 … LPT9 (with any extension), a
// name of nothing but the extension, leading and trailing dots. Names are unique even where
// case does not count (Windows, macOS): a later one gets "_2", "_3", …
std::vector<std::string> exportDateinamen(const std::vector<std::string>& namen);

// Writes one exchange file per Baumaßnahme, in identifier order, into `ordner` (made when it is
// missing). Files of these names that are there already are replaced only after one Yes for all
// of them. False after a message when not every file was written; `geschrieben` lists those
// that were.
bool alleBaumassnahmenExportieren(CDb& db, Messenger& messenger, const std::string& ordner,
                                  std::vector<Exportdatei>& geschrieben);

} // namespace tessarin
