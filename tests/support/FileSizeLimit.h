#pragma once

#include <cstdint>

namespace tessarin::test {

// For as long as it lives, no file of this process can grow beyond `bytes`, as on a full disk:
// writes past the limit fail (EFBIG) instead of the signal ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uintmax_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    uintmax_t m_previous;
};

} // namespace tessarin::test
