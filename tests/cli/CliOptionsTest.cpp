/*
 * Checks the command-line front end on two levels: parseGlobalOptions, parseCommandArguments and
 * wholeNumber are called directly on argument vectors, while runCli is run whole, with string
 * streams standing in for standard output and error so that exit codes and the place of each text
 * can be compared. Global options are read only up to the command word, and everything after it is
 * passed on unread as the command's arguments. Usage errors go only to the error stream, while
 * help and version go only to the output stream.
 */
#include "cli/CliOptions.h"

#include "cli/CliApp.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin::cli;

TEST(CliOptions, GlobalOptionsPrecedeTheCommand) {
    // The second "--json" comes after "list", so it lands in args and not in options.json.
    ParseResult r = parseGlobalOptions({"--data-dir", "/tmp/x", "--json", "list", "--json"});
    ASSERT_TRUE(r.usageError.empty());
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_TRUE(r.options.json);
    EXPECT_EQ(r.options.command, "list");
    EXPECT_EQ(r.options.args, std::vector<std::string>{"--json"});
}

TEST(CliOptions, UsageErrorsExitWithTwo) {
    // Each case fails in its own way: no command at all, --data-dir without its value, an unknown
    // global option, and an unknown command word.
    for (auto argv :
         std::vector<std::vector<std::string>>{{}, {"--data-dir"}, {"--bogus", "list"}, {"nosuch"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runCli(argv, out, err), kExitUsage);
        // rfind starting at 0 can only match at position 0, so this checks that the error text
        // begins with the prefix.
        EXPECT_EQ(err.str().rfind("Fehler: ", 0), 0u) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(CliOptions, HelpGoesToStdoutAndSucceeds) {
    std::ostringstream out, err;
    EXPECT_EQ(runCli({"--help"}, out, err), kExitDone);
    EXPECT_NE(out.str().find("tessarin-cli [--data-dir VERZ] [--json] [--use-old] BEFEHL"),
              std::string::npos);
    EXPECT_TRUE(err.str().empty());
    // Every kind the report command takes is named, the chart too.
    for (const char* kind : {"sheet BLATT_ID", "sheets BL_ID", "summary BL_ID", "evaluation BL_ID",
                             "compensation BL_ID", "deduction BL_ID", "chart BL_ID"})
        EXPECT_NE(out.str().find(kind), std::string::npos) << kind;
}

TEST(CliOptions, VersionNamesTheProgramAsTextAndAsJson) {
    // The same option gives plain text when alone and a one-line JSON object when --json comes
    // first; both end in a newline.
    for (const auto& [argv, expected] :
         {std::pair{std::vector<std::string>{"--version"}, "Tessarin 2.6.23\n"},
          std::pair{std::vector<std::string>{"--json", "--version"},
                    "{\"name\": \"Tessarin\", \"version\": \"2.6.23\"}\n"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runCli(argv, out, err), kExitDone);
        EXPECT_EQ(out.str(), expected);
        EXPECT_TRUE(err.str().empty());
    }
}

TEST(CliOptions, CommandArgumentsKeepPositionsValuesAndSwitches) {
    // The second list names options that take a value and the third names switches; "3" is
    // consumed as the value of --billing-area, so only "7" and "datei.csv" stay positional.
    const CommandArguments a = parseCommandArguments({"7", "--billing-area", "3", "datei.csv", "--force"},
                                                     {"--billing-area"}, {"--force"});
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.positional, (std::vector<std::string>{"7", "datei.csv"}));
    EXPECT_EQ(a.value("--billing-area"), "3");
    EXPECT_TRUE(a.has("--force"));
    // An option that was not given yields an empty value rather than an empty string.
    EXPECT_FALSE(a.value("--place"));

    // A value option with nothing after it is an error, and so is a switch name missing from both
    // lists.
    EXPECT_EQ(parseCommandArguments({"7", "--billing-area"}, {"--billing-area"}, {}).error,
              "--billing-area erwartet einen Wert");
    EXPECT_EQ(parseCommandArguments({"--forse"}, {}, {"--force"}).error, "Unbekannte Option: --forse");
}

TEST(CliOptions, WholeNumbersOnly) {
    EXPECT_EQ(wholeNumber("42"), 42);
    EXPECT_EQ(wholeNumber("-1"), -1);
    // An empty text, trailing letters, a leading space, a decimal point and a number too large to
    // accept all give no value.
    for (const char* text : {"", "4x", " 4", "4.0", "99999999999"})
        EXPECT_FALSE(wholeNumber(text)) << text;
}
