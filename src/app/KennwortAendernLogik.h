#pragma once

#include <optional>
#include <string>

namespace tessarin {

class TessarinRun;

// The checks of "Datenbank-Kennwort ändern…" before the run re-encrypts anything: the message
// that stops the change, nothing when it may go ahead.
std::optional<std::string> kennwortAenderungPruefen(const TessarinRun& run, const std::string& bisher,
                                                    const std::string& neu, const std::string& wiederholt);

} // namespace tessarin
