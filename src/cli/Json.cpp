/*
 * Wraps text as a quoted, escaped JSON string in a new string.
 */
#include "cli/Json.h"

#include "cli/JsonSchreiber.h"

namespace tessarin::cli {

std::string jsonString(std::string_view text) {
    std::string out;
    jsonStringAnhaengen(out, text);
    return out;
}

} // namespace tessarin::cli
