// The MIT gauge file without a database: the file check, the readings, the preview and the
// lists of each place.
#include "Leser.h"

#include <cstdint>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MitDatei file;
    (void)fuzz::gaugeFileRead(fuzz::bytesOf(data, size), file);
    return 0;
}
