#pragma once

#include <string>

namespace tessarin {

// A permitted shortfall of x percent leaves the factor (100 - x) / 100 of the target thickness.
// The percentages are 32-bit floats and the factor stays one: limits such as 3.5 x 0.85 must
// round exactly as they always did.
float prozentFaktor(float prozent);

// "0.85 x SD" for a factor below 1; the empty text for 1 or more, where no reduction applies.
std::string faktorText(float faktor);

// "1.00 x SD" style without the exception for 1, as the base-course rule writes its mean factor.
std::string faktorTextImmer(float faktor);

} // namespace tessarin
