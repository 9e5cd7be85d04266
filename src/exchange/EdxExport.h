#pragma once

#include "core/messenger/Messenger.h"
#include "exchange/CDatei.h"
#include "store/CDb.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarin::edx {

// The file name offered for exporting a project: umlauts and "ß" spelt out, blanks as "_",
// only letters, digits and "§$%&(){}[].,;-_" kept, no leading or doubled "_", then ".edx".
std::string proposedFileName(std::string_view baumassnahmeName);

// The lines of the exchange file of a project: the version line and the seven sections.
// False when the project or one of its lists cannot be read; the store has said why.
bool buildExchangeFile(CDb& db, int32_t baumassnahmeId, CDatei& file);

enum class ExportResult { Written, Cancelled, Failed };

// Writes the exchange file of a project to `path`, replacing a file there without asking; a
// failed write is reported and leaves an existing file as it was.
ExportResult writeBaumassnahmeFile(CDb& db, Messenger& messenger, int32_t baumassnahmeId,
                                   const std::string& path);

// Writes the exchange file of a project to `path`. An existing file is only replaced when the
// user agrees; a failed write is reported and leaves an existing file as it was.
ExportResult exportBaumassnahme(CDb& db, Messenger& messenger, int32_t baumassnahmeId,
                                const std::string& path);

} // namespace tessarin::edx
