/*
 * Recognises an exchange file, builds the text the import dialog shows for it, and runs an import
 * inside one database transaction. The check and the preview both work from the line after the
 * project's begin line. The import refuses a file that fails the check before touching the
 * database, lets EdxImporter do the work, and commits only when the result is Imported. On any
 * other outcome nothing is committed, and the database's changed flag is set back to its value
 * from before the import.
 */
#include "exchange/EdxImport.h"

#include "exchange/EdxFields.h"
#include "exchange/EdxImporter.h"
#include "exchange/EdxLayout.h"

#include <algorithm>

namespace tessarin::edx {
namespace {

const char* const kNotAnExchangeFile = "Die ausgewählte Datei ist keine Tessarin-Exportdatei\n"
                                       "und kann daher nicht importiert werden!";
const char* const kWrongFilePreview = "F A L S C H E    D A T E I  ! ! !\r\n\r\n"
                                      "Der ausgewählte Dateiname gehört zu\r\n"
                                      "keiner Tessarin-Datei!";

// The line after the project's begin line, if there is one.
const std::string* baumassnahmeLineOf(const CDatei& file) {
    const auto& lines = file.lines();
    // The first begin line counts. A begin line that is the last line of the file has no project
    // line after it, so this gives null.
    auto begin = std::find(lines.begin(), lines.end(), kBaumassnahmeSection.begin);
    if (begin == lines.end() || begin + 1 == lines.end())
        return nullptr;
    return &*(begin + 1);
}

} // namespace

bool isExchangeFile(const CDatei& file) {
    const std::string* line = baumassnahmeLineOf(file);
    return line && fieldCount(*line) == kBaumassnahmeSection.fields;
}

std::string importPreview(const CDatei& file) {
    if (!isExchangeFile(file))
        return kWrongFilePreview;
    // Not null here, because isExchangeFile has just found the line.
    FieldReader f(*baumassnahmeLineOf(file));
    // Fields 0, 1 and 3 always appear, even when empty. Fields 2 and 4 are printed indented under
    // their headings, and field 9 is printed after a blank line, each only when it is not empty.
    std::string text = "Name: " + f.text(0) + "\r\n" + "AG: " + f.text(1) + "\r\n";
    if (!f.isEmpty(2))
        text += "    " + f.text(2) + "\r\n";
    text += "AN: " + f.text(3) + "\r\n";
    if (!f.isEmpty(4))
        text += "    " + f.text(4) + "\r\n";
    if (!f.isEmpty(9))
        text += "\r\nBemerkungen:\r\n" + f.text(9);
    return text;
}

ImportResult importExchangeFile(CDb& db, Messenger& messenger, NameConflictDecider& decider, CDatei& file) {
    if (!isExchangeFile(file)) {
        messenger.message(kNotAnExchangeFile, Icon::Warning);
        return {ImportOutcome::Refused};
    }
    // Read before the transaction starts, so a rolled-back import can hand the flag back
    // unchanged.
    const bool changedBefore = db.isChanged();
    ImportResult result;
    {
        // The block ends the transaction before the flag is touched. A return from inside it
        // leaves the transaction uncommitted.
        store::Transaction transaction(db.database());
        if (!transaction.status()) {
            db.fail(transaction.status());
            return {ImportOutcome::Failed};
        }
        result = EdxImporter(db, messenger, decider, file).run();
        // Any result other than Imported skips the commit entirely.
        if (result.outcome == ImportOutcome::Imported) {
            if (store::Status committed = transaction.commit(); !committed) {
                db.fail(committed);
                messenger.message(
                    "Der Import wurde abgebrochen.\nVon der Baumaßnahme wurde nichts gespeichert.",
                    Icon::Error);
                result = {ImportOutcome::Failed};
            }
        }
    }
    // Whatever was not committed has been rolled back, so nothing changed.
    if (result.outcome != ImportOutcome::Imported)
        db.setChanged(changedBefore);
    return result;
}

} // namespace tessarin::edx
