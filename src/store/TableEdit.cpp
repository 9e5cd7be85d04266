/*
 * Changes the shape of tables that already hold rows. addColumn is one ALTER TABLE ADD COLUMN.
 * rebuildTable works inside a transaction: it reads the columns present, pairs each with its
 * definition in current, renames the old table aside, creates the new one, copies the rows with
 * their rowids, drops the old table and recreates the index. Every failure returns before commit,
 * leaving the transaction uncommitted.
 */
#include "store/TableEdit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tessarin::store {
namespace {

// SQLite's generic error code, used for the refusals this file raises itself.
constexpr int kSqliteError = 1;

Status presentColumns(Database& db, std::string_view table, std::vector<std::string>& columns) {
    Statement info;
    // The table name is one of the program's own constants.
    if (Status status = db.prepare("PRAGMA table_info(" + quoted(table) + ")", info); !status)
        return status;
    Status status;
    while (info.step(status, "TableDefs"))
        columns.push_back(info.columnText(1));
    if (status && columns.empty())
        return StoreError{kSqliteError, "TableDefs", "Tabelle " + std::string(table) + " nicht gefunden"};
    return status;
}

// An empty key list counts as present.
bool allPresent(const std::vector<std::string_view>& names, const std::vector<std::string>& columns) {
    return std::all_of(names.begin(), names.end(), [&](std::string_view name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    });
}

} // namespace

Status addColumn(Database& db, std::string_view table, const FieldDef& field) {
    return db.execute("ALTER TABLE " + quoted(table) + " ADD COLUMN " + columnDefinition(field), "TableDefs");
}

Status rebuildTable(Database& db, const TableDef& current) {
    Transaction transaction(db);
    if (!transaction.status())
        return transaction.status();

    std::vector<std::string> columns;
    if (Status status = presentColumns(db, current.name, columns); !status)
        return status;
    // Only the columns the table has are kept, in its order; a field that current defines but the
    // table lacks is not added by the rebuild.
    TableDef rebuilt{current.name, {}, current.primaryKey, current.secondaryKey};
    for (const std::string& column : columns) {
        auto field = std::find_if(current.fields.begin(), current.fields.end(),
                                  [&](const FieldDef& f) { return f.name == column; });
        // A column with no definition in current cannot be recreated, so the rebuild stops before
        // anything has changed.
        if (field == current.fields.end())
            return StoreError{kSqliteError, "TableDefs",
                              "Unbekanntes Feld " + column + " in Tabelle " + std::string(current.name)};
        rebuilt.fields.push_back(*field);
    }
    // A primary key column that is missing stops the rebuild, while a partial secondary key is
    // only left out so the index is not recreated.
    if (!allPresent(rebuilt.primaryKey, columns))
        return StoreError{kSqliteError, "TableDefs",
                          "PrimaryKey fehlt in Tabelle " + std::string(current.name)};
    if (!allPresent(rebuilt.secondaryKey, columns))
        rebuilt.secondaryKey.clear();

    const std::string table = quoted(current.name);
    // The old table takes a temporary name, for example "Leistung" becomes "Leistung_vorher".
    const std::string previous = quoted(std::string(current.name) + "_vorher");
    const std::string columnList = rebuilt.columnList();
    std::vector<std::string> statements = rebuilt.createStatements();
    // The old table steps aside with its indexes; they go with it, so the new indexes can take
    // their names afterwards.
    if (Status status = db.execute("ALTER TABLE " + table + " RENAME TO " + previous, "TableDefs"); !status)
        return status;
    if (Status status = db.execute(statements.front(), "TableDefs"); !status)
        return status;
    // Both tables list the same columns in the same order, and copying rowid explicitly keeps each
    // row's rowid.
    if (Status status = db.execute("INSERT INTO " + table + " (rowid, " + columnList + ") SELECT rowid, " +
                                       columnList + " FROM " + previous,
                                   "TableDefs");
        !status)
        return status;
    if (Status status = db.execute("DROP TABLE " + previous, "TableDefs"); !status)
        return status;
    // This starts at 1 because statement 0, the CREATE TABLE, has already run.
    for (size_t i = 1; i < statements.size(); ++i)
        if (Status status = db.execute(statements[i], "TableDefs"); !status)
            return status;
    // Only this commit makes the steps above permanent.
    return transaction.commit();
}

} // namespace tessarin::store
