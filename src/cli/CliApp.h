#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tessarin::cli {

// Runs one invocation of tessarin-cli and returns its exit code. The streams are passed in so
// tests can read what a user would see.
int runCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

} // namespace tessarin::cli
