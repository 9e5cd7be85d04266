#pragma once

#include "core/messenger/Messenger.h"

#include <string>

namespace tessarin {

class CDb;

enum class VersionState { Current, UpdatePossible, Error };

struct VersionCheck {
    VersionState state = VersionState::Error;
    int number = 0; // "1.7" reads 17, "4.0" 40
};

inline constexpr int kCurrentVersionNumber = 40;

// The version number of a version text: every "." removed, the rest read as a whole number.
int versionNumber(const std::string& versNr);

// Reads the first Version row of a just-opened database. Missing information and a version
// that cannot be updated are shown as warnings and give Error.
VersionCheck checkVersion(CDb& db, Messenger& messenger);

// The warning for a version this program cannot work with.
extern const char* const kVersionConflictText;

} // namespace tessarin
