#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace tessarin::cli {

// True when standard input is a terminal, so a password may be asked for there.
bool inputIsTerminal();

// True when `err` is the process's standard error and that is a terminal, so a line that shows
// progress may be rewritten there; a log file or a test's stream gets no such line.
bool errorIsTerminal(const std::ostream& err);

// Reads one line from standard input after writing `prompt` to `err`; on a terminal the typed
// characters are not echoed. Nothing at the end of the input.
std::optional<std::string> readSecretLine(const char* prompt, std::ostream& err);

} // namespace tessarin::cli
