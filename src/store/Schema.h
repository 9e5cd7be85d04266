#pragma once

#include "store/Sqlite.h"
#include "store/TableDef.h"

#include <vector>

namespace tessarin::store {

// Every table of the current schema, in the order a new database creates them.
const std::vector<const TableDef*>& allTables();

// Creates every table with its fields, defaults and indexes in one transaction.
Status createSchema(Database& db);

} // namespace tessarin::store
