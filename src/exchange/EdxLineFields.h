#pragma once

#include "exchange/EdxFields.h"
#include "exchange/EdxLayout.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace tessarin::edx {

// Each record line is described once, by a table class with the line's section, its `Record`
// and `exchange(fx, record)`, which names every field with its index, its form and the member it
// carries. The writing visitor below turns that into a line, the reading one fills a record from
// a line; `record` is const for the first and not for the second. What reading needs beyond
// the fields (values set from the line as a whole) is the table's `completeRead`.
//
// Forms of the visitors:
//   text(i, member)                     escaped text
//   integer(i, member)                  whole number
//   integerOr(i, member, fallback)      whole number; read as `fallback` when it is not above 0
//   flag(i, member)                     "1" or "0"; any non-zero number reads as true
//   dec(i, member, places)              decimal with `places` places
//   decUnlessZero(i, member, places, present)
//                                       the same, but empty for 0 and when `present` is false
//   named(i, id, names)                 an identifier carried as its entry's name in `names`
//                                       (anything with `name(id)` and `idOfName(text)`)
//   fixedFlag(i, value), fixedDec(i, value, places)
//                                       a value of the program written for other readers, not read

// The record itself, or a const view of it for writing.
template <class Given, class Record>
concept RecordView = std::same_as<std::remove_const_t<Given>, Record>;

class WriteLineFields {
public:
    explicit WriteLineFields(LineWriter& line) : m_line(line) {}

    void text(size_t index, std::string_view value) { m_line.text(index, value); }
    void integer(size_t index, int64_t value) { m_line.integer(index, value); }
    void integerOr(size_t index, int64_t value, int64_t) { m_line.integer(index, value); }
    void flag(size_t index, bool value) { m_line.flag(index, value); }
    void dec(size_t index, double value, int decimals) { m_line.dec(index, value, decimals); }
    void decUnlessZero(size_t index, double value, int decimals, bool present = true) {
        m_line.decUnlessZero(index, value, decimals, present);
    }
    template <class Names> void named(size_t index, int16_t id, const Names& names) {
        m_line.text(index, names.name(id));
    }
    void fixedFlag(size_t index, bool value) { m_line.flag(index, value); }
    void fixedDec(size_t index, double value, int decimals) { m_line.dec(index, value, decimals); }

private:
    LineWriter& m_line;
};

class ReadLineFields {
public:
    explicit ReadLineFields(const FieldReader& fields) : m_fields(fields) {}

    void text(size_t index, std::string& value) const { value = m_fields.text(index); }
    template <std::integral T> void integer(size_t index, T& value) const {
        value = static_cast<T>(m_fields.integer(index));
    }
    template <std::integral T>
    void integerOr(size_t index, T& value, std::type_identity_t<T> fallback) const {
        const int32_t read = m_fields.integer(index);
        value = read > 0 ? static_cast<T>(read) : fallback;
    }
    void flag(size_t index, bool& value) const { value = m_fields.flag(index); }
    void dec(size_t index, float& value, int) const { value = m_fields.dec(index); }
    void decUnlessZero(size_t index, float& value, int, bool = true) const { value = m_fields.dec(index); }
    template <class Names> void named(size_t index, int16_t& id, const Names& names) const {
        id = names.idOfName(m_fields.text(index));
    }
    void fixedFlag(size_t, bool) const {}
    void fixedDec(size_t, double, int) const {}

private:
    const FieldReader& m_fields;
};

// A whole-number field whose value its record cannot hold: a 16-bit field given 70000 would
// wrap to 4464 and a 32-bit one would stop at its limit, so the line is refused instead.
struct FieldMisfit {
    size_t field = 0;  // counted from 1, as people count the fields of a line
    std::string value; // as the file writes it
    int64_t min = 0;   // what the field holds
    int64_t max = 0;
};

// Every whole-number field of a line against the type its record stores it in.
class CheckLineFields {
public:
    explicit CheckLineFields(const FieldReader& fields) : m_fields(fields) {}

    template <class T> void text(size_t, T&) const {}
    template <std::integral T> void integer(size_t index, T&) { check<T>(index, false); }
    template <std::integral T> void integerOr(size_t index, T&, std::type_identity_t<T>) {
        check<T>(index, true);
    }
    template <class... A> void flag(size_t, A&&...) const {}
    template <class... A> void dec(size_t, A&&...) const {}
    template <class... A> void decUnlessZero(size_t, A&&...) const {}
    template <class... A> void named(size_t, A&&...) const {}
    template <class... A> void fixedFlag(size_t, A&&...) const {}
    template <class... A> void fixedDec(size_t, A&&...) const {}

    const std::optional<FieldMisfit>& misfit() const { return m_misfit; }

private:
    template <std::integral T> void check(size_t index, bool fallbackBelow1) {
        if (m_misfit)
            return;
        const int64_t value = readWideInt(m_fields.raw(index));
        constexpr int64_t min = std::numeric_limits<T>::min();
        constexpr int64_t max = std::numeric_limits<T>::max();
        // A field with a fallback reads anything not above 0 as the fallback.
        if ((value < min && !fallbackBelow1) || value > max)
            m_misfit = FieldMisfit{index + 1, std::string(m_fields.raw(index)), min, max};
    }

    const FieldReader& m_fields;
    std::optional<FieldMisfit> m_misfit;
};

template <class Table> std::optional<FieldMisfit> misfitIn(const FieldReader& fields) {
    typename Table::Record record;
    CheckLineFields check(fields);
    Table::exchange(check, record);
    return check.misfit();
}

template <class Table> std::string writeLine(const typename Table::Record& record) {
    LineWriter line(Table::kSection.fields);
    WriteLineFields fields(line);
    Table::exchange(fields, record);
    return line.str();
}

template <class Table> typename Table::Record readLine(const FieldReader& fields) {
    typename Table::Record record;
    ReadLineFields reader(fields);
    Table::exchange(reader, record);
    return record;
}

} // namespace tessarin::edx
