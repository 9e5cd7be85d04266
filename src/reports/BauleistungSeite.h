#pragma once

#include "core/model/BLObjektList.h"
#include "reports/Canvas.h"
#include "reports/Kopfdaten.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

class CDb;

// What the one-page summary of a work item shows.
struct BauleistungDaten {
    Kopfdaten kopf;
    std::string lzaSchema;
    BLObjektList objekte;
};

// Only a work item that cannot be read is a failure.
bool bauleistungLaden(CDb& db, int32_t bauleistungId, BauleistungDaten& daten);

// The remarks are 10 pt lines in a column this wide: 2000 printer dots of the 300-dpi printers
// the page was laid out on, 169.33 mm.
inline constexpr int kBemerkungsbreite = 16933;

// The remark lines as printed: split at line ends, each line wrapped by moving words from its
// end to the next line while it is wider than `breite`; a single word that is still too wide
// gives up characters from its end.
std::vector<std::string> bemerkungUmbrechen(std::string_view bemerkungen, int breite,
                                            const std::function<int(std::string_view)>& textbreite);

// The summary page of a work item in 0.01 mm units, laid out from the top left of the printable
// area: project, parties, work item, stationing, layers, objects and remarks.
void bauleistungSeiteZeichnen(reports::Canvas& canvas, const BauleistungDaten& daten,
                              const reports::Rect& druckbereich, char dezimaltrenner);

} // namespace tessarin
