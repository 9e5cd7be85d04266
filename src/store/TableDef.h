#pragma once

#include "store/FieldExchange.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarin::store {

// What a table looks like in the store: its fields in binding order, its PrimaryKey and the
// optional SecondaryKey index.
struct TableDef {
    std::string_view name;
    std::vector<FieldDef> fields;
    std::vector<std::string_view> primaryKey;
    std::vector<std::string_view> secondaryKey;

    bool hasField(std::string_view field) const;
    // The statements that create the table with its defaults, value checks and indexes.
    std::vector<std::string> createStatements() const;
    // "a, b, c" of every field, quoted, in binding order.
    std::string columnList() const;
};

std::string quoted(std::string_view identifier);
// A field as a column of CREATE TABLE or ADD COLUMN: name, type, default and value check.
std::string columnDefinition(const FieldDef& field);

} // namespace tessarin::store
