#pragma once

#include "store/StoreError.h"

#include <string>

namespace tessarin::store {

// Writes the database at `source` (opened with `sourcePassword`) into a new file at `target`
// encrypted with `targetPassword`, with the source's page size, and forces it to disk. The new
// file is proven to open with the new password and to hold every table the program needs before
// this returns ok; on any failure `target` is removed again. A file left at `target` by an
// earlier attempt is replaced. The source is only read.
//
// SQLCipher's rekey is not used: it crashes in the version Debian ships, and it would change the
// file in place, where a crash in the middle leaves pages under both keys.
Status reencryptFile(const std::string& source, const std::string& sourcePassword, const std::string& target,
                     const std::string& targetPassword);

// True when the file at `path` exists and opens with `password` (read only, nothing written).
// `notADatabase` tells whether a failure was the one a wrong password gives.
bool opensWithPassword(const std::string& path, const std::string& password, bool* notADatabase = nullptr);

} // namespace tessarin::store
