#pragma once

#include "store/Sqlite.h"

namespace tessarin::store {

// Proves that every table the program keeps open exists with every field it binds and with
// its primary key; the first gap comes back as the store's error.
Status verifySchema(Database& db);

} // namespace tessarin::store
