#pragma once

#include "app/Auswahlzustand.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/stations/StationText.h"

#include <string>
#include <utility>
#include <vector>

namespace tessarin {

// An entry of the work item list: the text shown and the identifier as item data.
struct Bauleistungseintrag {
    int32_t id = kNoId;
    std::string text;
};

// The work item list of the current project as the selection view shows it.
struct Bauleistungsliste {
    std::vector<Bauleistungseintrag> eintraege;
    // The entry of the current work item; -1 when the list is empty.
    int gewaehlt = -1;
    // The text beside the list; it stays empty when the current work item had to give way to
    // the first entry, until the next refresh.
    std::string zusammenfassung;
    // The position schema of the current work item (empty when there is none), which decides
    // whether a levelling file can be imported into it.
    std::string lzaSchema;
};

// The text of an entry: the name, or "unbenannt" for a work item without one.
std::string bauleistungsText(const CBauleistung& bauleistung);

// The two station texts of the work item's format with the shorter one padded with leading
// blanks until their " + " separators (or decimal commas) stand one above the other; profile
// numbers stay as they are.
std::pair<std::string, std::string> buendigeStationen(double anfang, double ende, StationForm form);

// "Station Anfang: " start "\r\nStation Ende:   " end "\r\n", with "\r\nBemerkungen:\r\n" and the
// remarks when there are any.
std::string bauleistungsZusammenfassung(const CBauleistung& bauleistung);

// The work items of the current project ordered by identifier. A current work item that is
// not among them gives way to the first one (kNoId without any), as the list can only show an
// entry it has. Without a current project the list is empty. False when the store could not
// be read (it has said why).
bool ladeBauleistungsliste(Auswahlzustand& auswahl, Bauleistungsliste& liste);

} // namespace tessarin
