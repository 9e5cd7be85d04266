/*
 * Gives each record class, as a base it derives from, the SQLite statements and a cursor for one
 * table, all driven by the derived class's exchange function run with the visitors of
 * FieldExchange.h. Key operations reuse statements prepared once into member slots; list
 * operations build SQL from a ListQuery whose field names are checked against the table definition
 * and whose values are bound as parameters. The cursor holds a snapshot of rowids taken by
 * requery, an index into it and BOF/EOF flags, and reads the current row into m_rec after each
 * move onto a row.
 */
#pragma once

#include "store/ListQuery.h"
#include "store/Sqlite.h"
#include "store/TableDef.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tessarin::store {

// Statements and cursor of one table, shared by every record class. A record class derives
// from it and supplies the table name, its keys and `exchange(fx, record)` with the fields in
// binding order.
//
// The cursor mirrors what the program does with its tables: a table-type cursor walks the
// rows in PrimaryKey order, a list cursor walks the rows a ListQuery selects in its order;
// both move first/last/next/previous, report BOF/EOF and count, seek on a key and add,
// update or delete the current row. The cursor keeps the rowids of its rows and reads the
// current row into `m_rec` after every move.
template <class Rec, class Derived> class CRecordset {
public:
    explicit CRecordset(Database& db) : m_db(db) {}

    static const TableDef& tableDef() {
        // Built once, on the first call, by running exchange over a value-initialized record, so
        // the column order here equals the order BindFields and ReadFields use.
        static const TableDef def = [] {
            DescribeFields describe;
            Rec record{};
            Derived::exchange(describe, record);
            return TableDef{Derived::kTable,
                            std::move(describe.fields),
                            {Derived::kPrimaryKey.begin(), Derived::kPrimaryKey.end()},
                            {Derived::kSecondaryKey.begin(), Derived::kSecondaryKey.end()}};
        }();
        return def;
    }

    // ---- direct access by key and lists ----

    Status insert(const Rec& record) {
        // The SQL text is built on every call but prepared only on the first, as later calls find
        // the slot filled.
        Status prepared;
        Statement* stp = statement(m_insert,
                                   "INSERT INTO " + quoted(Derived::kTable) + " (" + tableDef().columnList() +
                                       ") VALUES (" + placeholders() + ")",
                                   prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        // exchange takes the record by non-const reference, so a copy is bound.
        Rec copy = record;
        BindFields bind{st};
        Derived::exchange(bind, copy);
        Status status = st.run("AddNew");
        if (status) {
            // The new rowid is appended at the end of the cursor's rows, whatever the cursor's
            // filter or order, and the cursor stands on it.
            positionOnNewRow(m_db.lastInsertRowid());
            m_rec = record;
        }
        return status;
    }

    // Fills `out` from the row whose key equals the key of `key`.
    Status findByKey(const Rec& key, Rec& out, bool& found) {
        return findBy(m_seekPrimary, tableDef().primaryKey, key, out, found);
    }
    Status findBySecondaryKey(const Rec& key, Rec& out, bool& found) {
        return findBy(m_seekSecondary, tableDef().secondaryKey, key, out, found);
    }

    // Rewrites the row with the key of `record`.
    Status updateByKey(const Rec& record, bool& found) {
        // Example: fields A, B, C with key A give "SET A = ?, B = ?, C = ? WHERE A = ?", with the
        // key bound at 4.
        const auto& keys = tableDef().primaryKey;
        std::string sql = "UPDATE " + quoted(Derived::kTable) + " SET ";
        bool first = true;
        for (const auto& field : tableDef().fields) {
            sql += (first ? "" : ", ") + quoted(field.name) + " = ?";
            first = false;
        }
        sql += " WHERE " + keyCondition(keys);
        Status prepared;
        Statement* stp = statement(m_update, sql, prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        Rec copy = record;
        BindFields bind{st};
        Derived::exchange(bind, copy);
        // Key parameters start where the field parameters ended.
        BindNamedFields bindKey{st, keys, bind.index};
        Derived::exchange(bindKey, copy);
        Status status = st.run("Update");
        // No changed row means no row had that key.
        found = status && m_db.changes() > 0;
        return status;
    }

    Status deleteByKey(const Rec& key, bool& found) {
        const auto& keys = tableDef().primaryKey;
        Status prepared;
        Statement* stp = statement(
            m_delete, "DELETE FROM " + quoted(Derived::kTable) + " WHERE " + keyCondition(keys), prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        Rec copy = key;
        // Key parameters start at 1 here, as the statement has no others.
        BindNamedFields bindKey{st, keys};
        Derived::exchange(bindKey, copy);
        Status status = st.run("Delete");
        found = status && m_db.changes() > 0;
        return status;
    }

    // Calls `visit` for every row the query selects, in its order.
    Status forEach(const ListQuery& query, const std::function<void(Rec&)>& visit) {
        // Column 0 is the rowid, so reading starts at column 1.
        Statement st;
        Status status = prepareQuery(query, "rowid, " + tableDef().columnList(), st);
        if (!status)
            return status;
        Rec record{};
        while (st.step(status, "Requery")) {
            ReadFields read{st, 1};
            Derived::exchange(read, record);
            // The same record is reused for every row, so `visit` must copy it to keep it, as
            // selectList does.
            visit(record);
        }
        return status;
    }

    Status selectList(const ListQuery& query, std::vector<Rec>& out) {
        out.clear();
        return forEach(query, [&](Rec& record) { out.push_back(record); });
    }

    // The number of rows the query selects.
    Status count(const ListQuery& query, int64_t& rows) {
        Statement st;
        Status status = prepareQuery(query, "count(*)", st);
        if (!status)
            return status;
        // A query that yields no row counts as 0.
        rows = st.step(status, "RecordCount") ? st.columnInt(0) : 0;
        return status;
    }

    // The highest value of a single integer key; `empty` when the table has no row.
    Status maxKey(int64_t& max, bool& empty) {
        Statement st;
        // Only the first primary key field is used.
        Status status = m_db.prepare(
            "SELECT max(" + quoted(tableDef().primaryKey.front()) + ") FROM " + quoted(Derived::kTable), st);
        if (!status)
            return status;
        st.step(status, "MoveLast");
        // max() is NULL on an empty table.
        empty = st.isNull(0);
        max = empty ? 0 : st.columnInt(0);
        return status;
    }

    // The values of a single integer key in ascending order.
    Status keyValues(std::vector<int64_t>& out) {
        out.clear();
        Statement st;
        const std::string key = quoted(tableDef().primaryKey.front());
        Status status =
            m_db.prepare("SELECT " + key + " FROM " + quoted(Derived::kTable) + " ORDER BY " + key, st);
        if (!status)
            return status;
        while (st.step(status, "MoveNext"))
            out.push_back(st.columnInt(0));
        return status;
    }

    // Drops the prepared statements, which belong to the connection they were made on.
    void resetStatements() {
        // The cursor is emptied too, so it stands on nothing with BOF and EOF both set.
        for (auto* slot : {&m_insert, &m_update, &m_delete, &m_seekPrimary, &m_seekSecondary, &m_selectRowid,
                           &m_updateCurrent, &m_deleteCurrent})
            slot->reset();
        m_rowids.clear();
        m_position = -1;
        m_bof = m_eof = true;
    }

    Status deleteWhere(const ListQuery& query) {
        Statement st;
        // An empty filter deletes every row; the cursor's rowids are left as they are.
        std::string sql = "DELETE FROM " + quoted(Derived::kTable);
        Status status = whereClause(query, sql);
        if (!status)
            return status;
        if (!(status = m_db.prepare(sql, st)))
            return status;
        bindQuery(query, st, 1);
        return st.run("Delete");
    }

    // ---- cursor ----

    Status open() { return openList(ListQuery{{}, primaryKeyOrder()}); }

    // The query is kept so requery can repeat it.
    Status openList(const ListQuery& query) {
        m_query = query;
        return requery();
    }

    // Takes a fresh snapshot of the selected rowids; rows added or removed by other means are seen
    // only after the next requery.
    Status requery() {
        m_rowids.clear();
        Statement st;
        Status status = prepareQuery(m_query, "rowid", st);
        if (!status)
            return status;
        while (st.step(status, "Requery"))
            m_rowids.push_back(st.columnInt(0));
        if (!status)
            return status;
        // Stands on the first row, or on nothing when the query selects no rows.
        m_position = m_rowids.empty() ? -1 : 0;
        m_bof = m_eof = m_rowids.empty();
        return m_rowids.empty() ? Status{} : loadCurrent();
    }

    bool isBOF() const { return m_bof; }
    bool isEOF() const { return m_eof; }
    // The size of the snapshot, not a fresh count from the table.
    long recordCount() const { return static_cast<long>(m_rowids.size()); }

    Status moveFirst() { return moveTo(0); }
    Status moveLast() { return moveTo(static_cast<long>(m_rowids.size()) - 1); }
    Status moveNext() { return moveTo(m_position + 1); }
    Status movePrev() { return moveTo(m_position - 1); }

    // Seeks the row with the key of `key` (primary or secondary); positions on it when found.
    Status seek(const Rec& key, bool& found, bool secondary = false) {
        // The row is found by SQL first, then looked up among the cursor's rowids; a row that
        // exists but lies outside the cursor's rows reports not found.
        Rec record{};
        Status status = secondary ? findBySecondaryKey(key, record, found) : findByKey(key, record, found);
        if (!status || !found)
            return status;
        auto it = std::find(m_rowids.begin(), m_rowids.end(), m_foundRowid);
        if (it == m_rowids.end()) {
            found = false;
            return {};
        }
        return moveTo(it - m_rowids.begin());
    }

    // Adds a row and stands on it.
    Status addNew(const Rec& record) { return insert(record); }

    // Writes `m_rec` to the current row.
    Status update() {
        // Needs a current row; after moving past either end there is none.
        if (m_position < 0 || m_bof || m_eof)
            return StoreError{-1, "Update", "Kein aktueller Datensatz"};
        std::string sql = "UPDATE " + quoted(Derived::kTable) + " SET ";
        bool first = true;
        for (const auto& field : tableDef().fields) {
            sql += (first ? "" : ", ") + quoted(field.name) + " = ?";
            first = false;
        }
        sql += " WHERE rowid = ?";
        Status prepared;
        Statement* stp = statement(m_updateCurrent, sql, prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        BindFields bind{st};
        Derived::exchange(bind, m_rec);
        // The rowid parameter follows the field parameters.
        st.bind(bind.index, m_rowids[m_position]);
        return st.run("Update");
    }

    // Deletes the current row; the cursor then stands between its neighbours, so MoveNext
    // reaches the row that followed.
    Status remove() {
        // Refuses, like update, when the cursor stands on no row.
        if (m_position < 0 || m_bof || m_eof)
            return StoreError{-1, "Delete", "Kein aktueller Datensatz"};
        Status prepared;
        Statement* stp = statement(m_deleteCurrent,
                                   "DELETE FROM " + quoted(Derived::kTable) + " WHERE rowid = ?", prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        st.bind(1, m_rowids[m_position]);
        Status status = st.run("Delete");
        // Example: rows 10, 20, 30 at position 1; deleting 20 leaves 10, 30 at position 0, so
        // moveNext reaches 30. m_rec keeps the deleted row's values until the next move.
        if (status)
            m_rowids.erase(m_rowids.begin() + m_position--);
        return status;
    }

    // Buffer of the current row: moves fill it, update writes it.
    Rec m_rec{};

protected:
    Database& m_db;

private:
    // Ascending order over every primary key field, the order open uses.
    static std::vector<ListQuery::SortKey> primaryKeyOrder() {
        std::vector<ListQuery::SortKey> order;
        for (auto field : tableDef().primaryKey)
            order.push_back({field, false});
        return order;
    }

    // One placeholder per field: three fields give "?, ?, ?".
    static std::string placeholders() {
        std::string text;
        for (size_t i = 0; i < tableDef().fields.size(); ++i)
            text += i ? ", ?" : "?";
        return text;
    }

    // Keys A and B give "A = ? AND B = ?" with the names quoted, matching BindNamedFields'
    // numbering by position in the key list.
    static std::string keyCondition(const std::vector<std::string_view>& keys) {
        std::string text;
        for (auto key : keys)
            text += (text.empty() ? "" : " AND ") + quoted(key) + " = ?";
        return text;
    }

    // Statements are prepared once per record class and reused; nullptr when preparing failed.
    Statement* statement(std::unique_ptr<Statement>& slot, const std::string& sql, Status& status) {
        // A failed prepare leaves the slot empty, so the next call tries again.
        if (!slot) {
            auto prepared = std::make_unique<Statement>();
            status = m_db.prepare(sql, *prepared);
            if (!status)
                return nullptr;
            slot = std::move(prepared);
        }
        return slot.get();
    }

    Status findBy(std::unique_ptr<Statement>& slot, const std::vector<std::string_view>& keys, const Rec& key,
                  Rec& out, bool& found) {
        // Cleared first, so a failed step reports not found.
        found = false;
        Status prepared;
        Statement* stp = statement(slot,
                                   "SELECT rowid, " + tableDef().columnList() + " FROM " +
                                       quoted(Derived::kTable) + " WHERE " + keyCondition(keys),
                                   prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        Rec copy = key;
        BindNamedFields bindKey{st, keys};
        Derived::exchange(bindKey, copy);
        Status status;
        // Only the first matching row is read.
        if (st.step(status, "Seek")) {
            found = true;
            m_foundRowid = st.columnInt(0);
            ReadFields read{st, 1};
            Derived::exchange(read, out);
        }
        // Reset after reading so the reused statement does not stay mid-result.
        st.reset();
        return status;
    }

    Status whereClause(const ListQuery& query, std::string& sql) const {
        for (size_t i = 0; i < query.filter.size(); ++i) {
            // Names are checked against the table definition before they are quoted into the SQL;
            // values never enter the text.
            if (!tableDef().hasField(query.filter[i].field))
                return StoreError{-1, "Filter", "Unbekanntes Feld " + std::string(query.filter[i].field)};
            const ListQuery::Compare compare = query.filter[i].compare;
            const char* op = compare == ListQuery::Compare::AtLeast  ? " >= ?"
                             : compare == ListQuery::Compare::AtMost ? " <= ?"
                                                                     : " = ?";
            sql += (i ? " AND " : " WHERE ") + quoted(query.filter[i].field) + op;
        }
        return {};
    }

    // Parameters are numbered from `first` in filter order, the same order whereClause wrote the
    // placeholders in.
    static void bindQuery(const ListQuery& query, Statement& st, int first) {
        for (size_t i = 0; i < query.filter.size(); ++i)
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    // Strings bind as string_view; int64_t and double bind directly.
                    if constexpr (std::is_same_v<T, std::string>)
                        st.bind(first + static_cast<int>(i), std::string_view(value));
                    else
                        st.bind(first + static_cast<int>(i), value);
                },
                query.filter[i].value);
    }

    // Sort fields are checked like filter fields.
    Status prepareQuery(const ListQuery& query, const std::string& columns, Statement& st) {
        std::string sql = "SELECT " + columns + " FROM " + quoted(Derived::kTable);
        if (Status status = whereClause(query, sql); !status)
            return status;
        for (size_t i = 0; i < query.sort.size(); ++i) {
            if (!tableDef().hasField(query.sort[i].field))
                return StoreError{-1, "Sort", "Unbekanntes Feld " + std::string(query.sort[i].field)};
            sql += (i ? ", " : " ORDER BY ") + quoted(query.sort[i].field) +
                   (query.sort[i].descending ? " DESC" : "");
        }
        // Without sort keys rows come in rowid order.
        if (query.sort.empty())
            sql += " ORDER BY rowid"; // store order: the order rows were added in
        if (Status status = m_db.prepare(sql, st); !status)
            return status;
        bindQuery(query, st, 1);
        return {};
    }

    // Example with three rows: position -1 sets BOF and stays -1; position 3 sets EOF and stays 3,
    // so movePrev from there reaches 2. With no rows both flags are set.
    Status moveTo(long position) {
        long count = static_cast<long>(m_rowids.size());
        m_bof = position < 0 || count == 0;
        m_eof = position >= count || count == 0;
        m_position = std::clamp(position, -1L, count);
        // Off either end nothing is read, so m_rec keeps the values of the last row read.
        if (m_bof || m_eof)
            return {};
        return loadCurrent();
    }

    // No rowid column here, so reading starts at column 0.
    Status loadCurrent() {
        Status prepared;
        Statement* stp = statement(m_selectRowid,
                                   "SELECT " + tableDef().columnList() + " FROM " + quoted(Derived::kTable) +
                                       " WHERE rowid = ?",
                                   prepared);
        if (!stp)
            return prepared;
        Statement& st = *stp;
        st.reset();
        st.bind(1, m_rowids[m_position]);
        Status status;
        // A row gone since the snapshot reads nothing and leaves m_rec unchanged.
        if (st.step(status, "Move")) {
            ReadFields read{st, 0};
            Derived::exchange(read, m_rec);
        }
        st.reset();
        return status;
    }

    // Used after insert so the cursor stands on the row just added.
    void positionOnNewRow(int64_t rowid) {
        m_rowids.push_back(rowid);
        m_position = static_cast<long>(m_rowids.size()) - 1;
        m_bof = m_eof = false;
    }

    // The query requery repeats; open sets it to primary key order without filter.
    ListQuery m_query;
    // Snapshot of the cursor's rows in query order; positions index into it.
    std::vector<int64_t> m_rowids;
    // Index into m_rowids; -1 before the first row and equal to the row count past the last.
    long m_position = -1;
    bool m_bof = true;
    bool m_eof = true;
    // Rowid of the last row findBy found, which seek looks up among the cursor's rows.
    int64_t m_foundRowid = 0;
    std::unique_ptr<Statement> m_insert, m_update, m_delete, m_seekPrimary, m_seekSecondary, m_selectRowid,
        m_updateCurrent, m_deleteCurrent;
};

} // namespace tessarin::store
