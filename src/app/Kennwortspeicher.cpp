/*
 * Chooses the password a start tries and keeps a changed one in the keyring, moving any password
 * found in the settings file there first.
 */
#include "app/Kennwortspeicher.h"

namespace tessarin {

std::string startKennwort(Profile& profile, Kennwortspeicher* speicher, const char* ausUmgebung) {
    const bool verfuegbar = speicher && speicher->verfuegbar();
    const std::string ausDatei = profile.value(profile_keys::kDatabase, profile_keys::kPassword, {});
    std::optional<std::string> gemerkt = verfuegbar ? speicher->lesen() : std::nullopt;
    if (!ausDatei.empty()) {
        // The file's password is written to the keyring only when the keyring holds none yet; an
        // entry already there wins.
        if (!gemerkt && verfuegbar && kennwortMerken(speicher, ausDatei))
            gemerkt = ausDatei;
        profile.removeValue(profile_keys::kDatabase, profile_keys::kPassword);
        profile.flush();
    }
    // The environment value wins, but the file's password has already been moved and removed
    // above.
    if (ausUmgebung)
        return ausUmgebung;
    if (gemerkt)
        return *gemerkt;
    return ausDatei.empty() ? profile_keys::kDefaultPassword : ausDatei;
}

bool kennwortMerken(Kennwortspeicher* speicher, const std::string& kennwort) {
    if (!speicher || !speicher->verfuegbar())
        return false;
    if (kennwort == profile_keys::kDefaultPassword)
        return speicher->loeschen();
    return speicher->schreiben(kennwort);
}

} // namespace tessarin
