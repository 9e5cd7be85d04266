/*
 * Sums the values of a range per column, writes sums and means back as texts, and tracks the rows
 * at the lowest and the highest station as rows are visited in turn. Only columns with a target
 * text, other than the reserve column, are counted. Ditto stations are read from the row they
 * repeat.
 */
#include "evaluation/Bereichswerte.h"

#include "core/model/NumberText.h"
#include "evaluation/ReadBack.h"

namespace tessarin {

namespace {

// A mean that ends in half a hundredth is rounded up, although its binary value may lie just
// below the half: 80.10 / 20 must show 4.01, not 4.00.
std::string mittelText(double mittel) {
    std::string text = formatFixed(mittel, 2);
    // E.g. 80.10 / 20 may format as "4.00" with a rest just under 0.005; then it is formatted
    // again with 0.0001 added, as "4.01".
    const double rest = mittel - readBack(text);
    if (rest > 0.004999 && rest < 0.005)
        text = formatFixed(mittel + 0.0001, 2);
    return text;
}

} // namespace

Bereichssummen::Bereichssummen(const Spaltentabelle& spalten) {
    for (int s = 0; s < kSpalten; ++s)
        m_gezaehlt[s] = s != kSpalteReserve && !spalten[s].Solldicke.empty();
}

void Bereichssummen::zeile(const CAuswertungszeile& z) {
    // Object rows are not measuring points, but their values still enter the sums.
    m_messpunkte += z.Objektzeile ? 0 : 1;
    for (int s = 0; s < kSpalten; ++s) {
        if (m_gezaehlt[s] && z.hatWertText(s)) {
            m_summe[s] += z.Wert[s];
            ++m_anzahl[s];
        }
    }
}

void Bereichssummen::schreiben(Spaltentabelle& spalten) const {
    for (int s = 0; s < kSpalten; ++s) {
        Spaltenwerte& spalte = spalten[s];
        // A column without counted values gets empty sum and mean texts and a count of 0.
        spalte.Summe = m_anzahl[s] > 0 ? formatFixed(m_summe[s], 2) : std::string();
        spalte.Istdicke = m_anzahl[s] > 0 ? mittelText(m_summe[s] / m_anzahl[s]) : std::string();
        spalte.Anzahl = m_anzahl[s];
    }
}

Stationsgrenzen::Stationsgrenzen(const CAuswZeilenListe& zeilen, bool absteigend, StationForm form, int erste,
                                 int letzte)
    : m_zeilen(zeilen), m_absteigend(absteigend), m_form(form), m_niedrigsteZeile(erste),
      m_hoechsteZeile(letzte) {
    // The highest starts at the last row's station source, so a lower one found later never
    // replaces it.
    if (erste <= letzte)
        m_hoechste = station(zeilen.stationsquelle(letzte, absteigend));
}

std::optional<double> Stationsgrenzen::station(int quelle) {
    if (quelle < 0 || m_zeilen[quelle].Objektzeile)
        return std::nullopt;
    // A run of ditto rows parses the same source's text only once.
    if (quelle != m_gelesenAus) {
        m_gelesenAus = quelle;
        m_gelesen = stationValueOf(m_zeilen[quelle].StationText, m_form);
    }
    return m_gelesen;
}

void Stationsgrenzen::zeile(int r) {
    int quelle = r;
    // The source is looked up once per run; a later row with its own text ends the run, while
    // object rows inside it keep it.
    if (m_zeilen[r].StationText == kDittoMark) {
        if (!m_laufQuelle)
            m_laufQuelle = m_zeilen.stationsquelle(r, m_absteigend);
        quelle = *m_laufQuelle;
    } else if (!m_zeilen[r].Objektzeile) {
        m_laufQuelle.reset();
    }
    const std::optional<double> s = station(quelle);
    if (!s)
        return;
    if (!m_niedrigste || *s < *m_niedrigste) {
        m_niedrigste = s;
        m_niedrigsteZeile = r;
    }
    if (!m_hoechste || *s > *m_hoechste) {
        m_hoechste = s;
        m_hoechsteZeile = r;
    }
}

} // namespace tessarin
