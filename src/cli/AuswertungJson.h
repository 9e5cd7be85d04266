#pragma once

#include "evaluation/Auswertungsstand.h"

#include <cstdint>
#include <string>

namespace tessarin::cli {

// The evaluation object of `evaluate --json`: the evaluation with its rows in the evaluated
// range, the compensation and the deduction, texts exactly as the evaluation holds them.
std::string auswertungJson(int32_t bauleistungId, const Auswertungsstand& stand);

// The same in a few lines for people: header, the columns with a target, the compensation
// protocol and the total deduction.
std::string auswertungText(int32_t bauleistungId, const Auswertungsstand& stand);

} // namespace tessarin::cli
