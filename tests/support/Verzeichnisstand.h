#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace tessarin::test {

// Every file of a directory with its size and modification time, to show that nothing changed.
inline std::map<std::string, std::pair<uintmax_t, int64_t>> verzeichnisstand(const std::string& dir) {
    std::map<std::string, std::pair<uintmax_t, int64_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        struct stat info {};
        stat(entry.path().c_str(), &info);
        files[entry.path().filename().string()] = {
            entry.file_size(), static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }
    return files;
}

} // namespace tessarin::test
