#pragma once

#include <fstream>
#include <string>

namespace tessarin::test {

// The bytes of an exchange file with another project name (plain ASCII, as it lies in the file)
// in the first field of its project line.
inline std::string mitProjektname(const std::string& bytes, const std::string& name) {
    const std::string beginn = "[**BEGIN BAUMASSNAHME**]\r\n";
    const size_t start = bytes.find(beginn) + beginn.size();
    return bytes.substr(0, start) + name + bytes.substr(bytes.find(';', start));
}

// The bytes of an exchange file whose project names a client of its own and whose last row line
// has a sheet number no database takes: the import stops at that line, after it has stored the
// client and everything before it.
inline std::string spaetKaputt(const std::string& bytes, const std::string& kunde) {
    std::string kaputt = bytes;
    const std::string beginn = "[**BEGIN BAUMASSNAHME**]\r\n";
    const size_t name = kaputt.find(beginn) + beginn.size();
    const size_t ag1 = kaputt.find(';', name) + 1;
    kaputt.replace(ag1, kaputt.find(';', ag1) - ag1, kunde);
    const size_t ende = kaputt.find("\r\n[**END MESSUNGEN**]");
    const size_t zeile = kaputt.rfind("\r\n", ende - 1) + 2;
    kaputt.replace(zeile, kaputt.find(';', zeile) - zeile, "99999999999");
    return kaputt;
}

inline void schreibeDatei(const std::string& pfad, const std::string& bytes) {
    std::ofstream(pfad, std::ios::binary) << bytes;
}

} // namespace tessarin::test
