#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarin {

// What a list remembers about sorting: the column clicked last (-1 before the first click)
// and the direction. Clicking the same column again reverses the direction, clicking another
// one sorts it ascending.
class Sortierung {
public:
    explicit Sortierung(bool aufsteigend) : m_aufsteigend(aufsteigend) {}

    void klick(int spalte) {
        m_aufsteigend = spalte == m_spalte ? !m_aufsteigend : true;
        m_spalte = spalte;
    }

    int spalte() const { return m_spalte; }
    // The column a refilled list sorts by: column 0 until a heading was clicked.
    int wirksameSpalte() const { return m_spalte < 0 ? 0 : m_spalte; }
    bool aufsteigend() const { return m_aufsteigend; }

private:
    int m_spalte = -1;
    bool m_aufsteigend;
};

// Negative, 0 or positive as `a` sorts before, with or after `b`, the letters A to Z taken as
// a to z; other bytes compare by their value.
int vergleicheOhneGrossKlein(std::string_view a, std::string_view b);

// Sorts stably by a three-way comparison; descending reverses the comparison, so equal rows
// keep their order either way. Merging never reads outside the rows, so a comparison that is
// not a strict order (the sheets' sub-item texts) mixes rows up but does no harm.
template <class Zeile, class Vergleich>
void stabilSortieren(std::vector<Zeile>& zeilen, Vergleich vergleich, bool aufsteigend) {
    auto vorher = [&](const Zeile& a, const Zeile& b) {
        const int ergebnis = vergleich(a, b);
        return aufsteigend ? ergebnis < 0 : ergebnis > 0;
    };
    std::vector<Zeile> puffer;
    puffer.reserve(zeilen.size());
    for (std::size_t breite = 1; breite < zeilen.size(); breite *= 2) {
        puffer.clear();
        for (std::size_t links = 0; links < zeilen.size(); links += 2 * breite) {
            const std::size_t mitte = std::min(links + breite, zeilen.size());
            const std::size_t ende = std::min(links + 2 * breite, zeilen.size());
            std::size_t i = links, j = mitte;
            while (i < mitte && j < ende)
                puffer.push_back(std::move(vorher(zeilen[j], zeilen[i]) ? zeilen[j++] : zeilen[i++]));
            while (i < mitte)
                puffer.push_back(std::move(zeilen[i++]));
            while (j < ende)
                puffer.push_back(std::move(zeilen[j++]));
        }
        zeilen.swap(puffer);
    }
}

} // namespace tessarin
