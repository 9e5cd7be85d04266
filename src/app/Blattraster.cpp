/*
 * Keeps the sheet grid sparse. m_zeilen holds rows only up to the last non-blank one, m_anzahl is
 * the full row count, and rows past the kept ones read as one shared blank row. Operations that
 * can leave blank rows at the end call kuerzen afterwards. The free functions write rows as
 * tab-separated clipboard text behind a fixed header and split pasted text into lines and fields.
 */
#include "app/Blattraster.h"

#include <algorithm>

namespace tessarin {
namespace {

constexpr int kErsteSpalte = spalte::kStation;
// Columns 1 .. 13, station to remarks, so a clipboard line has 13 fields.
constexpr int kFelder = spalte::kAnzahl - kErsteSpalte;

// Empty fields are kept and n separators give n+1 fields: a, two tabs, b gives a, an empty field
// and b; an empty text gives one empty field.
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
        text += zeile(r).zelle[c];
    }
    return text;
}

// The count is at least the number of rows given, and kuerzen then drops trailing blank ones:
// three rows with a blank last one and anzahl 0 give a count of 3 and two kept rows.
Blattraster::Blattraster(std::vector<Rasterzeile> zeilen, int anzahl)
    : m_zeilen(std::move(zeilen)), m_anzahl(std::max(anzahl, static_cast<int>(m_zeilen.size()))) {
    kuerzen();
}

Blattraster::Blattraster(std::vector<Rasterzeile> zeilen) : Blattraster(std::move(zeilen), 0) {}

const Rasterzeile& Blattraster::leereZeile() {
    static const Rasterzeile leer;
    return leer;
}

Rasterzeile& Blattraster::bearbeiten(int r) {
    if (r >= belegt())
        m_zeilen.resize(static_cast<size_t>(r) + 1);
    return m_zeilen[r];
}

// An empty text past the kept rows changes nothing, so no blank row becomes a kept one.
void Blattraster::setText(int r, int c, std::string text) {
    if (r >= belegt() && text.empty())
        return;
    bearbeiten(r).zelle[c] = std::move(text);
}

void Blattraster::kuerzen() {
    while (!m_zeilen.empty() && m_zeilen.back() == leereZeile())
        m_zeilen.pop_back();
}

std::vector<Rasterzeile> Blattraster::ausschnitt(int erste, int letzte) const {
    letzte = std::min(letzte, belegt() - 1);
    if (letzte < erste)
        return {};
    return {m_zeilen.begin() + erste, m_zeilen.begin() + letzte + 1};
}

void Blattraster::ersetzen(int erste, int letzte, const std::vector<Rasterzeile>& zeilen) {
    // Rows past both the kept rows and the given rows are blank already and are not written: with
    // 4 kept rows, erste 2, letzte 10 and one given row, only rows 2 and 3 are written.
    for (int r = erste; r <= letzte && r < std::max(belegt(), erste + static_cast<int>(zeilen.size())); ++r) {
        const size_t i = static_cast<size_t>(r - erste);
        bearbeiten(r) = i < zeilen.size() ? zeilen[i] : leereZeile();
    }
    kuerzen();
}

void Blattraster::einfuegenVor(int r, Rasterzeile neu) {
    // A row past the kept ones is reached by padding with blank rows first. The pop below drops a
    // kept row only when the kept rows would exceed the count; otherwise the dropped last row was
    // blank and never stored.
    if (r > belegt())
        m_zeilen.resize(static_cast<size_t>(r));
    m_zeilen.insert(m_zeilen.begin() + r, std::move(neu));
    if (belegt() > m_anzahl)
        m_zeilen.pop_back();
    kuerzen();
}

void Blattraster::kopieEinfuegen(int r, bool mitZustand) {
    Rasterzeile kopie;
    // With mitZustand the whole row is copied, heights and flags included; otherwise only columns
    // 1 .. 13 are copied and the rest stays default. The number is cleared in both cases.
    if (mitZustand) {
        kopie = zeile(r);
    } else {
        for (int c = kErsteSpalte; c < spalte::kAnzahl; ++c)
            kopie.zelle[c] = text(r, c);
    }
    kopie.zelle[spalte::kNr].clear();
    einfuegenVor(r, std::move(kopie));
}

void Blattraster::leerzeileEinfuegen(int r) {
    einfuegenVor(r, Rasterzeile{});
}

void Blattraster::loeschen(std::vector<int> reihen) {
    std::sort(reihen.begin(), reihen.end());
    reihen.erase(std::unique(reihen.begin(), reihen.end()), reihen.end());
    // Deleting a blank row after the kept ones and appending a blank row leaves the grid as it was.
    int geloescht = 0;
    // Each earlier deletion moves later rows up by one, hence r - geloescht: rows {3, 1} delete
    // row 1, then the old row 3 at index 2.
    for (int r : reihen) {
        if (r < 0 || r - geloescht >= belegt())
            continue;
        m_zeilen.erase(m_zeilen.begin() + (r - geloescht));
        ++geloescht;
    }
    kuerzen();
}

void Blattraster::duplizieren(int f, int n) {
    for (int i = 0; i < n; ++i) {
        Rasterzeile kopie = zeile(f);
        kopie.zelle[spalte::kNr].clear();
        kopie.hoehen.reset();
        einfuegenVor(f, std::move(kopie));
    }
}

int Blattraster::zeilenEinfuegen(int r, std::string_view text) {
    const std::vector<std::string_view> zeilen = zeilenVon(text);
    int eingefuegt = 0;
    // The paste stops at the grid's last row; the header line is only checked for its field count,
    // and fields beyond 13 are ignored.
    for (size_t i = 0; i < zeilen.size() && r < anzahl(); ++i) {
        const std::vector<std::string_view> felder = teile(zeilen[i], '\t');
        if (static_cast<int>(felder.size()) < kFelder)
            break;
        if (i == 0)
            continue;
        Rasterzeile neu;
        for (int f = 0; f < kFelder; ++f)
            neu.zelle[kErsteSpalte + f] = std::string(felder[f]);
        einfuegenVor(r, std::move(neu));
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
    // The header must be followed by the end of the text or a line break, so a first line that
    // merely starts with the header's fields does not count.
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
