#include "dbmaint/UpdateOnOpen.h"

#include "dbmaint/SchemaUpdate.h"
#include "dbmaint/VersionCheck.h"
#include "store/CDb.h"

namespace tessarin {

bool updateOnOpen(CDb& db, Messenger& messenger, const UpdateProgress& progress) {
    VersionCheck check = checkVersion(db, messenger);
    if (check.state == VersionState::Current)
        return true;
    if (check.state == VersionState::UpdatePossible) {
        if (messenger.ask(Question::UpdateDatabase, kUpdateFrage, Buttons::YesNo, Icon::Question) !=
            Answer::Yes)
            return false;
        if (runSchemaUpdate(db, check.number, progress) != UpdateResult::Error)
            return true;
    }
    messenger.message(kFehlerBeiUpdate, Icon::Error);
    return false;
}

bool refuseOutdated(CDb& db, Messenger& messenger) {
    VersionCheck check = checkVersion(db, messenger);
    if (check.state == VersionState::UpdatePossible)
        messenger.message(kDatenbankVeraltet, Icon::Warning);
    return check.state == VersionState::Current;
}

} // namespace tessarin
