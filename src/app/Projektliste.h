#pragma once

#include "app/Sortierung.h"
#include "core/model/BaumassnahmeRecords.h"
#include "store/CDb.h"

#include <array>
#include <string>
#include <vector>

namespace tessarin {

// One row of the project list: the record (the row's item data is its identifier) and the
// texts of the five columns.
struct Projektzeile {
    CBaumassnahme baumassnahme;
    std::array<std::string, 5> texte;
};

// The project list as the selection view shows it.
struct Projektliste {
    std::vector<Projektzeile> zeilen;
    // The row of the current project, to be selected and focused; -1 when it is not listed.
    int aktuelleZeile = -1;
    // The text beside the list for the current project; empty when it is not listed.
    std::string zusammenfassung;
};

// " Nr" as "%3d", the name, both dates as "%d.%m.%Y" and the remarks.
std::array<std::string, 5> projektTexte(const CBaumassnahme& baumassnahme);

// "AG: client\r\nAN: contractor\r\n", with "\r\nBemerkungen:\r\n" and the remarks when there are
// any. Client and contractor by their first name line; one that cannot be read is left empty.
std::string projektZusammenfassung(CDb& db, const CBaumassnahme& baumassnahme);

// All projects, sorted by the list's column (column 0 before the first click) and direction.
// False when the store could not be read (it has said why); the list is then empty.
bool ladeProjektliste(CDb& db, int32_t aktuell, const Sortierung& sortierung, Projektliste& liste);

// The keys compared as text without regard to case: column 0 the identifier as "%3d", 1 the
// name, 2 and 3 the dates as "%Y%m%d"; every other column (the remarks) sorts nothing.
int vergleicheProjekte(const CBaumassnahme& a, const CBaumassnahme& b, int spalte);
void sortiereProjekte(std::vector<Projektzeile>& zeilen, const Sortierung& sortierung);

// The row showing this project, or -1.
int zeileDerBaumassnahme(const std::vector<Projektzeile>& zeilen, int32_t id);

} // namespace tessarin
