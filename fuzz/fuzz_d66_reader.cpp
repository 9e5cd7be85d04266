// The levelling file without a database: the fixed-column fields, the elements of the levels,
// the columns and the statistics. All eight levels are in use, so every level code is read.
#include "Leser.h"

#include <cstdint>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzz::levellingFileRead(fuzz::bytesOf(data, size), kStandardEbenencodes);
    return 0;
}
