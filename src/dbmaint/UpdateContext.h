#pragma once

#include "core/messenger/Messenger.h"
#include "store/CDb.h"
#include "store/ListQuery.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace tessarin {

// What the steps of one schema update share: the database, where messages go, and what an
// earlier step leaves for a later one.
class UpdateContext {
public:
    using Value = store::ListQuery::Value;

    explicit UpdateContext(CDb& db) : m_db(db) {}

    CDb& db() { return m_db; }
    store::Database& store() { return m_db.database(); }
    Messenger& messenger() { return m_db.messenger(); }

    // Runs one statement; values enter only as bound parameters. A failure is shown the
    // standard way and gives false.
    bool run(std::string_view sql, std::initializer_list<Value> values = {});
    // The same for a step that reports its failures in its own words.
    store::Status tryRun(std::string_view sql, std::initializer_list<Value> values = {});
    // Calls `row` for every result row of a query.
    bool forEachRow(std::string_view sql, std::initializer_list<Value> values,
                    const std::function<void(const store::Statement&)>& row);
    // Whether the query gives at least one row.
    bool exists(std::string_view sql, std::initializer_list<Value> values, bool& found);
    // Shows a store failure the standard way; false.
    bool fail(const store::Status& status) { return m_db.fail(status); }

    // The identifier for a row added to the table of `Table`: one more than the highest in use,
    // or `lowest` when that is more (or the table is empty).
    template <class Table> bool nextId(int64_t lowest, int64_t& id) {
        Table table(store());
        int64_t highest = 0;
        bool empty = true;
        if (store::Status status = table.maxKey(highest, empty); !status)
            return fail(status);
        id = empty || highest + 1 < lowest ? lowest : highest + 1;
        return true;
    }
    // Adds a row as it is, key included.
    template <class Table, class Rec> bool insert(const Rec& record) {
        Table table(store());
        store::Status status = table.insert(record);
        return status ? true : fail(status);
    }

    // Set by the schema step that adds Aufmassblatt.LastKalDate, for the data step that fills it.
    bool lastKalDateNew = false;

private:
    store::Status prepare(std::string_view sql, std::initializer_list<Value> values,
                          store::Statement& statement);

    CDb& m_db;
};

} // namespace tessarin
