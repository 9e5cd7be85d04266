// The part of CAuswertung that depends on the evaluated range.
#include "core/model/NumberText.h"
#include "core/stations/StationText.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Zeilenaufbau.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tessarin {

namespace {

// A mean that ends in half a hundredth is rounded up, although its binary value may lie just
// below the half: 80.10 / 20 must show 4.01, not 4.00.
std::string mittelText(double mittel) {
    std::string text = formatFixed(mittel, 2);
    const double rest = mittel - readBack(text);
    if (rest > 0.004999 && rest < 0.005)
        text = formatFixed(mittel + 0.0001, 2);
    return text;
}

std::string bereichsStationstext(float station, StationForm form) {
    std::string text = formatStation(station, form, kStationDecimals);
    std::erase(text, ' ');
    return text;
}

} // namespace

void CAuswertung::abrechnungsbereichSetzen(std::optional<CAbrBereich> bereich) {
    if (bereich && bereich->AbrBer_ID < 0)
        bereich.reset();
    m_abrBereich = std::move(bereich);
    m_kopf.AbrBer_ID = m_abrBereich ? m_abrBereich->AbrBer_ID : -1;
}

bool CAuswertung::abrechnungsbereichWaehlen(AuswertungsQuelle& quelle, int16_t abrBerId) {
    CAbrBereich bereich;
    if (!quelle.leseAbrBereich(abrBerId, bereich))
        return false;
    const std::string von = lfdNrText(bereich.LfdNr_von);
    const std::string bis = lfdNrText(bereich.LfdNr_bis);
    int erste = 0;
    int letzte = m_zeilen.size() - 1;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        if (m_zeilen[i].LfdNrText == von)
            erste = i;
        if (m_zeilen[i].LfdNrText == bis)
            letzte = i;
    }
    abrechnungsbereichSetzen(bereich);
    bereichWaehlen(erste, letzte);
    return true;
}

void CAuswertung::bereichWaehlen(int ersteZeile, int letzteZeile) {
    m_kopf.ersteZeile = std::max(ersteZeile, 0);
    m_kopf.letzteZeile = std::min(letzteZeile, m_zeilen.size() - 1);
    stationsgrenzenSuchen();
    summenBilden();
    bereichstexteBilden();
}

void CAuswertung::stationsgrenzenSuchen() {
    const int f = m_kopf.ersteZeile;
    const int l = m_kopf.letzteZeile;
    m_kopf.niedrigsteStationZeile = f;
    m_kopf.hoechsteStationZeile = l;
    if (f > l)
        return;
    // Object rows stand at no station and take no part.
    int gelesenAus = -1;
    double gelesen = 0;
    auto station = [&](int quelle) -> std::optional<double> {
        if (quelle < 0 || m_zeilen[quelle].Objektzeile)
            return std::nullopt;
        if (quelle != gelesenAus) {
            gelesenAus = quelle;
            gelesen = stationValueOf(m_zeilen[quelle].StationText, m_kopf.Stationsformat);
        }
        return gelesen;
    };
    std::optional<double> niedrigste;
    std::optional<double> hoechste = station(stationsquelle(l));
    // A run of ditto marks shares one station row, so each run is looked up once.
    std::optional<int> laufQuelle;
    for (int r = f; r <= l; ++r) {
        int quelle = r;
        if (m_zeilen[r].StationText == kDittoMark) {
            if (!laufQuelle)
                laufQuelle = stationsquelle(r);
            quelle = *laufQuelle;
        } else if (!m_zeilen[r].Objektzeile) {
            laufQuelle.reset();
        }
        const std::optional<double> s = station(quelle);
        if (!s)
            continue;
        if (!niedrigste || *s < *niedrigste) {
            niedrigste = s;
            m_kopf.niedrigsteStationZeile = r;
        }
        if (!hoechste || *s > *hoechste) {
            hoechste = s;
            m_kopf.hoechsteStationZeile = r;
        }
    }
}

void CAuswertung::summenBilden() {
    // Columns without target (and the spare) take part in no mean.
    std::array<bool, kSpalten> gezaehlt{};
    for (int s = 0; s < kSpalten; ++s)
        gezaehlt[s] = s != kSpalteReserve && !m_spalten[s].Solldicke.empty();
    // One pass over the rows: with a hundred thousand rows the walk through memory costs more
    // than the additions.
    std::array<double, kSpalten> summe{};
    std::array<int, kSpalten> anzahl{};
    int messpunkte = 0;
    for (int r = m_kopf.ersteZeile; r <= m_kopf.letzteZeile; ++r) {
        const CAuswertungszeile& z = m_zeilen[r];
        messpunkte += z.Objektzeile ? 0 : 1;
        for (int s = 0; s < kSpalten; ++s) {
            if (gezaehlt[s] && z.hatWertText(s)) {
                summe[s] += z.Wert[s];
                ++anzahl[s];
            }
        }
    }
    for (int s = 0; s < kSpalten; ++s) {
        Spaltenwerte& spalte = m_spalten[s];
        spalte.Summe = anzahl[s] > 0 ? formatFixed(summe[s], 2) : std::string();
        spalte.Istdicke = anzahl[s] > 0 ? mittelText(summe[s] / anzahl[s]) : std::string();
        spalte.Anzahl = anzahl[s];
    }
    m_kopf.AnzahlMesspunkte = messpunkte;
}

void CAuswertung::bereichstexteBilden() {
    m_kopf.Bereichstext.clear();
    m_kopf.Gesamtlaenge.clear();
    // Profile numbers have no length, and without rows there is nothing to measure.
    if (m_bauleistung.ProfilNr || m_zeilen.empty())
        return;
    const float anfang = m_abrBereich ? m_abrBereich->Station_Anfang : m_bauleistung.Station_Anfang;
    const float ende = m_abrBereich ? m_abrBereich->Station_Ende : m_bauleistung.Station_Ende;
    const std::string von = bereichsStationstext(anfang, m_kopf.Stationsformat);
    const std::string bis = bereichsStationstext(ende, m_kopf.Stationsformat);
    m_kopf.Bereichstext = von + " - " + bis;
    // The length comes from the texts, so it matches the stations shown to the metre.
    const float meter = (readStationText(bis) - readStationText(von)) * 1000;
    m_kopf.Gesamtlaenge = std::to_string(static_cast<int>(meter + 0.5));
}

} // namespace tessarin
