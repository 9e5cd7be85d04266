/*
 * Holds the three built-in mix catalogues as constant arrays and gives CTableBase its cursor and
 * lookups over them. Each CTable_ constructor binds one array, and the base keeps only a span, so
 * no entries are copied. Position and identifier are separate: moveTo and current walk by index,
 * while find and the per-field accessors scan by id and fall back to an empty name or 0.
 */
#include "core/model/Mischgutkataloge.h"

#include <array>

namespace tessarin {
namespace {

// The surface entries are ordered by name, not by id, and the ids have gaps (39 and 40 are
// absent), so an id cannot be used as a position. For example, position 1 holds id 9.
constexpr std::array<CMischgut, 59> kDeckschicht{{
    {0, "", 0, 0, 0},
    {9, "AC 5 D L", 0, 5, 0},
    {45, "AC 5 D LOA", 0, 5, 0},
    {30, "AC 5 D LW", 0, 5, 0},
    {8, "AC 8 D L", 0, 8, 0},
    {29, "AC 8 D LW", 0, 8, 0},
    {7, "AC 8 D N", 0, 8, 0},
    {22, "AC 8 D S", 0, 8, 0},
    {46, "AC 11 B N", 0, 11, 0},
    {6, "AC 11 D N", 0, 11, 0},
    {24, "AC 11 D L", 0, 11, 0},
    {28, "AC 11 D LW", 0, 11, 0},
    {5, "AC 11 D S", 0, 11, 0},
    {44, "AC 11 D SP", 0, 11, 0},
    {32, "AC 11 TD LW", 12, 11, 0},
    {47, "AC 16 B N", 0, 16, 0},
    {48, "AC 16 B S", 0, 16, 0},
    {49, "AC 16 B SG", 0, 16, 0},
    {23, "AC 16 D S", 0, 16, 0},
    {25, "AC 16 TD", 12, 16, 0},
    {31, "AC 16 TD LW", 12, 16, 0},
    {33, "AC 16 TD SP LW", 12, 16, 0},
    {50, "AC 22 B S", 0, 22, 0},
    {51, "AC 22 B S SG", 0, 22, 0},
    {52, "Beton", 0, 0, 0},
    {53, "C30/37", 0, 0, 0},
    {34, "DSK", 0, 0, 0},
    {35, "DSH", 0, 0, 0},
    {41, "DSH-V", 0, 0, 0},
    {59, "DSH-V5", 0, 0, 0},
    {60, "DSH-V8", 0, 0, 0},
    {19, "MA 5 N", 0, 5, 0},
    {18, "MA 5 S", 0, 5, 0},
    {17, "MA 8 N", 0, 8, 0},
    {16, "MA 8 S", 0, 8, 0},
    {15, "MA 11 N", 0, 11, 0},
    {14, "MA 11 S", 0, 11, 0},
    {21, "PA 8", 0, 8, 0},
    {20, "PA 11", 0, 11, 0},
    {27, "PA 16", 0, 16, 0},
    {57, "PMA 5", 0, 5, 0},
    {58, "PMA 8", 0, 8, 0},
    {54, "SMA 5 LA", 0, 5, 0},
    {13, "SMA 5 N", 0, 5, 0},
    {36, "SMA 8 LA", 0, 8, 0},
    {12, "SMA 8 N", 0, 8, 0},
    {11, "SMA 8 S", 0, 8, 0},
    {10, "SMA 11 S", 0, 11, 0},
    {43, "HVA SMA 11 S", 0, 11, 0},
    {37, "SMA 11 LA", 0, 11, 0},
    {55, "SMA 16 BS", 0, 16, 0},
    {26, "SMA 16 DTS", 12, 16, 0},
    {38, "SMA 16 LA", 0, 16, 0},
    {56, "SMA 22 BS", 0, 22, 0},
    {42, "RF", 0, 0, 0},
    {1, "AB", 0, 0, 0},
    {2, "SMA", 0, 0, 0},
    {3, "OPA", 0, 0, 0},
    {4, "GA", 0, 0, 0},
}};

// Here each id equals its position, 0 to 8, and kind stays 0 for all entries.
constexpr std::array<CMischgut, 9> kBinderschicht{{
    {0, "", 0, 0, 0},
    {1, "1-lagig", 0, 0, 0},
    {2, "2-lagig", 0, 0, 0},
    {3, "AC 22 B S", 0, 22, 0},
    {4, "AC 16 B S", 0, 16, 0},
    {5, "AC 16 B N", 0, 16, 0},
    {6, "AC 11 B N", 0, 11, 0},
    {7, "SMA 22 B S", 0, 22, 0},
    {8, "SMA 16 B S", 0, 16, 0},
}};

// This is the only catalogue that sets kind. Its id-0 entry has kind kArtLeer, so kind(0) returns
// 1 while an unknown id returns 0.
constexpr std::array<CMischgut, 15> kTragschicht{{
    {0, "", 0, 0, kArtLeer},
    {1, "ATS", 0, 0, kArtAsphalttragschicht},
    {2, "TDS", 0, 0, kArtAsphalttragdeckschicht},
    {3, "AC 32 T S", 1, 32, kArtAsphalttragschicht},
    {4, "AC 22 T S", 1, 22, kArtAsphalttragschicht},
    {5, "AC 32 T N", 1, 32, kArtAsphalttragschicht},
    {6, "AC 22 T N", 1, 22, kArtAsphalttragschicht},
    {7, "AC 22 T L", 1, 22, kArtAsphalttragschicht},
    {8, "AC 16 T D", 0, 16, kArtAsphalttragdeckschicht},
    {9, "AC 16 T S", 1, 16, kArtAsphalttragschicht},
    {10, "AC 16 T N", 1, 16, kArtAsphalttragschicht},
    {11, "AC 32 T L", 1, 32, kArtAsphalttragschicht},
    {12, "AC 16 T L", 1, 16, kArtAsphalttragschicht},
    {13, "AC 32 T LW", 1, 32, kArtAsphalttragschicht},
    {14, "AC 22 T LW", 1, 22, kArtAsphalttragschicht},
}};

} // namespace

// An out-of-range position parks the cursor at -1 instead of clamping it. For example, with the
// nine binder entries, moveTo(9) returns false and current() then yields nullptr.
bool CTableBase::moveTo(int position) {
    m_position = (position >= 0 && position < count()) ? position : -1;
    return m_position >= 0;
}

const CMischgut* CTableBase::current() const {
    return isPastEnd() ? nullptr : &m_entries[m_position];
}

// The scan returns the first entry with the id. The pointer refers into a static array, so it
// stays valid after the table is gone.
const CMischgut* CTableBase::find(int id) const {
    for (const auto& entry : m_entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

std::string_view CTableBase::name(int id) const {
    const CMischgut* entry = find(id);
    return entry ? entry->name : std::string_view{};
}

int CTableBase::marker(int id) const {
    const CMischgut* entry = find(id);
    return entry ? entry->marker : 0;
}

int CTableBase::grain(int id) const {
    const CMischgut* entry = find(id);
    return entry ? entry->grain : 0;
}

int CTableBase::kind(int id) const {
    const CMischgut* entry = find(id);
    return entry ? entry->kind : 0;
}

// The comparison is exact and case-sensitive. A name that is not listed gives 0, which is also the
// id of each catalogue's first entry.
int16_t CTableBase::idOfName(std::string_view name) const {
    for (const auto& entry : m_entries)
        if (entry.name == name)
            return entry.id;
    return 0;
}

CTable_Deckschicht::CTable_Deckschicht() : CTableBase(kDeckschicht) {}
CTable_Binderschicht::CTable_Binderschicht() : CTableBase(kBinderschicht) {}
CTable_Tragschicht::CTable_Tragschicht() : CTableBase(kTragschicht) {}

std::string_view fundschichtName(int16_t fundschichtId) {
    switch (fundschichtId) {
    case 1:
        return "FS";
    case 2:
        return "HGT";
    case 3:
        return "HGF";
    default:
        return {};
    }
}

} // namespace tessarin
