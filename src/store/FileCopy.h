#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tessarin::store {

// The descriptor this process already holds open for reading on the file at `path`, -1 when
// there is none. Lets a file that a library keeps open be read without opening it a second
// time.
int heldDescriptorOn(const std::string& path);

// Reads `length` bytes at `offset` of the source into `buffer`; false when that fails, with
// the SQLite result code in `rc`.
using ChunkReader = std::function<bool(char* buffer, int length, int64_t offset, int& rc)>;

// Why a copy failed: the SQLite result code and the system's text.
struct CopyFailure {
    int rc = 0;
    std::string text;
};

// Opens `path` for writing a copy over it. An existing file with no other name is kept with
// its blocks, so that writing the copy neither frees a large file nor allocates one; anything
// else (a second name of a file that must stay as it is, no file) is replaced by a new file.
// -1 with errno set on failure.
int openCopyTarget(const std::string& path);

// Writes `size` bytes of the source over `out` from its start, cuts it to that size and forces
// it to disk. The bytes are copied in the kernel from `source` when it is a descriptor (-1
// when not) and the kernel can, else through `read`. Each chunk is handed to the disk as soon
// as it is written, so the final fsync has little left to wait for. Returns false with
// `failure` set.
bool copyToFile(int source, const ChunkReader& read, int64_t size, int out, CopyFailure& failure);

} // namespace tessarin::store
