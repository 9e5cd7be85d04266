/*
 * Runs the update's SQL through the store. prepare binds the values by position, tryRun runs one
 * statement and returns its status, and run and forEachRow turn a failed status into the standard
 * failure message and false. exists is forEachRow with a callback that only records that a row
 * came.
 */
#include "dbmaint/UpdateContext.h"

#include <type_traits>
#include <variant>

namespace tessarin {

store::Status UpdateContext::prepare(std::string_view sql, std::initializer_list<Value> values,
                                     store::Statement& statement) {
    if (store::Status status = store().prepare(sql, statement); !status)
        return status;
    // Parameters are numbered from 1 in list order. A string alternative is bound as a string_view
    // of the list's own string, and every other alternative goes to the matching bind overload.
    int index = 1;
    for (const Value& value : values)
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    statement.bind(index++, std::string_view(v));
                else
                    statement.bind(index++, v);
            },
            value);
    return {};
}

store::Status UpdateContext::tryRun(std::string_view sql, std::initializer_list<Value> values) {
    store::Statement statement;
    if (store::Status status = prepare(sql, values, statement); !status)
        return status;
    return statement.run("Execute");
}

bool UpdateContext::run(std::string_view sql, std::initializer_list<Value> values) {
    store::Status status = tryRun(sql, values);
    return status ? true : fail(status);
}

bool UpdateContext::forEachRow(std::string_view sql, std::initializer_list<Value> values,
                               const std::function<void(const store::Statement&)>& row) {
    store::Statement statement;
    store::Status status = prepare(sql, values, statement);
    // The loop ends when step returns false; the status checked after it then covers a prepare
    // failure as well as anything step reported through it.
    while (status && statement.step(status, "MoveNext"))
        row(statement);
    return status ? true : fail(status);
}

bool UpdateContext::exists(std::string_view sql, std::initializer_list<Value> values, bool& found) {
    // found is cleared first, so a failed query leaves it false as well as returning false.
    found = false;
    return forEachRow(sql, values, [&](const store::Statement&) { found = true; });
}

} // namespace tessarin
