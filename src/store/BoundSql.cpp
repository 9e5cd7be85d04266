/*
 * Prepares one SQL statement, binds the given values to its numbered parameters in list order, and
 * then either runs it for its effect or reads one number from its first row; every store failure
 * goes to CDb::fail.
 */
#include "store/BoundSql.h"

namespace tessarin {

using store::Statement;
using store::Status;

bool BoundSql::run(const char* sql, std::initializer_list<Parameter> values, const char* source) {
    Statement statement;
    if (!prepare(sql, values, statement))
        return false;
    if (Status status = statement.run(source); !status)
        return m_db.fail(status);
    return true;
}

bool BoundSql::query(const char* sql, std::initializer_list<Parameter> values,
                     std::optional<double>& result) {
    Statement statement;
    if (!prepare(sql, values, statement))
        return false;
    Status status;
    // Cleared first, so no row or a NULL first column leaves it empty.
    result.reset();
    if (statement.step(status, "Requery") && !statement.isNull(0))
        result = statement.columnDouble(0);
    return status ? true : m_db.fail(status);
}

bool BoundSql::prepare(const char* sql, std::initializer_list<Parameter> values, Statement& statement) {
    if (Status status = m_db.database().prepare(sql, statement); !status)
        return m_db.fail(status);
    // Parameters count from 1, so the first value fills ?1.
    int index = 1;
    for (const Parameter& value : values)
        std::visit([&](auto v) { statement.bind(index++, v); }, value);
    return true;
}

} // namespace tessarin
