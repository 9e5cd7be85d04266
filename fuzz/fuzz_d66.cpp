// The levelling file: the fixed-column fields, the elements of the used levels, columns and
// statistics, then the import as a new sheet. A refused import stores nothing.
#include "FuzzDatabase.h"
#include "ImportWorkItem.h"
#include "exchange/D66Import.h"

#include <cstdint>
#include <string_view>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FreshDatabase fresh(fuzz::addImportWorkItem);
    static const CBauleistung workItem = fuzz::importWorkItem(fresh);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)d66Felder(bytes.substr(0, bytes.find('\n')));

    const CImpIList codes = ebenencodesFuer(workItem, kStandardEbenencodes);
    d66Liste elements;
    d66Lesen(bytes, codes, elements);
    if (elements.empty())
        return 0;
    const D66Daten daten = d66Aufbereiten(std::move(elements), codes);
    (void)daten.vorgeschlagenesSchema();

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
