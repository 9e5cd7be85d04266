#pragma once

#include <cstdint>
#include <string>

namespace tessarin {

struct CBauleistung;

// What the compensation and deduction printouts call a base course: "Tragdeckschicht" for a
// combined base and surface mix, else "Tragschicht", numbered 1 or 2 when the work item has both
// base courses; empty when it does not have this one.
std::string tragschichtBezeichnung(const CBauleistung& bauleistung, bool zweite);

} // namespace tessarin
