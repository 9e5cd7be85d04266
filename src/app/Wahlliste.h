#pragma once

#include "core/model/ReferenceRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

// An entry of a drop-down list of a dialog: the text shown and the identifier it stands for.
// Clients and contractors also carry their second and third address line.
struct Wahleintrag {
    int32_t id = -1;
    std::string text;
    std::string zeile2;
    std::string zeile3;
};

// Client and contractor as their lists show them: the first line, the other two below the list.
Wahleintrag wahleintrag(const CAuftragnehmer& an);
Wahleintrag wahleintrag(const CAuftraggeber& ag);

// A drop-down list with its chosen entry. A stored identifier that no entry has (its row was
// deleted, or it was never set) chooses no entry; id() then still gives that identifier, so
// confirming a dialog without touching the list stores what was stored before instead of quietly
// replacing it with some other entry.
class Wahlliste {
public:
    // The entries; the first one with `gespeicherteId` is chosen.
    void fuellen(std::vector<Wahleintrag> eintraege, int32_t gespeicherteId);

    const std::vector<Wahleintrag>& eintraege() const { return m_eintraege; }
    // -1 while no entry is chosen.
    int index() const { return m_index; }
    // An index outside the list chooses nothing and forgets the stored identifier.
    void waehle(int index);
    // Chooses the first entry with this identifier, or none while keeping the identifier.
    void waehleId(int32_t id);

    // The chosen entry's identifier, else the stored one.
    int32_t id() const;
    // The chosen entry; an empty one while none is chosen.
    const Wahleintrag& gewaehlt() const;

private:
    std::vector<Wahleintrag> m_eintraege;
    int m_index = -1;
    int32_t m_ohneEintrag = -1;
};

} // namespace tessarin
