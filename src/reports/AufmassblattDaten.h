#pragma once

#include "core/model/BLObjektList.h"
#include "core/model/BaumassnahmeRecords.h"
#include "reports/Kopfdaten.h"
#include "reports/Seitenaufteilung.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

class CDb;

// A measurement row with what its point contributes: the station and the position text.
struct Blattzeile {
    CMessung messung;
    bool mitPunkt = false;
    float station = 0;
    std::string lage;
};

// Everything the printout of one measurement sheet shows, read once for all its pages.
struct AufmassblattDaten {
    Kopfdaten kopf;
    CAufmassblatt blatt;
    std::vector<Blattzeile> zeilen;
    BLObjektList objekte;
    // Vorschrift of the work item's TPD edition with " (Fassung: ...)".
    std::string vorschrift;
    // The device type with ", " and its name, and its last calibration text.
    std::string geraet;
    std::string kalibrierung;
    std::array<std::string, kValueColumns> gegenpole;

    std::vector<SlotZeile> slotZeilen() const;
    int seiten() const;
};

// Reads a sheet with its rows, points, objects and reference texts. Only a sheet or work item
// that cannot be read is a failure; missing reference records leave their texts empty.
bool aufmassblattLaden(CDb& db, int32_t aufmassblattId, AufmassblattDaten& daten);

} // namespace tessarin
