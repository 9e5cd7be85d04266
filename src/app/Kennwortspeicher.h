#pragma once

#include "app/Profile.h"

#include <optional>
#include <string>

namespace tessarin {

// Where the window program keeps a database password other than the default: the desktop's
// keyring. Never the settings file, which anyone who can read the database usually can read too.
class Kennwortspeicher {
public:
    virtual ~Kennwortspeicher() = default;

    // False when there is no keyring to talk to (no desktop session, no secret service).
    virtual bool verfuegbar() = 0;
    virtual std::optional<std::string> lesen() = 0;
    virtual bool schreiben(const std::string& kennwort) = 0;
    virtual bool loeschen() = 0;
};

// The password a start tries first: TESSARIN_DB_PASSWORD (`ausUmgebung`), else the keyring's,
// else the default. A password earlier versions left in the settings file is moved into the
// keyring (when there is one) and removed from the file either way; without a keyring it serves
// this start only. `speicher` may be null (the CLI has no keyring).
std::string startKennwort(Profile& profile, Kennwortspeicher* speicher, const char* ausUmgebung);

// Keeps the password the run now works with: the default needs no keeping, another one goes into
// the keyring. False when it could not be kept there (it then lives in memory only).
bool kennwortMerken(Kennwortspeicher* speicher, const std::string& kennwort);

} // namespace tessarin
