#pragma once

#include <string>

namespace tessarin {

// Copies `from` to `to`, which must not exist yet, and forces the copy to disk. A partial copy
// is removed again. False on any failure (errno tells which).
bool copyFileExclusive(const std::string& from, const std::string& to);

// Forces a directory entry change (create, rename, remove) to disk.
bool syncDirectory(const std::string& dir);

} // namespace tessarin
