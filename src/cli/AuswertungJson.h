#pragma once

#include "evaluation/Auswertungsstand.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace tessarin::cli {

// The evaluation object of `evaluate --json`: the evaluation with its rows in the evaluated
// range, the compensation and the deduction, texts exactly as the evaluation holds them. Written
// as it is formatted, so that a long work item's document is never built in memory.
void auswertungJson(std::ostream& out, int32_t bauleistungId, const Auswertungsstand& stand);

// The same in a few lines for people: header, the columns with a target, the compensation
// protocol and the total deduction.
std::string auswertungText(int32_t bauleistungId, const Auswertungsstand& stand);

} // namespace tessarin::cli
