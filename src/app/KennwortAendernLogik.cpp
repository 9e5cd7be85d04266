/*
 * Checks a requested database password change in a fixed order and returns the first message that
 * stops it, or nothing when all four checks pass.
 */
#include "app/KennwortAendernLogik.h"

#include "app/TessarinRun.h"

namespace tessarin {

std::optional<std::string> kennwortAenderungPruefen(const TessarinRun& run, const std::string& bisher,
                                                    const std::string& neu, const std::string& wiederholt) {
    if (!run.isPassword(bisher))
        return "Das bisherige Kennwort ist nicht richtig.";
    // An empty password would write the database in clear.
    if (neu.empty())
        return "Das neue Kennwort darf nicht leer sein.";
    if (neu != wiederholt)
        return "Die beiden Eingaben des neuen Kennworts stimmen nicht überein.";
    // Runs after the repeat check, so a mismatched repeat is reported before this one.
    if (neu == bisher)
        return "Das neue Kennwort ist das bisherige.";
    return std::nullopt;
}

} // namespace tessarin
