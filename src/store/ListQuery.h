#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tessarin::store {

// A list cursor's filter and sort as data: field names come from the program's own table
// definitions and are checked against them, values are bound as parameters.
struct ListQuery {
    using Value = std::variant<int64_t, double, std::string>;
    enum class Compare { Equal, AtLeast, AtMost };

    struct Condition {
        std::string_view field;
        Value value;
        Compare compare = Compare::Equal;
    };
    struct SortKey {
        std::string_view field;
        bool descending = false;
    };

    std::vector<Condition> filter; // all must hold ("Bauleistung_ID = %d", "LfdNr >= %g")
    std::vector<SortKey> sort;     // "LfdNr", "LfdNr DESC", "eigene_Def DESC, Vorschrift, Fassung"

    static ListQuery where(std::string_view field, int64_t value) { return ListQuery{{{field, value}}, {}}; }
    ListQuery& andWhere(std::string_view field, Value value, Compare compare = Compare::Equal) {
        filter.push_back({field, std::move(value), compare});
        return *this;
    }
    ListQuery& orderBy(std::string_view field, bool descending = false) {
        sort.push_back({field, descending});
        return *this;
    }
};

} // namespace tessarin::store
