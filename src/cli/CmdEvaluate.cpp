// evaluate: the evaluation, compensation and deduction of a work item, as the evaluation view
// and the deduction wizard show them.
#include "app/DbAuswertungsQuelle.h"
#include "cli/AuswertungJson.h"
#include "cli/CliContext.h"

#include <ostream>

namespace tessarin::cli {
namespace {

const char* const kAufruf = "evaluate BL_ID [--billing-area ID]";

} // namespace

int runEvaluate(CliContext& context) {
    const CommandArguments args = parseCommandArguments(context.options.args, {"--billing-area"}, {});
    const std::optional<int> bauleistung =
        args.positional.size() == 1 ? wholeNumber(args.positional[0]) : std::nullopt;
    const std::optional<std::string> bereich = args.value("--billing-area");
    const std::optional<int> abrechnungsbereich = bereich ? wholeNumber(*bereich) : std::nullopt;
    if (!args.error.empty() || !bauleistung || (bereich && !abrechnungsbereich))
        return context.usage(kAufruf);

    return withRun(context, false, [&](TessarinRun& run) {
        DbAuswertungsQuelle quelle(run.db());
        Auswertungsstand stand;
        if (!auswertungsstandBilden(quelle, context.messenger, *bauleistung, abrechnungsbereich, stand))
            return false;
        // Written once the evaluation stands; a reading command ends successfully from here on.
        if (context.options.json)
            auswertungJson(context.out, *bauleistung, stand);
        else
            context.out << auswertungText(*bauleistung, stand);
        return true;
    });
}

} // namespace tessarin::cli
