#pragma once

#include "store/Sqlite.h"
#include "store/TableDef.h"

#include <string_view>

namespace tessarin::store {

// Changes to the shape of a table that already holds rows; the schema updates of older
// databases are made of them.

// Adds `field` to `table` with its type, default and value check; the rows present take the
// default, or no value when the field has none.
Status addColumn(Database& db, std::string_view table, const FieldDef& field);

// Gives every column the table has now the definition `current` has for it (type, default,
// value check), drops any constraint `current` does not name and makes its indexes again.
// SQLite can change neither a column's type nor a constraint in place, so the table is made
// anew and every row is copied over with its rowid, which keeps the store order. A column that
// `current` does not know stops the rebuild, since it could not be carried over with a
// definition of the program's own. All or nothing: on failure the table is as it was.
Status rebuildTable(Database& db, const TableDef& current);

} // namespace tessarin::store
