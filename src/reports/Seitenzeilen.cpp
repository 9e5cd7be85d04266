#include "reports/Seitenzeilen.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tessarin {

namespace {

// The words for the shading colours of the problem marking (Druckeinstellungen): the full
// components tell the colour whatever its paleness; white is no mark.
std::string markierungVon(reports::Rgb farbe) {
    const bool r = farbe.r == 255, g = farbe.g == 255, b = farbe.b == 255;
    if (r && g && b)
        return {};
    if (r && g)
        return "fehlender Messwert";
    if (r)
        return "unter der Grenzdicke";
    if (g)
        return "Grenzdicke eingehalten";
    if (b)
        return "kein Wert";
    return {};
}

} // namespace

std::vector<std::vector<Seitentext>> seitenzeilen(reports::RecordingCanvas& seite) {
    using reports::Align;
    struct Stelle {
        int links;
        Seitentext text;
    };
    // y grows upwards: the greatest height is the top line.
    std::map<int, std::vector<Stelle>, std::greater<>> zeilen;
    for (const reports::RecordingCanvas::Text& t : seite.texts) {
        if (t.text.find_first_not_of(' ') == std::string::npos)
            continue;
        const int breite = seite.textExtent(t.text, t.style.font, t.style.charExtra).cx;
        const int links = t.style.align == Align::Right    ? t.at.x - breite
                          : t.style.align == Align::Centre ? t.at.x - breite / 2
                                                           : t.at.x;
        // The last field drawn under the text is the one seen.
        std::string markierung;
        for (const auto& f : seite.fills)
            if (f.rect.left <= t.at.x && t.at.x <= f.rect.right && f.rect.bottom <= t.at.y &&
                t.at.y <= f.rect.top)
                markierung = markierungVon(f.colour);
        zeilen[t.at.y].push_back({links, {t.text, std::move(markierung)}});
    }
    std::vector<std::vector<Seitentext>> ergebnis;
    for (auto& [hoehe, stellen] : zeilen) {
        std::stable_sort(stellen.begin(), stellen.end(),
                         [](const Stelle& a, const Stelle& b) { return a.links < b.links; });
        std::vector<Seitentext>& zeile = ergebnis.emplace_back();
        for (Stelle& s : stellen)
            zeile.push_back(std::move(s.text));
    }
    return ergebnis;
}

} // namespace tessarin
