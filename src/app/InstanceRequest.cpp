/*
 * Writes and reads the message by which a later start hands its files to the running program.
 * encodeInstanceRequest hex-encodes each path on an "open" line and ends with "raise". The reader
 * buffers arriving bytes, passes each complete line to takeLine, and stops at "raise" or after
 * kMaxBytes.
 */
#include "app/InstanceRequest.h"

#include <optional>

namespace tessarin {
namespace {

constexpr std::string_view kOpen = "open ";
constexpr std::string_view kRaise = "raise";
constexpr char kDigits[] = "0123456789abcdef";

std::optional<int> hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.empty() || hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const std::optional<int> high = hexValue(hex[i]), low = hexValue(hex[i + 1]);
        // Each pair is one byte; an odd length, a non-hex digit or a "00" pair drops the whole
        // line, so "open 61" gives "a" while "open 6" gives nothing.
        if (!high || !low || (*high == 0 && *low == 0))
            return std::nullopt;
        bytes.push_back(static_cast<char>(*high * 16 + *low));
    }
    return bytes;
}

} // namespace

std::string encodeInstanceRequest(const InstanceRequest& request) {
    std::string bytes;
    for (const std::string& file : request.files) {
        bytes += kOpen;
        for (unsigned char byte : file) {
            bytes.push_back(kDigits[byte >> 4]);
            bytes.push_back(kDigits[byte & 0x0f]);
        }
        bytes.push_back('\n');
    }
    bytes += kRaise;
    bytes.push_back('\n');
    return bytes;
}

bool InstanceRequestReader::add(std::string_view bytes) {
    if (m_complete || m_refused)
        return m_complete;
    // The count covers every byte received, so a peer never gets past the limit by splitting its
    // data.
    m_received += bytes.size();
    if (m_received > kMaxBytes) {
        m_refused = true;
        m_request = {};
        return false;
    }
    m_pending.append(bytes);
    size_t start = 0;
    // The loop stops at the "raise" line; bytes after it stay buffered but are never read, since
    // later calls return at once.
    for (size_t end; !m_complete && (end = m_pending.find('\n', start)) != std::string::npos; start = end + 1)
        takeLine(std::string_view(m_pending).substr(start, end - start));
    m_pending.erase(0, start);
    return m_complete;
}

void InstanceRequestReader::takeLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line == kRaise) {
        m_complete = true;
    } else if (line.starts_with(kOpen)) {
        if (std::optional<std::string> file = fromHex(line.substr(kOpen.size())))
            m_request.files.push_back(std::move(*file));
    }
}

} // namespace tessarin
