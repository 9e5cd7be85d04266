// The part of CAuswertung that depends on the evaluated range.
#include "core/stations/StationText.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/Bereichswerte.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/Zeilenaufbau.h"

#include <algorithm>
#include <optional>

namespace tessarin {

namespace {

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
    const int f = std::max(ersteZeile, 0);
    const int l = std::min(letzteZeile, m_zeilen.size() - 1);
    m_kopf.ersteZeile = f;
    m_kopf.letzteZeile = l;
    Bereichssummen summen(m_spalten);
    Stationsgrenzen grenzen(m_zeilen, absteigend(), m_kopf.Stationsformat, f, l);
    // One pass for both: with a hundred thousand rows the walk through memory costs more than
    // the work on each row.
    for (int r = f; r <= l; ++r) {
        summen.zeile(m_zeilen[r]);
        grenzen.zeile(r);
    }
    summen.schreiben(m_spalten);
    m_kopf.AnzahlMesspunkte = summen.messpunkte();
    m_kopf.niedrigsteStationZeile = grenzen.niedrigste();
    m_kopf.hoechsteStationZeile = grenzen.hoechste();
    bereichstexteBilden();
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
