/*
 * Converts a permitted shortfall in percent into a factor of the target (15 gives 0.85) and writes
 * factors as "0.85 x SD" texts.
 */
#include "evaluation/Faktoren.h"

#include "core/model/NumberText.h"

namespace tessarin {

float prozentFaktor(float prozent) {
    return (100.0f - prozent) / 100.0f;
}

std::string faktorText(float faktor) {
    return faktor < 1 ? faktorTextImmer(faktor) : std::string();
}

std::string faktorTextImmer(float faktor) {
    return formatFixed(faktor, 2) + " x SD";
}

} // namespace tessarin
