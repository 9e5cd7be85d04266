#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tessarin {

// One mix type of a built-in catalogue. `marker` is 12 for combined base-and-surface mixes
// of the surface catalogue and 1 for graded base-course mixes; `kind` only matters for the
// base-course catalogue (1 empty entry, 2 asphalt base course, 3 combined base and surface).
struct CMischgut {
    int16_t id;
    std::string_view name;
    int marker;
    int grain;
    int kind;
};

// The foundation layer has no catalogue, only three kinds: 1 "FS", 2 "HGT", 3 "HGF"; empty for
// any other identifier.
std::string_view fundschichtName(int16_t fundschichtId);

// Kinds of the base-course catalogue.
enum TragschichtArt : int { kArtLeer = 1, kArtAsphalttragschicht = 2, kArtAsphalttragdeckschicht = 3 };

// Walks a constant catalogue by position. A position outside the array puts the cursor past
// the end, where it yields nothing. Lookups by identifier scan the array: an unknown
// identifier gives the empty name and 0 for every number.
class CTableBase {
public:
    explicit CTableBase(std::span<const CMischgut> entries) : m_entries(entries) {}

    int count() const { return static_cast<int>(m_entries.size()); }
    bool moveTo(int position);
    bool isPastEnd() const { return m_position < 0; }
    const CMischgut* current() const;

    const CMischgut* find(int id) const;
    std::string_view name(int id) const;
    int marker(int id) const;
    int grain(int id) const;
    int kind(int id) const;
    // Identifier of the first entry with exactly this name; 0 when none has it.
    int16_t idOfName(std::string_view name) const;

    std::span<const CMischgut> entries() const { return m_entries; }

private:
    std::span<const CMischgut> m_entries;
    int m_position = 0;
};

class CTable_Deckschicht : public CTableBase {
public:
    CTable_Deckschicht();
};

class CTable_Binderschicht : public CTableBase {
public:
    CTable_Binderschicht();
};

// Used for both base courses, TS1 and TS2.
class CTable_Tragschicht : public CTableBase {
public:
    CTable_Tragschicht();
};

} // namespace tessarin
