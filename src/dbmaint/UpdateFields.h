#pragma once

#include "core/messenger/Messenger.h"
#include "store/FieldExchange.h"
#include "store/Sqlite.h"

#include <span>
#include <string_view>

namespace tessarin {

// A field that an update adds to one of the tables.
struct TableField {
    std::string_view table;
    store::FieldDef field;
};

inline constexpr const char* kFelderNichtErstellt = "Konnte folgende Felder nicht erstellen:";

// Adds the fields to `table` in order. The first one that cannot be added ends the work with
// "Konnte folgende Felder nicht erstellen:" naming the table and the field, and false; the
// fields before it stay.
bool addFields(store::Database& db, Messenger& messenger, std::string_view table,
               std::span<const store::FieldDef> fields);

// Adds each of several fields that it can, and names all that it could not in one such
// message; false when any of them failed.
bool addEachField(store::Database& db, Messenger& messenger, std::span<const TableField> fields);

} // namespace tessarin
