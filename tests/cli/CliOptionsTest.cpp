#include "cli/CliApp.h"
#include "cli/CliOptions.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin::cli;

TEST(CliOptions, GlobalOptionsPrecedeTheCommand) {
    ParseResult r = parseGlobalOptions({"--data-dir", "/tmp/x", "--json", "list", "--json"});
    ASSERT_TRUE(r.usageError.empty());
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_TRUE(r.options.json);
    EXPECT_EQ(r.options.command, "list");
    EXPECT_EQ(r.options.args, std::vector<std::string>{"--json"});
}

TEST(CliOptions, UsageErrorsExitWithTwo) {
    for (auto argv : std::vector<std::vector<std::string>>{{}, {"--data-dir"}, {"--bogus", "list"}, {"nosuch"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runCli(argv, out, err), kExitUsage);
        EXPECT_EQ(err.str().rfind("Fehler: ", 0), 0u) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(CliOptions, HelpGoesToStdoutAndSucceeds) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"--help"}, out, err), kExitDone);
    EXPECT_NE(out.str().find("tessarin-cli [--data-dir VERZ] [--json] BEFEHL"), std::string::npos);
    EXPECT_TRUE(err.str().empty());
}
