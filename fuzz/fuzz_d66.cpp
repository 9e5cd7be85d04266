// The levelling file import: the reading of fuzz_d66_reader, then the import as a new sheet.
// A refused import stores nothing.
#include "FuzzDatabase.h"
#include "ImportWorkItem.h"
#include "Leser.h"
#include "exchange/D66Import.h"

#include <cstdint>
#include <string_view>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FreshDatabase fresh(fuzz::addImportWorkItem);
    static const CBauleistung workItem = fuzz::importWorkItem(fresh);
    const CImpIList codes = ebenencodesFuer(workItem, kStandardEbenencodes);
    const std::optional<D66Daten> read = fuzz::levellingFileRead(fuzz::bytesOf(data, size), codes);
    if (!read)
        return 0;
    const D66Daten& daten = *read;

    fresh.run([&](CDb& db) {
        const auto sheet = d66Importieren(db, workItem, daten, codes);
        const size_t sheets = fuzz::countOf<CAufmassblatt>(db);
        if (sheet) {
            fuzz::require(sheets == 1, "the import stores one sheet");
        } else {
            fuzz::require(sheets == 0, "a refused import stores no sheet");
            fuzz::require(fuzz::countOf<CMessung>(db) == 0, "a refused import stores no row");
        }
    });
    return 0;
}
