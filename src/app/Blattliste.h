#pragma once

#include "app/Auswahlzustand.h"
#include "core/model/BaumassnahmeRecords.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace tessarin {

// One row of the sheet list: the record (the row's item data is its identifier) and the texts
// of the nine columns.
struct Blattzeile {
    CAufmassblatt blatt;
    std::array<std::string, 9> texte;
};

// Which of the work item's layers some sheet has measured; a layer the work item does not have
// counts as not measured. The work item dialog locks the mix type of a measured layer.
struct GemesseneSchichten {
    bool deckschicht = false;
    bool binderschicht = false;
    bool tragschicht2 = false;
    bool tragschicht1 = false;
    bool fundationsschicht = false;

    bool operator==(const GemesseneSchichten&) const = default;
};

// The sheet list of the current work item as the selection view shows it.
struct Blattliste {
    std::vector<Blattzeile> zeilen;
    GemesseneSchichten gemessen;
};

// The names of the layer sets of the measured columns, each followed by one blank.
std::string eingabenText(const CAufmassblatt& blatt);

// " Nr" as "%3d", both stations in the work item's format, the inputs, the place, the three
// dates as "%d.%m.%Y" and the remarks.
std::array<std::string, 9> blattTexte(const CAufmassblatt& blatt, const CBauleistung& bauleistung);

GemesseneSchichten gemesseneSchichten(const CBauleistung& bauleistung,
                                      std::span<const CAufmassblatt> blaetter);

// The sheets of the current work item sorted by number in the sheet list's direction; the
// number of rows goes into the selection. Without a current work item (or when it cannot be
// found) the list is empty. False when the store could not be read (it has said why).
bool ladeBlattliste(Auswahlzustand& auswahl, Blattliste& liste);

// The keys of the columns: 0 the number as "%3d" (as text, without regard to case), 1 and 2
// the start and end station as numbers, 3 the sub-item texts, 5 the sheet date as "%Y%m%d";
// every other column sorts nothing. Of the sub-item texts the first pair that differs decides:
// a sheet whose text is empty sorts first, otherwise the second sheet does.
int vergleicheBlaetter(const CAufmassblatt& a, const CAufmassblatt& b, int spalte);
void sortiereBlaetter(std::vector<Blattzeile>& zeilen, int spalte, bool aufsteigend);

} // namespace tessarin
