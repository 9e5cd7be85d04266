#pragma once

#include "store/ListQuery.h"
#include "store/Sqlite.h"
#include "store/TableDef.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarin::test {

// A database file as an older program version left it, for the schema update to work on: the
// tables of the current schema without every field that the updates from `version` on add
// (and without Messmethode and Ort up to 14), Rautiefe, Schicht4 and Schicht5 still Integer
// where the updates change them later, the relationships of the mix-type references on
// Bauleistung up to 30, and one Version row ("1.0" for 10). No password.
class OldDatabase {
public:
    OldDatabase(const std::string& path, int version);

    store::Database& db() { return m_db; }

    // Stores a record of the current shape with only the fields its table has at this version.
    template <class Table, class Rec> void add(Rec record);

    // Closes the file so that the update can open it.
    void close() { m_db.close(); }

private:
    bool hasField(std::string_view table, std::string_view field) const;
    using Values = std::vector<std::pair<std::string_view, store::ListQuery::Value>>;
    void insert(std::string_view table, const Values& values);

    store::Database m_db;
    std::vector<store::TableDef> m_tables;
};

// Every field of a record with its value, in binding order.
struct CollectValues {
    std::vector<std::pair<std::string_view, store::ListQuery::Value>> values;

    void operator()(std::string_view name, std::string& value, store::FieldOptions = {}) {
        values.push_back({name, value});
    }
    void operator()(std::string_view name, float& value, store::FieldOptions = {}) {
        values.push_back({name, static_cast<double>(value)});
    }
    void operator()(std::string_view name, double& value, store::FieldOptions = {}) {
        values.push_back({name, value});
    }
    void operator()(std::string_view name, store::DateValue value, store::FieldOptions = {}) {
        values.push_back({name, value.seconds});
    }
    template <class T> void operator()(std::string_view name, T& value, store::FieldOptions = {}) {
        values.push_back({name, static_cast<int64_t>(value)});
    }
};

template <class Table, class Rec> void OldDatabase::add(Rec record) {
    CollectValues collect;
    Table::exchange(collect, record);
    insert(Table::kTable, collect.values);
}

} // namespace tessarin::test
