// The MIT gauge file import: the reading of fuzz_mit_reader, then the import of all readings into
// a work item. A failed import stores no sheet and leaves the work item as it was.
#include "FuzzDatabase.h"
#include "ImportBauleistung.h"
#include "Leser.h"
#include "exchange/MitImport.h"

#include <cstdint>
#include <string_view>

using namespace tessarin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::FreshDatabase fresh(fuzz::addImportBauleistung);
    static const CBauleistung stored = fuzz::importBauleistung(fresh);
    MitDatei file;
    if (!fuzz::gaugeFileRead(fuzz::bytesOf(data, size), file))
        return 0;

    fresh.run([&](CDb& db) {
        CBauleistung bauleistung = stored;
        const auto result = mitImportieren(db, bauleistung, file);
        const size_t aufmassblaetter = fuzz::countOf<CAufmassblatt>(db);
        if (result) {
            fuzz::require(aufmassblaetter == result->blaetter.size(), "one stored sheet per reported sheet");
            return;
        }
        fuzz::require(aufmassblaetter == 0, "a failed import stores no sheet");
        fuzz::require(fuzz::countOf<CMessung>(db) == 0, "a failed import stores no row");
        CBauleistung after = stored;
        fuzz::require(db.read(after) && after.Station_Anfang == stored.Station_Anfang &&
                          after.Station_Ende == stored.Station_Ende,
                      "a failed import leaves the station range as it was");
    });
    return 0;
}
