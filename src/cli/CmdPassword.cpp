// set-password: the master database re-encrypted with a new password.
#include "cli/CliContext.h"
#include "cli/Terminal.h"

#include <cstdlib>
#include <ostream>

namespace tessarin::cli {
namespace {

// The new password from TESSARIN_NEW_DB_PASSWORD, else typed twice; nothing after a message.
std::optional<std::string> newPassword(CliContext& context) {
    // A value taken from the environment is used as it is, without confirmation. An empty value
    // still reaches the check for empty passwords in runSetPassword.
    if (const char* fromEnvironment = std::getenv("TESSARIN_NEW_DB_PASSWORD"))
        return std::string(fromEnvironment);
    std::optional<std::string> first = readSecretLine("Neues Datenbank-Kennwort: ", context.err);
    // The repeat prompt is shown only when the first prompt gave a line.
    std::optional<std::string> second =
        first ? readSecretLine("Neues Datenbank-Kennwort wiederholen: ", context.err) : std::nullopt;
    if (!first || !second) {
        context.messenger.message("Kein neues Kennwort eingegeben.", Icon::Error);
        return std::nullopt;
    }
    if (*first != *second) {
        context.messenger.message("Die beiden Eingaben des neuen Kennworts stimmen nicht überein.",
                                  Icon::Error);
        return std::nullopt;
    }
    return first;
}

} // namespace

int runSetPassword(CliContext& context) {
    if (!context.options.args.empty())
        return context.usage("set-password erwartet keine Argumente");
    std::optional<std::string> password = newPassword(context);
    if (!password)
        return kExitFailed;
    // An empty password is refused before the database is opened, whether it was typed or taken
    // from the environment.
    if (password->empty()) {
        context.messenger.message("Ein leeres Kennwort ließe die Datenbank unverschlüsselt.", Icon::Error);
        return kExitFailed;
    }
    int code = withRun(context, false, [&](TessarinRun& run) { return run.changePassword(*password); });
    // Success prints a sentence in text mode and {"changed": true} in JSON. A failure only passes
    // on withRun's code.
    if (code == kExitDone && !context.options.json)
        context.out << "Das Datenbank-Kennwort wurde geändert.\n";
    else if (code == kExitDone)
        context.out << "{\"changed\": true}\n";
    return code;
}

} // namespace tessarin::cli
