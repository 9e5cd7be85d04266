#pragma once

#include "dbmaint/UpdateContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessarin {

// Receives the label of each data step as the update reaches it ("Update auf Version 2.3 vom
// 20.11.2013"), for the progress line of the update dialog.
using UpdateProgress = std::function<void(const std::string& label)>;

// A version text with its date (seconds since 1970) as the Version row holds them.
struct SchemaVersion {
    std::string text;
    int64_t date = 0;
};

// The data phase for a database of version `number`: from the entry for that version on, each
// entry shows its label and converts the data. A failing step of the entries up to 17 fails
// the phase (false); later failures leave their step undone and the phase goes on. `version`
// becomes the version of the last entry performed that names one (entries 15 on).
bool runDataPhase(UpdateContext& context, int number, const UpdateProgress& progress,
                  std::optional<SchemaVersion>& version);

} // namespace tessarin
