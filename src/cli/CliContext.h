#pragma once

#include "app/Profile.h"
#include "app/TessarinRun.h"
#include "cli/CliMessenger.h"
#include "cli/CliOptions.h"

#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>

namespace tessarin::cli {

// What a command gets: the parsed options, the streams, the messenger and the profile.
struct CliContext {
    GlobalOptions options;
    std::ostream& out;
    std::ostream& err;
    CliMessenger& messenger;
    Profile& profile;

    // The database password: TESSARIN_DB_PASSWORD, else the default. One that an earlier version
    // kept in the profile file serves once and is removed from it.
    std::string password() const;
    RunOptions runOptions() const;
    // A usage error of the command: message on stderr, exit code 2.
    int usage(std::string_view text) const;
};

// Runs `work` inside one short run of the program: start (taking over or making the working
// copy), the work, Save when the work changed data and succeeded, close. A run that ends with
// unsaved changes it did not make itself (a taken-over working copy) keeps the working copy.
// An older database is refused unless `versionHook` decides otherwise.
int withRun(CliContext& context, bool changesData, const std::function<bool(TessarinRun&)>& work,
            VersionHook versionHook = {});

struct Command {
    std::string_view name;
    std::string_view synopsis;
    int (*run)(CliContext&);
};

std::span<const Command> commands();

int runInit(CliContext& context);
int runCreateDb(CliContext& context);
int runList(CliContext& context);
int runImportEdx(CliContext& context);
// import-edx with several files or a folder, and export-edx --all (CmdSammel.cpp).
int runSammelimport(CliContext& context, const CommandArguments& args);
int runGesamtexport(CliContext& context, const CommandArguments& args);
int runExportEdx(CliContext& context);
int runBackup(CliContext& context);
int runRestore(CliContext& context);
int runUpgrade(CliContext& context);
int runImportMit(CliContext& context);
int runImportD66(CliContext& context);
int runEvaluate(CliContext& context);
int runCsv(CliContext& context);
int runReport(CliContext& context);
int runSetPassword(CliContext& context);

} // namespace tessarin::cli
