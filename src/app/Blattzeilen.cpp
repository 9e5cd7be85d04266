/*
 * Builds the first rows of a sheet grid from its context. A Lagenzyklus walks the stations and
 * positions in the sheet's running direction, and Zeilenbau appends stored rows, generated blank
 * station rows, and object rows where each object starts. Each stored row re-syncs the walk,
 * positions skipped before it are filled in, and after the stored rows the walk fills the rest of
 * the range. The grid then gets at least 100 free rows more.
 */
#include "app/Blattzeilen.h"

#include "core/model/AufmassblattDefaults.h"
#include "core/model/AufmassblattRowReading.h"
#include "core/model/LayerThickness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tessarin {
namespace {

// Stations are compared in metres: float kilometres are not exact.
constexpr float kToleranz = 0.0004f;

// Appends to the caller's row vector and reads the context by reference, so both must outlive it;
// m_gezeigt marks objects already shown, and m_vorige holds the last row's station for the ditto
// mark.
class Zeilenbau {
public:
    Zeilenbau(const Blattkontext& kontext, std::vector<Rasterzeile>& zeilen)
        : m_kontext(kontext), m_zeilen(zeilen), m_gezeigt(kontext.objekte.size(), false) {}

    // Every object that starts within the sheet's range at or before the station (in running
    // direction) and was not shown yet.
    void objekteBis(float station) {
        const BLObjektList& objekte = m_kontext.objekte;
        const bool ab = m_kontext.absteigend();
        for (int k = 0; k < objekte.size(); ++k) {
            const int i = ab ? objekte.size() - 1 - k : k;
            const CBLObjekt& objekt = objekte[i];
            if (m_gezeigt[i] || !imBlatt(objekt.Station_Anfang))
                continue;
            // With the tolerance of 0.0004 km, an object 0.3 m past the station still counts as
            // reached.
            const bool erreicht = ab ? objekt.Station_Anfang >= station - kToleranz
                                     : objekt.Station_Anfang <= station + kToleranz;
            if (!erreicht)
                continue;
            m_gezeigt[i] = true;
            Rasterzeile zeile;
            zeile.art = Zeilenart::Objekt;
            zeile.zelle[spalte::kNr] = "-";
            zeile.zelle[spalte::kStation] = m_kontext.stationText(objekt.Station_Anfang);
            zeile.zelle[spalte::kBemerkung] = objekt.Name;
            m_zeilen.push_back(std::move(zeile));
        }
    }

    // A station beyond any range reaches every object, so the sheet's objects not shown yet come
    // last; objects outside the sheet's range are never shown.
    void restlicheObjekte() { objekteBis(m_kontext.absteigend() ? -1e9f : 1e9f); }

    void erzeugt(float station, int lage) {
        objekteBis(station);
        Rasterzeile& zeile = m_zeilen.emplace_back();
        // A row at the station of the previous row, stored or generated, shows the ditto mark
        // instead of the station.
        const bool gleich = m_vorige && std::fabs(*m_vorige - station) < kToleranz;
        zeile.zelle[spalte::kStation] = gleich ? std::string(kGridDitto) : m_kontext.stationText(station);
        if (!m_kontext.lagen.empty())
            zeile.zelle[spalte::kLage] = m_kontext.lagen[lage];
        m_vorige = station;
    }

    void gespeichert(const GespeicherteZeile& g) {
        objekteBis(g.station);
        Rasterzeile& zeile = m_zeilen.emplace_back();
        // Stored rows keep their number, values, heights and axis position, and always show their
        // station in full.
        zeile.zelle[spalte::kNr] = nummerText(g.messung.LfdNr);
        zeile.zelle[spalte::kStation] = m_kontext.stationText(g.station);
        zeile.zelle[spalte::kLage] = g.lage;
        for (int i = 0; i < kValueColumns; ++i)
            zeile.zelle[spalte::kWert1 + i] = schichtWertText(g.messung.Schicht[i]);
        zeile.zelle[spalte::kBemerkung] = g.messung.Bemerkungen;
        std::array<double, 5> hoehen;
        std::copy(std::begin(g.messung.Hoehe), std::end(g.messung.Hoehe), hoehen.begin());
        zeile.hoehen = hoehen;
        zeile.lageZurAchse = g.messung.LageZurAchse;
        m_vorige = g.station;
    }

private:
    bool imBlatt(float station) const {
        return station >= m_kontext.blatt.Station_Anfang - kToleranz &&
               station <= m_kontext.blatt.Station_Ende + kToleranz;
    }

    const Blattkontext& m_kontext;
    std::vector<Rasterzeile>& m_zeilen;
    std::vector<bool> m_gezeigt;
    std::optional<float> m_vorige;
};

int lageIndex(const Blattkontext& kontext, const std::string& lage) {
    auto found = std::find(kontext.lagen.begin(), kontext.lagen.end(), lage);
    return found == kontext.lagen.end() ? -1 : static_cast<int>(found - kontext.lagen.begin());
}

} // namespace

// At least one, so the modulo in weiter never divides by zero when there are no positions.
Lagenzyklus::Lagenzyklus(const Blattkontext& kontext, float station)
    : m_kontext(kontext), m_anzahl(std::max<int>(1, static_cast<int>(kontext.lagen.size()))),
      m_station(station) {}

