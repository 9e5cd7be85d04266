/*
 * Creates a uniquely named directory with mkdtemp and throws if that fails. Destruction first
 * gives the owner full rights, so a test that took rights away cannot block removal, then deletes
 * the tree and ignores errors.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace tessarin::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace tessarin::test
