/*
 * Copies an existing database into a fresh file under a new password and proves the copy before
 * anyone relies on it. reencryptFile clears the target and calls writeReencrypted. That function
 * opens the source non-exclusively, reads its page size if it is keyed, and refuses files with a
 * version stamp. It attaches the target, lets SQLCipher export into it, and closes the source. It
 * then reopens the target with the new password, checks its schema and page size, and forces it to
 * disk. Any failure leaves no file at the target. opensWithPassword is a separate probe that opens
 * a file and reports whether the password fits.
 */
#include "store/Reencrypt.h"

#include "store/SchemaCheck.h"
#include "store/Sqlite.h"

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace tessarin::store {
namespace {

// All failures raised in this file share one store code and the source "Reencrypt"; only the
// message differs.
StoreError failure(std::string message) {
    return {kStoreIoError, "Reencrypt", std::move(message)};
}

// Yields the first column of the first row. Gives nullopt if the statement fails to prepare,
// returns no row, fails to step, or holds NULL there, so callers pick a default with value_or.
std::optional<int64_t> readInteger(Database& db, const char* sql) {
    Statement statement;
    Status status = db.prepare(sql, statement);
    if (!status || !statement.step(status, "Reencrypt") || statement.isNull(0))
        return std::nullopt;
    return statement.columnInt(0);
}

// Also removes the journal SQLite keeps beside the file. Failures of remove are ignored, so a path
// that does not exist is fine.
void removeWithJournal(const std::string& path) {
    std::remove(path.c_str());
    std::remove((path + "-journal").c_str());
}

// Reports success only when both fsync and close succeed; close is still attempted after a failed
// fsync, so the descriptor never leaks.
bool syncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

Status exportInto(Database& db, const std::string& target, const std::string& targetPassword,
                  int64_t pageSize) {
    Statement attach;
    // The target path and key go in as bound parameters, not as SQL text.
    if (Status status = db.prepare("ATTACH DATABASE ?1 AS neu KEY ?2", attach); !status)
        return status;
    attach.bind(1, std::string_view(target));
    attach.bind(2, std::string_view(targetPassword));
    if (Status status = attach.run("Reencrypt"); !status)
        return status;
    Status status;
    // With an empty target password no page size is set and the export writes a plain file. Any
    // size other than 1024 becomes 4096: a source read as 2048 gets 4096, and the check below then
    // fails on 4096 != 2048.
    if (!targetPassword.empty())
        status = db.execute(pageSize == 1024 ? "PRAGMA neu.cipher_page_size = 1024"
                                             : "PRAGMA neu.cipher_page_size = 4096",
                            "Reencrypt");
    if (status)
        status = db.execute("SELECT sqlcipher_export('neu')", "Reencrypt");
    // Detached whatever happened, so the connection lets go of the new file before it is checked
    // or removed.
    Status detached = db.execute("DETACH DATABASE neu", "Reencrypt");
    // An export failure wins over a detach failure; after a good export the detach result decides.
    return status ? detached : status;
}

Status writeReencrypted(const std::string& source, const std::string& sourcePassword,
                        const std::string& target, const std::string& targetPassword) {
    // A plain source keeps this value, since its page size is only read when it has a password.
    int64_t pageSize = 4096;
    {
        std::error_code error;
        if (!std::filesystem::exists(source, error))
            return StoreError{kStoreCantOpen, "Open", "Die Datei fehlt"};
        // ATTACH makes the file it names, which needs a connection that may create files.
        Database db;
        if (Status status = db.open(source, sourcePassword, {.exclusive = false, .create = true}); !status)
            return status;
        if (!sourcePassword.empty())
            pageSize = readInteger(db, "PRAGMA cipher_page_size").value_or(4096);
        // The export leaves the version stamp behind. The program never sets one, so a file that
        // carries one comes from elsewhere and is not rewritten without it.
        if (readInteger(db, "PRAGMA user_version").value_or(0) != 0 ||
            readInteger(db, "PRAGMA application_id").value_or(0) != 0)
            return failure("Die Datenbank trägt eine fremde Versionskennung");
        if (Status status = exportInto(db, target, targetPassword, pageSize); !status)
            return status;
    }
    // Opening without create fails on a missing target, and the open's own probe proves the new
    // password.
    Database check;
    if (Status status = check.open(target, targetPassword, {.exclusive = false, .create = false}); !status)
        return status;
    if (Status status = verifySchema(check); !status)
        return status;
    // An unreadable page size gives 0, which never equals the expected size.
    if (!targetPassword.empty() && readInteger(check, "PRAGMA cipher_page_size").value_or(0) != pageSize)
        return failure("Die neue Datei hat eine andere Seitengröße");
    check.close();
    if (!syncFile(target))
        return failure("Die neue Datei konnte nicht auf die Platte geschrieben werden");
    return {};
}

} // namespace

Status reencryptFile(const std::string& source, const std::string& sourcePassword, const std::string& target,
                     const std::string& targetPassword) {
    // A leftover file from an earlier attempt is removed first so the export never writes into an
    // existing database.
    removeWithJournal(target);
    Status status = writeReencrypted(source, sourcePassword, target, targetPassword);
    // Only the target is cleaned up; the source was never written.
    if (!status)
        removeWithJournal(target);
    return status;
}

// Opens without create, so a missing path is not made. The flag is reset first, then set from the
// low byte of the extended error code, which holds the primary result code.
bool opensWithPassword(const std::string& path, const std::string& password, bool* notADatabase) {
    if (notADatabase)
        *notADatabase = false;
    Database db;
    Status status = db.open(path, password, {.exclusive = false, .create = false});
    if (!status && notADatabase)
        *notADatabase = (status.error().code & 0xff) == kStoreNotADatabase;
    return status.ok();
}

} // namespace tessarin::store
