/*
 * Moves CDatei's line list between disk and memory. read loads the file's bytes whole and splits
 * them through setBytes, and write joins the list through toBytes and puts it on disk by way of a
 * side file. find and readNext share the cursor m_next, which clear resets: find places it and
 * readNext walks forward from there.
 */
#include "exchange/CDatei.h"

#include "exchange/Windows1252.h"

#include <cstdio>

namespace tessarin {

bool CDatei::read() {
    clear();
    std::FILE* file = std::fopen(m_fileName.c_str(), "rb");
    if (!file)
        return false;
    std::string bytes;
    // Reads in 64 KiB chunks until fread returns 0, which happens both at the end and on an error;
    // ferror then tells which.
    char buffer[1 << 16];
    while (size_t count = std::fread(buffer, 1, sizeof buffer, file))
        bytes.append(buffer, count);
    bool ok = !std::ferror(file);
    std::fclose(file);
    // On a read error the list stays empty, as clear left it.
    if (ok)
        setBytes(bytes);
    return ok;
}

bool CDatei::write() const {
    std::string bytes;
    if (!toBytes(bytes))
        return false;
    // Written beside the target and renamed over it only when complete, so a full disk never
    // leaves a cut-off file behind that a later import would take for a whole one.
    const std::string partial = m_fileName + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Flush and close are checked as well, since buffered data may only fail to reach the disk
    // there; fclose runs even after an earlier failure because it comes before the &&.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(partial.c_str(), m_fileName.c_str()) == 0)
        return true;
    // Reached on any failure, including a failed rename, so no side file is left behind.
    std::remove(partial.c_str());
    return false;
}

bool CDatei::exists() const {
    std::FILE* file = std::fopen(m_fileName.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

void CDatei::setBytes(std::string_view bytes) {
    clear();
    const std::string text = fromWindows1252(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Only a CR right before an LF is dropped: "a\r\nb\r" gives "a" and "b\r".
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lines.emplace_back(line);
        // A final LF ends the loop without adding an empty line: "a\n" gives one line, while
        // "a\n\n" gives "a" and "".
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
}

bool CDatei::toBytes(std::string& bytes) const {
    std::string text;
    size_t size = 0;
    for (const std::string& line : m_lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const std::string& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    std::optional<std::string> converted = toWindows1252(text);
    // Text that Windows-1252 cannot hold fails as a whole, and bytes is left untouched.
    if (!converted)
        return false;
    bytes = std::move(*converted);
    return true;
}

void CDatei::clear() {
    m_lines.clear();
    m_next = 0;
}

bool CDatei::find(std::string_view text) {
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i] == text) {
            m_next = i + 1;
            return true;
        }
    // Putting the cursor at the end makes readNext report that there is no line.
    m_next = m_lines.size();
    return false;
}

CDatei::Line CDatei::readNext() {
    if (m_next >= m_lines.size())
        return {{}, true};
    size_t index = m_next++;
    // The view points into m_lines, so it stays valid only while the list is not changed.
    return {m_lines[index], index + 1 == m_lines.size()};
}

} // namespace tessarin
