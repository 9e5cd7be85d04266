#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace tessarin::cli {

// True when standard input is a terminal, so a password may be asked for there.
bool inputIsTerminal();

// Reads one line from standard input after writing `prompt` to `err`; on a terminal the typed
// characters are not echoed. Nothing at the end of the input.
std::optional<std::string> readSecretLine(const char* prompt, std::ostream& err);

} // namespace tessarin::cli