void Lagenzyklus::weiter() {
    const CBauleistung& bl = m_kontext.bauleistung;
    bool naechsteStation = true;
    switch (bl.LZA_Typ) {
    case kLzaEinMesswertProStation:
        m_lage = (m_lage + 1) % m_anzahl;
        break;
    // The position bounces between the ends and the station advances every step: with three
    // positions, starting from 0 and moving up, it runs 0, 1, 2, 1, 0, 1; a single position never
    // moves.
    case kLzaAufUndAb:
        if (m_anzahl > 1) {
            if (m_lage + m_richtung < 0 || m_lage + m_richtung >= m_anzahl)
                m_richtung = -m_richtung;
            m_lage += m_richtung;
        }
        break;
    // Any other type visits all positions at one station before the next: with three positions,
    // (s,0), (s,1), (s,2), (s+1,0).
    default:
        m_lage = (m_lage + 1) % m_anzahl;
        naechsteStation = m_lage == 0;
        break;
    }
    if (naechsteStation)
        m_station = m_kontext.absteigend() ? vorherigeStation(bl, m_station)
                                           : tessarin::naechsteStation(bl, m_station);
}

void Lagenzyklus::setze(float station, int lage) {
    m_station = station;
    // A stored row whose position is not among the context's positions (index -1) moves only the
    // station.
    if (lage >= 0 && lage < m_anzahl) {
        // Coming back down from the last position, or up from the first, as the walk would.
        if (lage == m_anzahl - 1)
            m_richtung = -1;
        else if (lage == 0)
            m_richtung = 1;
        m_lage = lage;
    }
}

bool Lagenzyklus::imBereich() const {
    const CAufmassblatt& blatt = m_kontext.blatt;
    // Only the far end is checked, with the tolerance: past Station_Ende ascending, before
    // Station_Anfang descending.
    return m_kontext.absteigend() ? m_station >= blatt.Station_Anfang - kToleranz
                                  : m_station <= blatt.Station_Ende + kToleranz;
}

Blattraster blattzeilenErzeugen(const Blattkontext& kontext,
                                const std::vector<GespeicherteZeile>& gespeichert, int mindestens) {
    std::vector<Rasterzeile> zeilen;
    // Rows are built in place: a row of fourteen texts is worth not moving a thousand times over.
    zeilen.reserve(gespeichert.size() + static_cast<size_t>(kontext.objekte.size()) +
                   static_cast<size_t>(stationsplaetze(kontext)));
    Zeilenbau bau(kontext, zeilen);
    const CAufmassblatt& blatt = kontext.blatt;
    Lagenzyklus zyklus(kontext, kontext.absteigend() ? blatt.Station_Ende : blatt.Station_Anfang);
    const int anzahlLagen = static_cast<int>(kontext.lagen.size());
    for (const GespeicherteZeile& g : gespeichert) {
        const int lage = lageIndex(kontext, g.lage);
        // For the normal type, or an unknown position, no rows are filled in before a stored one.
        if (kontext.bauleistung.LZA_Typ != kLzaNormal && lage >= 0) {
            // Rows missing before a stored one keep the walk of the positions intact.
            for (int i = 0; i < anzahlLagen && zyklus.lage() != lage && zyklus.imBereich(); ++i) {
                bau.erzeugt(zyklus.station(), zyklus.lage());
                zyklus.weiter();
            }
        }
        bau.gespeichert(g);
        zyklus.setze(g.station, lage);
        zyklus.weiter();
    }
    if (anzahlLagen > 0) {
        while (zyklus.imBereich()) {
            bau.erzeugt(zyklus.station(), zyklus.lage());
            zyklus.weiter();
        }
    }
    bau.restlicheObjekte();
    // At least 100 free rows past the built ones, more when mindestens asks for it.
    const int gesamt = std::max(mindestens, static_cast<int>(zeilen.size()) + 100);
    return Blattraster(std::move(zeilen), gesamt);
}

int64_t stationsplaetze(const Blattkontext& kontext) {
    const float abstand = stationsSchritt(kontext.bauleistung) * 1000.0f;
    const float strecke = (kontext.blatt.Station_Ende - kontext.blatt.Station_Anfang) * 1000.0f;
    // Both ends count, with 0.4 m of tolerance: a 100 m sheet with a 20 m step gives (100 + 0.4 +
    // 20) / 20 = 6.02, so 6 stations, times the number of positions.
    const int stationen = static_cast<int>((strecke + 0.4f + abstand) / abstand);
    return std::max<int64_t>(0, int64_t{stationen} * static_cast<int64_t>(kontext.lagen.size()));
}

int rasterGroesse(const Blattkontext& kontext, int gespeicherteZeilen) {
    // The larger of the places the range offers and the context's messpunkte, plus the stored rows
    // and 100 free rows.
    const int64_t n = std::max(stationsplaetze(kontext), kontext.messpunkte);
    return static_cast<int>(n) + gespeicherteZeilen + 100;
}

std::string nummerText(float lfdNr) {
    // Point numbers are whole numbers nearly always; "%g" shows those as integers (up to six
    // digits), and printf is slow enough to matter for a thousand rows.
    if (!std::signbit(lfdNr) && lfdNr < 1e6f && lfdNr == std::trunc(lfdNr))
        return std::to_string(static_cast<int32_t>(lfdNr));
    // Other values, such as 2.5, negatives or numbers from a million up, go through "%g", so
    // 1000000 becomes "1e+06".
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(lfdNr));
    return text;
}

} // namespace tessarin
