#pragma once

#include "app/Listeneditor.h"

#include <memory>

namespace tessarin {

// The reference lists and rule editions that have an editor.
enum class Werteliste {
    Auftraggeber,
    Auftragnehmer,
    Geraetetyp,
    Gegenpol,
    LageZurAchse,
    Messmethode,
    Ort,
    QSNr,
    ZtvAsphalt,
    Ztvt,
    Tpd,
};

// The editor's view of the list: fields, rules, order and the use of an entry.
std::unique_ptr<Listenart> listenart(Werteliste liste);

} // namespace tessarin
