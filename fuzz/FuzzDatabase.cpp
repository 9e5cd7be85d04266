#include "FuzzDatabase.h"

#include "dbmaint/NewDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tessarin::fuzz {
namespace {

// The database is not encrypted: the encryption is no part of what the readers do with their input.
const char* const kPassword = "";

std::string& directory() {
    static std::string path;
    return path;
}

void removeDirectory() {
    std::error_code error;
    if (!directory().empty())
        fs::remove_all(directory(), error);
}

const std::string& makeDirectory() {
    if (directory().empty()) {
        std::string pattern = (fs::temp_directory_path() / "tessarin-fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr, "the temporary directory is made");
        directory() = pattern;
        std::atexit(removeDirectory);
    }
    return directory();
}

} // namespace

FreshDatabase::FreshDatabase(const std::function<void(CDb&)>& prepare) {
    static int count = 0;
    const std::string path = (fs::path(makeDirectory()) / ("db" + std::to_string(count++) + ".mdb")).string();
    require(createDatabase(path, kPassword).ok(), "the database is made");
    require(m_db.open(path, kPassword).ok(), "the database opens");
    // Nothing here needs to survive a crash; keeping the journal in memory spares the disk.
    require(m_db.database().execute("PRAGMA journal_mode=MEMORY").ok(), "the journal is kept in memory");
    if (prepare)
        prepare(m_db);
}

} // namespace tessarin::fuzz
