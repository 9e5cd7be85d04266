#pragma once

#include "store/StoreError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tessarin::store {

class Statement;

// One open database file. The password is applied before anything else is read, so a wrong
// password or a file that is not a database fails at open; an empty password means a plain
// SQLite file. Exclusive opens take the write lock at once and hold it until close, so no
// other process can work on the same file meanwhile.
class Database {
public:
    struct Options {
        bool exclusive = true;
        bool create = false;
    };

    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Status open(const std::string& path, const std::string& password, Options options);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const std::string& path() const { return m_path; }

    // Runs SQL text that carries no values (schema statements and fixed commands).
    Status execute(std::string_view sql, std::string_view source = "Execute");
    Status prepare(std::string_view sql, Statement& statement) const;

    // Writes the database file as it stands on disk to `path` and forces it to disk, without a
    // second descriptor on the open file: closing one would drop the locks this connection
    // holds. A file at `path` with no other name is written over in place; a failed copy
    // removes `path`. Refused while a transaction is open.
    Status writeCopyTo(const std::string& path);

    int64_t lastInsertRowid() const;
    int changes() const;
    StoreError lastError(std::string_view source) const;
    sqlite3* handle() const { return m_db; }

private:
    friend class Transaction;
    // Reads the schema's size: the first read of a file, which fails when the key or the page
    // size does not fit.
    Status probeSchema();

    sqlite3* m_db = nullptr;
    std::string m_path;
    int m_transactionDepth = 0;
};

// A prepared statement; values only ever enter through the bind calls.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isPrepared() const { return m_stmt != nullptr; }

    // Parameters are numbered from 1.
    void bindNull(int index);
    void bind(int index, int64_t value);
    void bind(int index, double value);
    void bind(int index, std::string_view value);
    void reset();

    // Steps once: true with a row, false when done; a failure goes to `status`.
    bool step(Status& status, std::string_view source);
    // Runs to completion (for statements without result rows).
    Status run(std::string_view source);

    bool isNull(int column) const;
    int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    friend class Database;
    sqlite3_stmt* m_stmt = nullptr;
    sqlite3* m_db = nullptr;
};

// A scoped transaction that nests: the outermost level is a real transaction, inner levels
// are savepoints. Anything not committed is rolled back when the scope ends.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    const Status& status() const { return m_status; }
    Status commit();

private:
    Database& m_db;
    Status m_status;
    bool m_active = false;
};

} // namespace tessarin::store
