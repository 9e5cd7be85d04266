/*
 * Derives the five command enablings from the selection: the sheet count for evaluation and
 * printing, a work item for new sheets and levelling import, the project row for export.
 */
#include "app/Auswahlfreigaben.h"

#include "core/stations/LzaSchema.h"

namespace tessarin {

Auswahlfreigaben auswahlfreigaben(const Auswahlzustand& auswahl, bool projektZeileGewaehlt,
                                  std::string_view lzaSchema) {
    const bool blaetter = auswahl.blattAnzahl() > 0;
    const bool bauleistung = auswahl.bauleistung() != kNoId;
    return Auswahlfreigaben{blaetter, blaetter, bauleistung, projektZeileGewaehlt,
                            bauleistung && isLevellingSchema(lzaSchema)};
}

} // namespace tessarin
