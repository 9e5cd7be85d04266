/*
 * Classifies a candidate database file in three stages: opening with the key, the version check of
 * refuseOutdated, then schema and page verification. Every refusal except a rejected key is shown
 * through the messenger before returning.
 */
#include "app/Datenbankpruefung.h"

#include "dbmaint/UpdateOnOpen.h"
#include "store/CDb.h"
#include "store/SchemaCheck.h"

namespace tessarin {

Dateibefund pruefeDatenbankdatei(const std::string& pfad, const std::string& kennwort, Messenger& messenger) {
    CDb db(messenger);
    if (store::Status offen = db.open(pfad, kennwort, false); !offen) {
        // Only the low byte of the error code is compared, so any code sharing that byte also
        // counts as a rejected key, and nothing is shown for it.
        if ((offen.error().code & 0xff) == store::kStoreNotADatabase)
            return Dateibefund::KennwortAbgelehnt;
        messenger.message(offen.error().text(), Icon::Error);
        return Dateibefund::Unbrauchbar;
    }
    if (!refuseOutdated(db, messenger))
        return Dateibefund::Unbrauchbar;
    store::Status tabellen = store::verifySchema(db.database());
    // Pages are verified only when the schema passed; otherwise the schema's failure is carried on
    // and reported below.
    store::Status seiten = tabellen ? store::verifyPages(db.database()) : tabellen;
    if (!seiten) {
        messenger.message(seiten.error().textAfter("Fehler: in Tabelle oder Index"), Icon::Error);
        return Dateibefund::Unbrauchbar;
    }
    return Dateibefund::InOrdnung;
}

} // namespace tessarin
