/*
 * Builds the SQL that creates a table from its definition. Each field becomes a quoted column with
 * a SQLite type name, an optional numeric default and a range or length check. The primary key
 * becomes a named table constraint and the secondary key a separate index. createStatements
 * returns the CREATE TABLE first and the index after it, and rebuildTable depends on that order.
 */
#include "store/TableDef.h"

namespace tessarin::store {
namespace {

// These names only choose the column's SQLite affinity; the narrower ranges are enforced by
// valueCheck, not by the type.
std::string typeName(const FieldDef& field) {
    switch (field.type) {
    case FieldType::Long:
        return "INTEGER";
    case FieldType::Integer:
        return "SMALLINT";
    case FieldType::Byte:
        return "TINYINT";
    case FieldType::Single:
        return "REAL";
    case FieldType::Double:
        return "FLOAT";
    case FieldType::Boolean:
        return "BIT";
    case FieldType::Date:
        return "DATETIME";
    case FieldType::Text:
        return "VARCHAR(" + std::to_string(field.options.length) + ")";
    }
    // This is reached only for a type value outside the enumerators handled above.
    return "BLOB";
}

// The stored types are narrower than SQLite's; the checks keep a value that the program could
// not read back unchanged out of the file.
std::string valueCheck(const FieldDef& field) {
    std::string column = quoted(field.name);
    switch (field.type) {
    case FieldType::Long:
        // This is the 32-bit signed range, so a value of 2147483648 fails the check and the insert
        // or update is refused.
        return column + " BETWEEN -2147483648 AND 2147483647";
    case FieldType::Integer:
        return column + " BETWEEN -32768 AND 32767";
    case FieldType::Byte:
        // Byte is unsigned: -1 and 256 are both refused.
        return column + " BETWEEN 0 AND 255";
    case FieldType::Boolean:
        return column + " IN (0, 1)";
    case FieldType::Text:
        // SQLite's length() counts characters of text, so with length 40 a field Name gets CHECK
        // (length("Name") <= 40).
        return "length(" + column + ") <= " + std::to_string(field.options.length);
    default:
        // Single, Double and Date get no check, and columnDefinition then adds no CHECK clause.
        return {};
    }
}

std::string joinQuoted(const std::vector<std::string_view>& names) {
    std::string text;
    for (auto name : names) {
        if (!text.empty())
            text += ", ";
        text += quoted(name);
    }
    return text;
}

} // namespace

std::string quoted(std::string_view identifier) {
    return "\"" + std::string(identifier) + "\"";
}

std::string columnDefinition(const FieldDef& field) {
    std::string sql = quoted(field.name) + " " + typeName(field);
    // The default goes through std::to_string, so it is numeric; without one, SQLite gives new
    // rows NULL in this column.
    if (field.options.defaultValue)
        sql += " DEFAULT " + std::to_string(*field.options.defaultValue);
    if (std::string check = valueCheck(field); !check.empty())
        sql += " CHECK (" + check + ")";
    return sql;
}

bool TableDef::hasField(std::string_view field) const {
    // The match is exact and case-sensitive on the field name.
    for (const auto& f : fields)
        if (f.name == field)
            return true;
    return false;
}

std::string TableDef::columnList() const {
    std::string text;
    for (const auto& field : fields) {
        if (!text.empty())
            text += ", ";
        text += quoted(field.name);
    }
    return text;
}

std::vector<std::string> TableDef::createStatements() const {
    std::string sql = "CREATE TABLE " + quoted(name) + " (";
    bool first = true;
    // Columns follow the order of fields; first keeps the separator off the first one. For
    // example, fields A and B with key A give CREATE TABLE "T" ("A" ..., "B" ..., CONSTRAINT
    // PrimaryKey PRIMARY KEY ("A")).
    for (const auto& field : fields) {
        if (!first)
            sql += ", ";
        first = false;
        sql += columnDefinition(field);
    }
    if (!primaryKey.empty())
        sql += ", CONSTRAINT PrimaryKey PRIMARY KEY (" + joinQuoted(primaryKey) + ")";
    sql += ")";
    // The table statement must stay first: rebuildTable runs front() alone and the remaining index
    // statements only after dropping the old table.
    std::vector<std::string> statements{sql};
    // A secondary key adds one index with the fixed name SecondaryKey.
    if (!secondaryKey.empty())
        statements.push_back("CREATE INDEX \"SecondaryKey\" ON " + quoted(name) + " (" +
                             joinQuoted(secondaryKey) + ")");
    return statements;
}

} // namespace tessarin::store
