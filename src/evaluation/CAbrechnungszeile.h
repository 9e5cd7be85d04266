#pragma once

#include "evaluation/CAuswertung.h"

#include <array>
#include <string>

namespace tessarin {

// Which layer gave to which in the single-value compensation of a line.
enum Ausgleichspaar : int {
    kBSnachTS1 = 0,
    kBSnachTS2,
    kDSnachBS,
    kDSnachTS1,
    kDSnachTS2,
    kTS2nachTS1,
};
inline constexpr int kAusgleichspaare = 6;

// One measuring point of the single-value deduction, per deduction position (Abzugsposition).
struct CAbrechnungszeile {
    std::string LfdNrText;
    std::string StationText;
    // After the single-value compensation; before it equal to Messwert.
    std::array<float, kAbzugspositionen> Wert{};
    std::array<float, kAbzugspositionen> Messwert{};
    // The partial area the point stands for, "%.2f".
    std::array<std::string, kAbzugspositionen> Flaeche;
    std::array<bool, kAbzugspositionen> ausgeglichen{};
    std::array<bool, kAbzugspositionen> unter_Grenzdicke{};
    std::array<float, kAbzugspositionen> Abzug{};
    std::array<float, kAusgleichspaare> Ausgleich{};
};

} // namespace tessarin
