// The exchange file as far as it is read before the import stores anything: its lines in
// Windows-1252, the import dialog's check and preview, and every record line read. No database,
// so the fuzzer sees many inputs a second.
#include "Leser.h"

#include <cstdint>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CDatei file;
    (void)fuzz::exchangeFileRead(fuzz::bytesOf(data, size), file);
    return 0;
}
