#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessarin::edx {

// Child lines of an exchange file whose owner is not in the file. They are never attached to
// another owner; the user learns, per missing owner, what was left out.
class EdxOrphans {
public:
    enum Kind { kObjects, kAbrechnungsbereiche, kPoints, kAufmassblaetter, kRows, kKinds };
    enum class Owner { Bauleistung, Aufmassblatt };

    void add(Owner owner, int32_t ownerId, Kind kind);
    bool empty() const { return m_owners.empty(); }
    // One message per missing owner, in the order in which they were met.
    std::vector<std::string> messages() const;

private:
    struct Missing {
        Owner owner;
        int32_t id;
        std::array<int, kKinds> counts{};
    };
    std::vector<Missing> m_owners;
    std::map<std::pair<Owner, int32_t>, size_t> m_index;
};

} // namespace tessarin::edx
