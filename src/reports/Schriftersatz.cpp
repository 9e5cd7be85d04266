/*
 * Replaces three common face names with their Liberation families and passes every other name
 * through unchanged.
 */
#include "reports/Schriftersatz.h"

namespace tessarin::reports {

std::string schriftfamilie(const std::string& face) {
    if (face == "Arial")
        return "Liberation Sans";
    if (face == "Courier New")
        return "Liberation Mono";
    if (face == "Times New Roman")
        return "Liberation Serif";
    return face;
}

} // namespace tessarin::reports
