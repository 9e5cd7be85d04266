#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// What a later start of the window program asks of the one already running on the same data
// directory: the files to open (exchange files from its command line) and to come to the front.
struct InstanceRequest {
    std::vector<std::string> files;
    bool operator==(const InstanceRequest&) const = default;
};

// The bytes a later start sends: one line "open HEX" per file, the path's bytes in hexadecimal
// (a path may hold any byte but NUL, line ends included), then the line "raise" that ends the
// request. A request of an older program is the "raise" line alone.
std::string encodeInstanceRequest(const InstanceRequest& request);

// Reads a request from the bytes as they arrive on the socket. Lines it does not know are
// skipped; a peer that sends more than kMaxBytes without ending its request is refused.
class InstanceRequestReader {
public:
    static constexpr size_t kMaxBytes = 256 * 1024;

    // Takes the next bytes; true once the request is complete. Bytes after its end are ignored.
    bool add(std::string_view bytes);
    bool complete() const { return m_complete; }
    bool refused() const { return m_refused; }
    const InstanceRequest& request() const { return m_request; }

private:
    void takeLine(std::string_view line);

    std::string m_pending;
    size_t m_received = 0;
    InstanceRequest m_request;
    bool m_complete = false;
    bool m_refused = false;
};

} // namespace tessarin
