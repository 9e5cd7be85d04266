/*
 * Checks an opened database against the table list. verifySchema prepares a zero-row SELECT over
 * each table's columns, so a missing table or column fails at prepare. For keyed tables it then
 * counts the key columns SQLite reports. verifyPages runs SQLite's quick check and turns any
 * verdict other than "ok" into an error.
 */
#include "store/SchemaCheck.h"

#include "store/Schema.h"

namespace tessarin::store {

Status verifySchema(Database& db) {
    for (const TableDef* table : allTables()) {
        Statement statement;
        // Preparing is enough to resolve every name; LIMIT 0 keeps the query from reading rows.
        if (Status status = db.prepare(
                "SELECT " + table->columnList() + " FROM " + quoted(table->name) + " LIMIT 0", statement);
            !status)
            return status;
        if (table->primaryKey.empty())
            continue;
        // The key must be a real key, or seeks could find several rows.
        // (The table name is the program's own constant, not a value from outside.)
        Statement info;
        if (Status status = db.prepare("PRAGMA table_info(" + quoted(table->name) + ")", info); !status)
            return status;
        Status status;
        size_t keyColumns = 0;
        // Column 5 of table_info is nonzero for each column in the primary key. Only the count is
        // compared, not the names: a file whose key spans two columns fails a one-column
        // definition on 2 != 1, and a table with no key gives 0.
        while (info.step(status, "SetCurrentIndex"))
            if (info.columnInt(5) > 0)
                ++keyColumns;
        if (!status)
            return status;
        if (keyColumns != table->primaryKey.size())
            return StoreError{1, "SetCurrentIndex",
                              "PrimaryKey fehlt in Tabelle " + std::string(table->name)};
    }
    return {};
}

Status verifyPages(Database& db) {
    Statement check;
    if (Status status = db.prepare("PRAGMA quick_check", check); !status)
        return status;
    Status status;
    // A step that returns no row without an error still counts as a failure, with its own message.
    if (!check.step(status, "QuickCheck"))
        return status ? Status(StoreError{1, "QuickCheck", "keine Antwort"}) : status;
    // Only the first row of the verdict is read and returned as the error text.
    if (std::string verdict = check.columnText(0); verdict != "ok")
        return StoreError{11, "QuickCheck", verdict};
    return {};
}

} // namespace tessarin::store
