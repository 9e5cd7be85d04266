#include "store/Sqlite.h"

#include "store/FileCopy.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessarin::store {

namespace {

// SQLCipher encrypts a file's header with its pages, so the page size cannot be read from the
// file and has to be given. New files get 4 KiB pages: reading a work item then takes a quarter
// of the reads and decryptions that 1 KiB pages need. Files written before with 1 KiB pages
// still open. A wrong page size fails the authentication code of the first page, so trying one
// size and then the other never reads a file wrongly. The file's size tells which to try first:
// a size that is no multiple of 4 KiB is a 1 KiB file, or a damaged one whose first page still
// says what is wrong with it.
constexpr const char* kPageSize4KiB = "PRAGMA cipher_page_size = 4096";
constexpr const char* kPageSize1KiB = "PRAGMA cipher_page_size = 1024";

std::vector<const char*> cipherPageSizes(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size == 0)
        return {kPageSize4KiB};
    if (!error && size % 4096 != 0)
        return {kPageSize1KiB, kPageSize4KiB};
    return {kPageSize4KiB, kPageSize1KiB};
}

} // namespace

Database::~Database() {
    close();
}

Database::Database(Database&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path)),
      m_transactionDepth(std::exchange(other.m_transactionDepth, 0)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_transactionDepth = std::exchange(other.m_transactionDepth, 0);
    }
    return *this;
}

StoreError Database::lastError(std::string_view source) const {
    if (!m_db)
        return {SQLITE_MISUSE, std::string(source), "Datenbank ist nicht geöffnet"};
    return {sqlite3_extended_errcode(m_db), std::string(source), sqlite3_errmsg(m_db)};
}

