#pragma once

#include <string>

namespace tessarin::reports {

// The font family a report's face name is drawn in: the Liberation fonts stand in for Arial,
// Courier New and Times New Roman with the same widths; any other name is used as it is.
std::string schriftfamilie(const std::string& face);

} // namespace tessarin::reports
