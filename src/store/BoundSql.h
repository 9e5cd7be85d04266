#pragma once

#include "store/CDb.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <variant>

namespace tessarin {

// Runs one SQL statement of the program's own text with its values bound as parameters; a
// failure is reported through CDb the standard way. Operations that change many rows at once
// (renumbering, deleting a sheet's rows) use it inside their transaction.
class BoundSql {
public:
    using Parameter = std::variant<int64_t, double>;

    explicit BoundSql(CDb& db) : m_db(db) {}

    // `source` names the operation in the store's message ("Update", "Delete").
    bool run(const char* sql, std::initializer_list<Parameter> values, const char* source);
    // The first column of the first row; nothing when there is no row or it is NULL.
    bool query(const char* sql, std::initializer_list<Parameter> values, std::optional<double>& result);

private:
    bool prepare(const char* sql, std::initializer_list<Parameter> values, store::Statement& statement);

    CDb& m_db;
};

} // namespace tessarin
