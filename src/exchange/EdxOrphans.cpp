/*
 * Counts, for each owner missing from the file, how many child lines of each kind were left out,
 * and words one German message per owner. add keeps the owners in a vector in the order they were
 * first met. A map from owner kind and id to the vector index lets repeated owners find their
 * entry, and messages walks the vector.
 */
#include "exchange/EdxOrphans.h"

#include <string_view>

namespace tessarin::edx {
namespace {

struct Noun {
    std::string_view one;
    std::string_view many;
};
// The table is indexed by Kind, so its order must match the enum.
constexpr std::array<Noun, EdxOrphans::kKinds> kNouns{{{"Objekt", "Objekte"},
                                                       {"Abrechnungsbereich", "Abrechnungsbereiche"},
                                                       {"Messpunkt", "Messpunkte"},
                                                       {"Aufmaßblatt", "Aufmaßblätter"},
                                                       {"Messung", "Messungen"}}};

} // namespace

void EdxOrphans::add(Owner owner, int32_t ownerId, Kind kind) {
    // The map receives the index the new entry is about to get. For an owner already met it stays
    // unchanged and returns the stored index.
    auto [entry, isNew] = m_index.try_emplace({owner, ownerId}, m_owners.size());
    if (isNew)
        m_owners.push_back({owner, ownerId, {}});
    ++m_owners[entry->second].counts[kind];
}

std::vector<std::string> EdxOrphans::messages() const {
    std::vector<std::string> texts;
    for (const Missing& missing : m_owners) {
        const bool bauleistung = missing.owner == Owner::Bauleistung;
        std::string text = std::string(bauleistung ? "Die Datei enthält keine Bauleistung "
                                                   : "Die Datei enthält kein Aufmaßblatt ") +
                           std::to_string(missing.id) + ".\nDiese Zeilen gehören zu " +
                           (bauleistung ? "ihr" : "ihm") + " und werden nicht importiert: ";
        bool first = true;
        for (int kind = 0; kind < kKinds; ++kind) {
            int count = missing.counts[kind];
            if (count == 0)
                continue;
            // Kinds with a zero count are skipped. For example, counts of 2 objects and 1 point
            // give "2 Objekte, 1 Messpunkt".
            text += (first ? "" : ", ") + std::to_string(count) + " " +
                    std::string(count == 1 ? kNouns[kind].one : kNouns[kind].many);
            first = false;
        }
        texts.push_back(text + ".");
    }
    return texts;
}

} // namespace tessarin::edx
