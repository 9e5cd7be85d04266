#include "FuzzDatabase.h"

#include "dbmaint/NewDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace tessarin::fuzz {
namespace {

// The databases are not encrypted: the key derivation of every open would cost more than
// the whole import, and the encryption is no part of what the readers do with their input.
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
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        directory() = pattern;
        std::atexit(removeDirectory);
    }
    return directory();
}

} // namespace

FreshDatabase::FreshDatabase(const std::function<void(CDb&)>& prepare) {
    static int count = 0;
    const fs::path dir = makeDirectory();
    const std::string stem = "db" + std::to_string(count++);
    m_template = (dir / (stem + ".mdb")).string();
    m_working = (dir / (stem + "-input.mdb")).string();
    if (!createDatabase(m_template, kPassword).ok()) {
        std::fprintf(stderr, "cannot create %s\n", m_template.c_str());
        std::abort();
    }
    if (prepare) {
        QuietMessenger quiet;
        CDb db(quiet);
        if (!db.open(m_template, kPassword).ok())
            std::abort();
        prepare(db);
    }
}

bool FreshDatabase::open(CDb& db) {
    db.close();
    std::error_code error;
    fs::copy_file(m_template, m_working, fs::copy_options::overwrite_existing, error);
    return !error && db.open(m_working, kPassword).ok();
}

} // namespace tessarin::fuzz
