#pragma once

#include "cli/CliApp.h"
#include "cli/CliOptions.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tessarin::test {

// tessarin-cli run in-process on a data directory of the test's own, with a settings folder of
// its own so that no test reads or changes the user's CLI profile.
class CliFixture : public ::testing::Test {
protected:
    struct Result {
        int code;
        std::string out, err;
    };

    void SetUp() override { setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1); }

    std::string dataDir() const { return dir.file("daten"); }

    // The command line after `--data-dir DIR`.
    Result cli(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data-dir", dataDir()});
        std::ostringstream out, err;
        const int code = cli::runCli(args, out, err);
        return {code, out.str(), err.str()};
    }

    TempDir dir;
};

} // namespace tessarin::test
