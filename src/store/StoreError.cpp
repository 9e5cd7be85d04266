/*
 * Formats a store failure as report text: the standard form shows the code in decimal, and the
 * prefixed form shows it in hex after the step's name.
 */
#include "store/StoreError.h"

#include <cstdio>

namespace tessarin::store {

std::string StoreError::text() const {
    return "DAO error " + std::to_string(code) + ", SOURCE = " + source + ", DESCR = " + message;
}

std::string StoreError::textAfter(std::string_view prefix) const {
    char hex[16];
    // The cast to unsigned makes the default code -1 print as ffffffff, and the buffer holds those
    // eight digits.
    std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(code));
    return std::string(prefix) + ": Error DAO " + hex + ": " + message + "\nSrc: " + source;
}

} // namespace tessarin::store
