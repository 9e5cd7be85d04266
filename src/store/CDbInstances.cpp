// The template members of CDb for every record that has a table, compiled once.
#include "store/CDbTemplates.h"

namespace tessarin {

#define TESSARIN_CDB_DEFINE(Rec) TESSARIN_CDB_MEMBERS(Rec, )
#define TESSARIN_CDB_DEFINE_WITH_ID(Rec) template bool CDb::addWithFreeId<Rec>(Rec&);
TESSARIN_CDB_RECORDS(TESSARIN_CDB_DEFINE)
TESSARIN_CDB_RECORDS_WITH_ID(TESSARIN_CDB_DEFINE_WITH_ID)

} // namespace tessarin
