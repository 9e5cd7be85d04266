#pragma once

#include "store/Sqlite.h"

namespace tessarin::store {

// Proves that every table the program keeps open exists with every field it binds and with
// its primary key; the first gap comes back as the store's error.
Status verifySchema(Database& db);

// Reads every page of the file and proves it sound (SQLite's quick check); what is wrong comes
// back as the store's error. For a copy that is to stand in for the master one day.
Status verifyPages(Database& db);

} // namespace tessarin::store
