#include "reports/Seitenzeilen.h"

#include <algorithm>
#include <functional>
#include <map>

namespace tessarin {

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
        const bool markiert = std::any_of(seite.fills.begin(), seite.fills.end(), [&](const auto& f) {
            return f.rect.left <= t.at.x && t.at.x <= f.rect.right && f.rect.bottom <= t.at.y &&
                   t.at.y <= f.rect.top;
        });
        zeilen[t.at.y].push_back({links, {t.text, markiert}});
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