Status Database::open(const std::string& path, const std::string& password, Options options) {
    close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (options.create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    m_db = db;
    m_path = path;
    if (rc != SQLITE_OK) {
        StoreError error = db ? lastError("Open") : StoreError{rc, "Open", sqlite3_errstr(rc)};
        error.code = rc == SQLITE_CANTOPEN ? SQLITE_CANTOPEN : error.code;
        close();
        return error;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 0);

    // Whatever step of opening fails, the user sees it as a failure to open.
    auto fail = [&](StoreError error) -> Status {
        close();
        error.source = "Open";
        return error;
    };

    if (!password.empty()) {
        if (sqlite3_key(m_db, password.data(), static_cast<int>(password.size())) != SQLITE_OK)
            return fail(lastError("Open"));
        // With plain SQLite loaded instead of SQLCipher the key is ignored and the data would
        // be written in clear; refuse to work on a keyed database in that case.
        Statement cipher;
        Status status = prepare("PRAGMA cipher_version", cipher);
        if (!status)
            return fail(status.error());
        bool hasCipher = cipher.step(status, "Open") && !cipher.columnText(0).empty();
        if (!hasCipher)
            return fail({SQLITE_MISUSE, "Open", "Die Verschlüsselung der Datenbank ist nicht verfügbar"});
    }

    // Reading the schema proves the password and that the file is a database at all. An
    // encrypted file is tried with each page size it may have; the first that reads it is its own.
    const std::vector<const char*> pageSizes =
        password.empty() ? std::vector<const char*>{nullptr} : cipherPageSizes(path);
    Status status;
    for (std::size_t i = 0; i < pageSizes.size(); ++i) {
        if (pageSizes[i])
            if (Status s = execute(pageSizes[i], "Open"); !s)
                return fail(s.error());
        status = probeSchema();
        const bool otherSizeLeft = i + 1 < pageSizes.size();
        if (status || !otherSizeLeft || (status.error().code & 0xff) != SQLITE_NOTADB)
            break;
    }
    if (!status)
        return fail(status.error());

    if (options.exclusive) {
        if (Status s = execute("PRAGMA locking_mode=EXCLUSIVE", "Open"); !s)
            return fail(s.error());
        // Take the write lock now; in exclusive locking mode it is kept until close.
        if (Status s = execute("BEGIN EXCLUSIVE", "Open"); !s)
            return fail(s.error());
        if (Status s = execute("COMMIT", "Open"); !s)
            return fail(s.error());
    }
    return {};
}

Status Database::probeSchema() {
    Statement probe;
    Status status = prepare("SELECT count(*) FROM sqlite_master", probe);
    if (status)
        probe.step(status, "Open");
    return status;
}

void Database::close() {
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_transactionDepth = 0;
}

Status Database::execute(std::string_view sql, std::string_view source) {
    Statement statement;
    if (Status status = prepare(sql, statement); !status)
        return status;
    return statement.run(source);
}

Status Database::prepare(std::string_view sql, Statement& statement) const {
    statement = Statement();
    if (!m_db)
        return lastError("Prepare");
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
        return lastError("Prepare");
    statement.m_stmt = stmt;
    statement.m_db = m_db;
    return {};
}

Status Database::writeCopyTo(const std::string& path) {
    if (!m_db)
        return lastError("Copy");
    if (!sqlite3_get_autocommit(m_db))
        return StoreError{SQLITE_MISUSE, "Copy", "Eine Transaktion ist noch offen"};
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return StoreError{SQLITE_MISUSE, "Copy", "Die Datenbankdatei ist nicht erreichbar"};
    sqlite3_int64 size = 0;
    if (int rc = file->pMethods->xFileSize(file, &size); rc != SQLITE_OK)
        return StoreError{rc, "Copy", sqlite3_errstr(rc)};

    const int out = openCopyTarget(path);
    if (out < 0)
        return StoreError{SQLITE_CANTOPEN, "Copy", std::strerror(errno)};
    auto fail = [&](StoreError error) -> Status {
        ::close(out);
        ::unlink(path.c_str());
        return error;
    };
    // The copy runs in the kernel on the descriptor SQLite holds, as cp does.
    const char* name = sqlite3_db_filename(m_db, "main");
    const int held = name ? heldDescriptorOn(name) : -1;
    const ChunkReader read = [file](char* buffer, int length, int64_t offset, int& rc) {
        rc = file->pMethods->xRead(file, buffer, length, offset);
        return rc == SQLITE_OK;
    };
    if (CopyFailure failure; !copyToFile(held, read, size, out, failure))
        return fail({failure.rc, "Copy", failure.text});
    if (::close(out) != 0) {
        ::unlink(path.c_str());
        return StoreError{SQLITE_IOERR, "Copy", std::strerror(errno)};
    }
    return {};
}

int64_t Database::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Database::changes() const {
    return sqlite3_changes(m_db);
}

Statement::~Statement() {
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_db(std::exchange(other.m_db, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

void Statement::bindNull(int index) {
    sqlite3_bind_null(m_stmt, index);
}
void Statement::bind(int index, int64_t value) {
    sqlite3_bind_int64(m_stmt, index, value);
}
void Statement::bind(int index, double value) {
    sqlite3_bind_double(m_stmt, index, value);
}
void Statement::bind(int index, std::string_view value) {
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::step(Status& status, std::string_view source) {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        status = StoreError{sqlite3_extended_errcode(m_db), std::string(source), sqlite3_errmsg(m_db)};
    return false;
}

Status Statement::run(std::string_view source) {
    Status status;
    while (step(status, source)) {
    }
    sqlite3_reset(m_stmt);
    return status;
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}
int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}
double Statement::columnDouble(int column) const {
    return sqlite3_column_double(m_stmt, column);
}
std::string Statement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)))
                : std::string();
}

Transaction::Transaction(Database& db) : m_db(db) {
    m_status = m_db.execute(m_db.m_transactionDepth == 0 ? "BEGIN" : "SAVEPOINT nested", "Transaction");
    if (m_status) {
        m_active = true;
        ++m_db.m_transactionDepth;
    }
}

Transaction::~Transaction() {
    if (!m_active || !m_db.isOpen())
        return;
    --m_db.m_transactionDepth;
    if (m_db.m_transactionDepth == 0) {
        m_db.execute("ROLLBACK", "Transaction");
    } else {
        m_db.execute("ROLLBACK TO nested", "Transaction");
        m_db.execute("RELEASE nested", "Transaction");
    }
}

Status Transaction::commit() {
    if (!m_active)
        return m_status.ok() ? Status(StoreError{SQLITE_MISUSE, "Commit", "Keine offene Transaktion"})
                             : m_status;
    Status status = m_db.execute(m_db.m_transactionDepth == 1 ? "COMMIT" : "RELEASE nested", "Commit");
    if (status) {
        m_active = false;
        --m_db.m_transactionDepth;
    }
    return status;
}

} // namespace tessarin::store
