/*
 * Turns the stored defaults into print switches, builds pale shading colours for marking values,
 * and picks a customer's letterhead from a semicolon-separated table whose fields are read by
 * position.
 */
#include "reports/Druckeinstellungen.h"

#include "core/model/BauleistungRecords.h"
#include "core/model/NumberText.h"

#include <algorithm>
#include <optional>

namespace tessarin {

namespace {

// Clamps to a colour component, so -5 gives 0 and 300 gives 255.
uint8_t blass(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Splits at every ';' and keeps empty fields: "a;;b" gives three, and a row without ';' gives one,
// so the result is never empty.
std::vector<std::string> felder(std::string_view zeile) {
    std::vector<std::string> ergebnis;
    size_t start = 0;
    while (true) {
        size_t ende = zeile.find(';', start);
        ergebnis.emplace_back(zeile.substr(start, ende - start));
        if (ende == std::string_view::npos)
            return ergebnis;
        start = ende + 1;
    }
}

// Only a readable number from 1 to 200 is used, cut to an integer (12.7 gives 12); anything else,
// 0 or 250 included, gives 18.
int groesse(const std::string& text) {
    std::optional<double> wert = readNumber(text);
    return wert && *wert >= 1 && *wert <= 200 ? static_cast<int>(*wert) : 18;
}

} // namespace

void druckschalterAus(const CStandard& standard, Druckoptionen& optionen) {
    optionen.ohneKopf = standard.Aufm_AG;
    optionen.ohneAGAN = standard.Aufm_AN;
    optionen.ohneGeprueftAG = standard.Ausw_AG;
    optionen.ohneAufgestelltAN = standard.Ausw_AN;
}

// The pale value goes into the other components: v = 200 gives (255, 200, 200), and yellow keeps
// red and green full.
reports::Rgb rotSchattierung(int v) {
    return {255, blass(v), blass(v)};
}
reports::Rgb gruenSchattierung(int v) {
    return {blass(v), 255, blass(v)};
}
reports::Rgb gelbSchattierung(int v) {
    return {255, 255, blass(v)};
}
reports::Rgb blauSchattierung(int v) {
    return {blass(v), blass(v), 255};
}

Briefkopf briefkopfWaehlen(const std::vector<std::string>& tabelle, std::string_view kundencode) {
    Briefkopf kopf;
    kopf.kundencode = std::string(kundencode);
    const size_t zeilen = std::min<size_t>(tabelle.size(), kBriefkopfZeilen);
    for (size_t i = 0; i < zeilen; ++i) {
        std::vector<std::string> f = felder(tabelle[i]);
        // An empty code matches no row, not even one with an empty first field.
        if (f[0] != kundencode || kundencode.empty())
            continue;
        f.resize(6);
        kopf.zeile1 = f[1];
        kopf.zeile2 = f[2];
        kopf.groesse1 = groesse(f[3]);
        kopf.groesse2 = groesse(f[4]);
        if (!f[5].empty())
            kopf.schrift1 = f[5];
        break;
    }
    return kopf;
}

} // namespace tessarin
