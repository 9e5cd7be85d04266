#pragma once

#include <cstdint>
#include <string>

namespace tessarin {

// The foundation layer has no catalogue, only three kinds: 1 "FS", 2 "HGT", 3 "HGF".
std::string fundschichtName(int16_t fundschichtId);

} // namespace tessarin
