#include "app/Blattraster.h"

#include <algorithm>

namespace tessarin {
namespace {

constexpr int kErsteSpalte = spalte::kStation;
constexpr int kFelder = spalte::kAnzahl - kErsteSpalte;

std::vector<std::string_view> teile(std::string_view text, char trenner) {
    std::vector<std::string_view> felder;
    size_t anfang = 0;
    while (true) {
        const size_t ende = text.find(trenner, anfang);
        if (ende == std::string_view::npos) {
            felder.push_back(text.substr(anfang));
            return felder;
        }
        felder.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

std::vector<std::string_view> zeilenVon(std::string_view text) {
    std::vector<std::string_view> zeilen = teile(text, '\n');
    if (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    // Text from other programs ends its lines with CR LF.
    for (std::string_view& zeile : zeilen)
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
    return zeilen;
}

} // namespace

std::string Blattraster::zeilenText(int r) const {
    std::string text;
    for (int c = kErsteSpalte; c < spalte::kAnzahl; ++c) {
        if (c > kErsteSpalte)
            text += '\t';
        text += m_zeilen[r].zelle[c];
    }
    return text;
}

void Blattraster::kopieEinfuegen(int r, bool mitZustand) {
    Rasterzeile kopie;
    if (mitZustand) {
        kopie = m_zeilen[r];
    } else {
        for (int c = kErsteSpalte; c < spalte::kAnzahl; ++c)
            kopie.zelle[c] = m_zeilen[r].zelle[c];
    }
    kopie.zelle[spalte::kNr].clear();
    m_zeilen.insert(m_zeilen.begin() + r, std::move(kopie));
    m_zeilen.pop_back();
}

void Blattraster::leerzeileEinfuegen(int r) {
    m_zeilen.insert(m_zeilen.begin() + r, Rasterzeile{});
    m_zeilen.pop_back();
}

void Blattraster::loeschen(std::vector<int> reihen) {
    std::sort(reihen.begin(), reihen.end());
    reihen.erase(std::unique(reihen.begin(), reihen.end()), reihen.end());
    int geloescht = 0;
    for (int r : reihen) {
        if (r < 0 || r >= anzahl())
            continue;
        m_zeilen.erase(m_zeilen.begin() + (r - geloescht));
        ++geloescht;
    }
    m_zeilen.resize(m_zeilen.size() + geloescht);
}

void Blattraster::duplizieren(int f, int n) {
    for (int i = 0; i < n; ++i) {
        Rasterzeile kopie = m_zeilen[f];
        kopie.zelle[spalte::kNr].clear();
        kopie.hoehen.reset();
        m_zeilen.insert(m_zeilen.begin() + f, std::move(kopie));
        m_zeilen.pop_back();
    }
}

int Blattraster::zeilenEinfuegen(int r, std::string_view text) {
    const std::vector<std::string_view> zeilen = zeilenVon(text);
    int eingefuegt = 0;
    for (size_t i = 0; i < zeilen.size() && r < anzahl(); ++i) {
        const std::vector<std::string_view> felder = teile(zeilen[i], '\t');
        if (static_cast<int>(felder.size()) < kFelder)
            break;
        if (i == 0)
            continue;
        Rasterzeile neu;
        for (int f = 0; f < kFelder; ++f)
            neu.zelle[kErsteSpalte + f] = std::string(felder[f]);
        m_zeilen.insert(m_zeilen.begin() + r, std::move(neu));
        m_zeilen.pop_back();
        ++r;
        ++eingefuegt;
    }
    return eingefuegt;
}

std::string kopfzeileZwischenablage() {
    return "Station\tLage zur Achse\tMesswert 1\tMesswert 2\tMesswert 3\tMesswert 4\tMesswert "
           "5\tFS\tTS1\tTS2\tBS\tDS\t"
           "Bemerkungen";
}

std::string zwischenablageText(const Blattraster& raster, std::span<const int> reihen) {
    std::string text = kopfzeileZwischenablage();
    text += '\n';
    for (int r : reihen) {
        text += raster.zeilenText(r);
        text += '\n';
    }
    return text;
}

bool istZeilenformat(std::string_view text) {
    const std::string kopf = kopfzeileZwischenablage();
    return text.substr(0, kopf.size()) == kopf &&
           (text.size() == kopf.size() || text[kopf.size()] == '\n' || text[kopf.size()] == '\r');
}

std::vector<std::vector<std::string>> tabellenblock(std::string_view text) {
    std::vector<std::vector<std::string>> block;
    for (std::string_view zeile : zeilenVon(text)) {
        std::vector<std::string>& felder = block.emplace_back();
        for (std::string_view feld : teile(zeile, '\t'))
            felder.emplace_back(feld);
    }
    return block;
}

} // namespace tessarin
