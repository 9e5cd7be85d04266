#pragma once

#include <cstdio>
#include <filesystem>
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

// A laboratory's folder of 200 exchange files f000.edx … f199.edx of the projects "Projekt 000" …,
// where every twentieth file names the project of the file before it, file 5 names "Vorhanden",
// file 50 is no export at all and file 150 breaks at its last line, after its client "Nur im
// kaputten" was stored; beside them a text file that is no exchange file.
struct Umzugsordner {
    std::string ordner;

    std::string datei(int i) const {
        char name[16];
        std::snprintf(name, sizeof name, "f%03d.edx", i);
        return ordner + "/" + name;
    }
    static std::string projekt(int i) {
        char name[16];
        std::snprintf(name, sizeof name, "Projekt %03d", i);
        return name;
    }

    Umzugsordner(std::string pfad, const std::string& beispiel) : ordner(std::move(pfad)) {
        std::filesystem::create_directory(ordner);
        std::ofstream(ordner + "/notiz.txt") << "keine Exportdatei";
        for (int i = 0; i < 200; ++i)
            schreibeDatei(datei(i),
                          mitProjektname(beispiel, i == 5 ? "Vorhanden" : projekt(i % 20 == 19 ? i - 1 : i)));
        schreibeDatei(datei(50), "[Version: Tessarin 2.6.23]\r\nkeine Baumaßnahme\r\n");
        schreibeDatei(datei(150), spaetKaputt(mitProjektname(beispiel, projekt(150)), "Nur im kaputten"));
    }
};

} // namespace tessarin::test
