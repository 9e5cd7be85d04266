// The levelling file import: the reading of fuzz_d66_reader, then the import as a new sheet.
// A refused import stores nothing.
#include "FuzzDatabase.h"
#include "ImportBauleistung.h"
#include "Leser.h"
#include "exchange/D66Import.h"

#include <cstdint>
#include <string_view>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both statics are made once per process: the database with its work item, and that work item
    // read back once.
    static fuzz::FreshDatabase fresh(fuzz::addImportBauleistung);
    static const CBauleistung bauleistung = fuzz::importBauleistung(fresh);
    // The level codes are taken from the stored work item, so they match what the import is given.
    const CImpIList codes = ebenencodesFuer(bauleistung, kStandardEbenencodes);
    const std::optional<D66Daten> read = fuzz::levellingFileRead(fuzz::bytesOf(data, size), codes);
    // A file without elements stops here, before any database work.
    if (!read)
        return 0;
    const D66Daten& daten = *read;

    // Each run is rolled back, so the sheet counts below count only this input's import.
    fresh.run([&](CDb& db) {
        const auto aufmassblatt = d66Importieren(db, bauleistung, daten, codes);
        const size_t aufmassblaetter = fuzz::countOf<CAufmassblatt>(db);
        if (aufmassblatt) {
            fuzz::require(aufmassblaetter == 1, "the import stores one sheet");
        } else {
            fuzz::require(aufmassblaetter == 0, "a refused import stores no sheet");
            fuzz::require(fuzz::countOf<CMessung>(db) == 0, "a refused import stores no row");
        }
    });
    return 0;
}
