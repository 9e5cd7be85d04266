/*
 * Profile's integer helpers use only the virtual value and setValue, so they work for any backing
 * store. KeyValueProfile reads its whole file into a two-level map once, in the constructor.
 * value, setValue and removeValue then work on that map alone. Nothing reaches the disk until
 * flush rewrites the file from it, with sections and keys in sorted map order.
 */
#include "app/Profile.h"

#include "core/model/NumberText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tessarin {

int Profile::intValue(const std::string& section, const std::string& key, int fallback) const {
    std::string text = value(section, key, {});
    std::optional<double> number = readNumber(text);
    // The cast cuts the number read toward zero, so a stored fraction loses its digits after the
    // point.
    return number ? static_cast<int>(*number) : fallback;
}

void Profile::setIntValue(const std::string& section, const std::string& key, int value) {
    setValue(section, key, std::to_string(value));
}

KeyValueProfile::KeyValueProfile(std::string path) : m_path(std::move(path)) {
    std::ifstream in(m_path);
    std::string line, section;
    while (std::getline(in, line)) {
        // A file saved with CRLF line endings reads the same as one with LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // Lines before any header land in section ""; the key ends at the first '=', so a value
        // may hold '=' but a key may not, a repeated key keeps its last value, and a line without
        // '=' is dropped.
        size_t equals = line.find('=');
        if (equals != std::string::npos)
            m_values[section][line.substr(0, equals)] = line.substr(equals + 1);
    }
}

std::string KeyValueProfile::value(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    auto s = m_values.find(section);
    if (s == m_values.end())
        return fallback;
    auto v = s->second.find(key);
    return v == s->second.end() ? fallback : v->second;
}

void KeyValueProfile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    m_values[section][key] = value;
}

void KeyValueProfile::removeValue(const std::string& section, const std::string& key) {
    auto found = m_values.find(section);
    if (found == m_values.end())
        return;
    found->second.erase(key);
    // An emptied section is removed, so flush writes no bare header for it.
    if (found->second.empty())
        m_values.erase(found);
}

bool KeyValueProfile::flush() {
    std::error_code error;
    std::filesystem::path path(m_path);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    // Written beside the old file and renamed over it, so a crash leaves one or the other.
    std::string temporary = m_path + ".neu";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [section, values] : m_values) {
            out << '[' << section << "]\n";
            for (const auto& [key, value] : values)
                out << key << '=' << value << '\n';
        }
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), m_path.c_str()) == 0;
}

} // namespace tessarin
