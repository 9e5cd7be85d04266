#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tessarin::store {

// SQLite result codes that callers above the store act on.
inline constexpr int kStoreBusy = 5;
inline constexpr int kStoreIoError = 10;
inline constexpr int kStoreCantOpen = 14;
inline constexpr int kStoreNotADatabase = 26;

// A failure of the record store: SQLite's extended result code, where it happened and
// SQLite's own message.
struct StoreError {
    int code = -1;
    std::string source;
    std::string message;

    // The standard report of a store failure as the user sees it.
    std::string text() const;
    // The report of a step that names what it was doing: "PREFIX: Error DAO <hex code>: ...".
    std::string textAfter(std::string_view prefix) const;
};

// Outcome of a store operation: ok, or the error that stopped it.
class Status {
public:
    Status() = default;
    Status(StoreError error) : m_failed(true), m_error(std::move(error)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const StoreError& error() const { return m_error; }

private:
    bool m_failed = false;
    StoreError m_error;
};

} // namespace tessarin::store
