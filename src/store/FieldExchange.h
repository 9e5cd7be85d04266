/*
 * Defines the stored field types and four visitors that a record class's exchange function is run
 * with, each called with a field name, the record's member and optional field options.
 * DescribeFields turns the calls into a list of name, stored type and options; BindFields binds
 * each value to the next statement parameter; ReadFields fills each member from the next result
 * column; BindNamedFields binds only chosen fields, at their place in a name list. All four walk
 * the same exchange call, so the schema's field order, the parameter numbers and the column
 * numbers line up, and reordering exchange moves all of them together.
 */
#pragma once

#include "store/Sqlite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin::store {

// Stored types of the record store.
enum class FieldType { Long, Integer, Byte, Single, Double, Boolean, Date, Text };

// Text fields without a given length hold up to 255 characters.
inline constexpr int kDefaultTextLength = 255;

// Per-field options a record class may pass; a field given none keeps the default text length and
// has no default value.
struct FieldOptions {
    int length = kDefaultTextLength;
    std::optional<int64_t> defaultValue;
};

struct FieldDef {
    std::string_view name;
    FieldType type;
    FieldOptions options;
};

// A true date value (Version.Datum), held as seconds since 1970.
struct DateValue {
    // A reference, so a DateValue wrapped around a record's member lets ReadFields write the
    // seconds back into the record even though the visitors take the wrapper by value.
    int64_t& seconds;
};

// Maps a member type to its stored type. Only the types listed below have a definition, so a
// member of any other type, such as a plain int64_t, fails to build when DescribeFields reaches
// it; dates go through DateValue instead.
template <class T> constexpr FieldType fieldTypeOf();
template <> constexpr FieldType fieldTypeOf<int32_t>() {
    return FieldType::Long;
}
template <> constexpr FieldType fieldTypeOf<int16_t>() {
    return FieldType::Integer;
}
template <> constexpr FieldType fieldTypeOf<uint8_t>() {
    return FieldType::Byte;
}
template <> constexpr FieldType fieldTypeOf<float>() {
    return FieldType::Single;
}
template <> constexpr FieldType fieldTypeOf<double>() {
    return FieldType::Double;
}
template <> constexpr FieldType fieldTypeOf<bool>() {
    return FieldType::Boolean;
}
template <> constexpr FieldType fieldTypeOf<std::string>() {
    return FieldType::Text;
}

// Each record class lists its fields once, in binding order, through a function
// `exchange(fx, record)`; these visitors turn that list into a schema, statement parameters
// or a record read from a result row.

struct DescribeFields {
    std::vector<FieldDef> fields;

    // Plain members take this overload; a DateValue picks the non-template overload below, which
    // records the type Date.
    template <class T> void operator()(std::string_view name, T&, FieldOptions options = {}) {
        fields.push_back({name, fieldTypeOf<T>(), options});
    }
    void operator()(std::string_view name, DateValue, FieldOptions options = {}) {
        fields.push_back({name, FieldType::Date, options});
    }
};

struct BindFields {
    Statement& statement;
    // Next parameter number, starting at 1 as SQLite counts parameters; after exchange it stands
    // one past the last field, which callers use to bind key or rowid parameters behind the
    // fields.
    int index = 1;

    void operator()(std::string_view, const std::string& value, FieldOptions = {}) {
        statement.bind(index++, std::string_view(value));
    }
    // Widened to double, the only floating type the statement binds.
    void operator()(std::string_view, float value, FieldOptions = {}) {
        statement.bind(index++, static_cast<double>(value));
    }
    void operator()(std::string_view, double value, FieldOptions = {}) { statement.bind(index++, value); }
    void operator()(std::string_view, DateValue value, FieldOptions = {}) {
        statement.bind(index++, value.seconds);
    }
    // Integers and bool are bound as 64-bit integers, so a bool binds as 0 or 1.
    template <class T> void operator()(std::string_view, T value, FieldOptions = {}) {
        statement.bind(index++, static_cast<int64_t>(value));
    }
};

struct ReadFields {
    const Statement& statement;
    // Columns count from 0; callers start at 1 when column 0 holds the rowid.
    int column = 0;

    void operator()(std::string_view, std::string& value, FieldOptions = {}) {
        value = statement.columnText(column++);
    }
    void operator()(std::string_view, float& value, FieldOptions = {}) {
        value = static_cast<float>(statement.columnDouble(column++));
    }
    void operator()(std::string_view, double& value, FieldOptions = {}) {
        value = statement.columnDouble(column++);
    }
    void operator()(std::string_view, bool& value, FieldOptions = {}) {
        // Any nonzero stored integer reads as true.
        value = statement.columnInt(column++) != 0;
    }
    void operator()(std::string_view, DateValue value, FieldOptions = {}) {
        value.seconds = statement.columnInt(column++);
    }
    template <class T> void operator()(std::string_view, T& value, FieldOptions = {}) {
        // Narrowed with a plain cast, so a stored value outside T's range is cut to T without a
        // check.
        value = static_cast<T>(statement.columnInt(column++));
    }
};

// Binds only the named fields, each at its position in `names` (for key seeks).
struct BindNamedFields {
    Statement& statement;
    const std::vector<std::string_view>& names;
    int firstIndex = 1;

    // A field whose name is not in `names` binds nothing. Example: names {"B", "A"} with
    // firstIndex 4 bind B at 4 and A at 5, whatever order exchange lists them in; a name listed
    // twice binds at both places.
    template <class T> void operator()(std::string_view name, const T& value, FieldOptions options = {}) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                // A fresh BindFields at the wanted index reuses its per-type conversions for this
                // one value.
                BindFields bind{statement, firstIndex + static_cast<int>(i)};
                bind(name, value, options);
            }
    }
    void operator()(std::string_view name, DateValue value, FieldOptions options = {}) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) {
                BindFields bind{statement, firstIndex + static_cast<int>(i)};
                bind(name, value, options);
            }
    }
};

} // namespace tessarin::store
