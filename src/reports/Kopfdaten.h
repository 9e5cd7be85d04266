#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "core/model/ReferenceRecords.h"

#include <cstdint>
#include <string>

namespace tessarin {

class CDb;

// What every report shows of a work item: its project, the quality-assurance number, the
// client, the contractor, the measuring method and the counter-pole.
struct Kopfdaten {
    CBaumassnahme projekt;
    CBauleistung bauleistung;
    std::string qsnr;
    CAuftraggeber auftraggeber;
    CAuftragnehmer auftragnehmer;
    std::string messmethode;
    std::string gegenpol;
};

// Reads the work item and what its headers show. A billing area (identifier 0 or more) brings
// its own client. Only a work item that cannot be read is a failure; any other record that
// cannot be read leaves its texts empty.
bool kopfdatenLaden(CDb& db, int32_t bauleistungId, int abrBerId, Kopfdaten& kopf);

// The name of a counter-pole; empty when it cannot be read.
std::string gegenpolText(CDb& db, int16_t gegenpolId);

} // namespace tessarin
