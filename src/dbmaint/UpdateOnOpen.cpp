/*
 * Decides from the version check whether an opened database may be used, and runs the schema
 * update inside whatever consent step the caller gives. updateOnOpen supplies a Yes/No question as
 * that step, and refuseOutdated only checks.
 */
#include "dbmaint/UpdateOnOpen.h"

#include "dbmaint/SchemaUpdate.h"
#include "dbmaint/VersionCheck.h"
#include "store/CDb.h"

namespace tessarin {

bool updateWithConsent(CDb& db, Messenger& messenger, const UpdateConsent& consent) {
    VersionCheck check = checkVersion(db, messenger);
    if (check.state == VersionState::Current)
        return true;
    if (check.state == VersionState::UpdatePossible) {
        // A failed update leaves the database as it was and usable; a store failure does not.
        bool storeError = false;
        // The lambda returns true for Updated and Failed alike, since both leave the database
        // usable; only Error sets storeError and makes it return false.
        const bool ran = consent([&](const UpdateProgress& progress) {
            storeError = runSchemaUpdate(db, check.number, progress) == UpdateResult::Error;
            return !storeError;
        });
        // Without a store error the consent step's answer decides: false after No, true after the
        // update ran. A version conflict and a store error both fall through to the message below.
        if (!storeError)
            return ran;
    }
    messenger.message(kFehlerBeiUpdate, Icon::Error);
    return false;
}

bool updateOnOpen(CDb& db, Messenger& messenger, const UpdateProgress& progress) {
    return updateWithConsent(db, messenger, [&](const std::function<bool(const UpdateProgress&)>& update) {
        return messenger.ask(Question::UpdateDatabase, kUpdateFrage, Buttons::YesNo, Icon::Question) ==
                   Answer::Yes &&
               update(progress);
    });
}

bool refuseOutdated(CDb& db, Messenger& messenger) {
    VersionCheck check = checkVersion(db, messenger);
    if (check.state == VersionState::UpdatePossible)
        messenger.message(kDatenbankVeraltet, Icon::Warning);
    // UpdatePossible is warned about here and still refused; checkVersion has already warned about
    // an Error state.
    return check.state == VersionState::Current;
}

} // namespace tessarin
