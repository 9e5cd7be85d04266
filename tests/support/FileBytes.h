#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace tessarin::test {

// The whole file as it lies on disk; empty when it cannot be read.
inline std::string fileBytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace tessarin::test
