#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tessarin::test {

// The rows of the Markdown tables in `text`, each as its cells without the blanks around them;
// the rows of dashes under a table's head are left out. The tests that compare the manual's
// figures with the program read them this way.
inline std::vector<std::vector<std::string>> tabellenzeilen(const std::string& text) {
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream eingabe(text);
    for (std::string zeile; std::getline(eingabe, zeile);) {
        if (zeile.rfind('|', 0) != 0 || zeile.rfind("|---", 0) == 0)
            continue;
        std::vector<std::string> zellen;
        std::istringstream teile(zeile.substr(1));
        for (std::string zelle; std::getline(teile, zelle, '|');) {
            const size_t anfang = zelle.find_first_not_of(' ');
            zellen.push_back(anfang == std::string::npos
                                 ? std::string()
                                 : zelle.substr(anfang, zelle.find_last_not_of(' ') - anfang + 1));
        }
        zeilen.push_back(std::move(zellen));
    }
    return zeilen;
}

// The row whose first cell is `kopf`; none (empty) when the tables have no such row.
inline std::vector<std::string> tabellenzeile(const std::vector<std::vector<std::string>>& zeilen,
                                              const std::string& kopf) {
    for (const std::vector<std::string>& zeile : zeilen)
        if (!zeile.empty() && zeile.front() == kopf)
            return zeile;
    return {};
}

// The figure a cell of the manual ends with, as the program writes it: "10,00 ÷ 10,0 × 1,40 = 1,40"
// gives "1.40", "**89,76 EUR**" gives "89.76"; a dash ("–", nothing there) gives "".
inline std::string zahlDerZelle(const std::string& zelle) {
    std::string zahl = zelle.substr(zelle.rfind('=') == std::string::npos ? 0 : zelle.rfind('=') + 1);
    std::string ergebnis;
    for (char c : zahl)
        if ((c >= '0' && c <= '9') || c == ',')
            ergebnis += c == ',' ? '.' : c;
    return ergebnis;
}

} // namespace tessarin::test
