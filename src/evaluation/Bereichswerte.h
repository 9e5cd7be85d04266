#pragma once

#include "core/stations/StationText.h"
#include "evaluation/CAuswZeilenListe.h"
#include "evaluation/Spalten.h"

#include <array>
#include <optional>

namespace tessarin {

// What the evaluated range adds up, fed one row at a time: sum and count per column and the
// number of measuring points. Columns without target and the spare take part in no mean.
class Bereichssummen {
public:
    explicit Bereichssummen(const Spaltentabelle& spalten);

    void zeile(const CAuswertungszeile& zeile);
    // Writes Summe, Istdicke and Anzahl of every column.
    void schreiben(Spaltentabelle& spalten) const;
    int messpunkte() const { return m_messpunkte; }

private:
    std::array<bool, kSpalten> m_gezaehlt{};
    std::array<double, kSpalten> m_summe{};
    std::array<int, kSpalten> m_anzahl{};
    int m_messpunkte = 0;
};

// The rows at the lowest and at the highest station of the range, fed the rows of the range in
// order. The range's last row starts as the highest; only a strictly lower or higher station
// replaces a row. Object rows stand at no station and take no part.
class Stationsgrenzen {
public:
    Stationsgrenzen(const CAuswZeilenListe& zeilen, bool absteigend, StationForm form, int erste, int letzte);

    void zeile(int zeile);
    int niedrigste() const { return m_niedrigsteZeile; }
    int hoechste() const { return m_hoechsteZeile; }

private:
    std::optional<double> station(int quelle);

    const CAuswZeilenListe& m_zeilen;
    bool m_absteigend;
    StationForm m_form;
    int m_niedrigsteZeile;
    int m_hoechsteZeile;
    std::optional<double> m_niedrigste;
    std::optional<double> m_hoechste;
    // A run of ditto marks shares one station row, so each run is looked up and read once.
    std::optional<int> m_laufQuelle;
    int m_gelesenAus = -1;
    double m_gelesen = 0;
};

} // namespace tessarin
