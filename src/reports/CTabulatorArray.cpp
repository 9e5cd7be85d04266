/*
 * Derives positions between entries i and i+k; interpolate(i, k, 25) with 1000 and 2000 gives
 * 1750.
 */
#include "reports/CTabulatorArray.h"

namespace tessarin {

int32_t CTabulatorArray::interpolate(int i, int k, int p) const {
    const int32_t a = (*this)[i];
    return a - (100 - p) * (a - (*this)[i + k]) / 100;
}

int32_t CTabulatorArray::midpoint(int i, int k) const {
    const int32_t a = (*this)[i];
    return a - (a - (*this)[i + k]) / 2;
}

} // namespace tessarin
