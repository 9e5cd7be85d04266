#include "reports/Seitenaufteilung.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tessarin {

namespace {

constexpr int kObjekteVorEinerZeile = 5;

std::pair<float, float> geordnet(float a, float b) {
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

int auswertungSeitenzahl(int zeilen) {
    if (zeilen <= 0)
        return 0;
    if (zeilen <= kAuswertungZeilenErsteSeite)
        return 1;
    const int rest = zeilen - kAuswertungZeilenErsteSeite;
    return 1 + (rest + kAuswertungZeilenFolgeseite - 1) / kAuswertungZeilenFolgeseite;
}

Seitenzeilen auswertungSeitenzeilen(int zeilen, int seite) {
    Seitenzeilen s;
    int platz = kAuswertungZeilenErsteSeite;
    if (seite > 1) {
        // One row more than the later pages hold went onto the first page.
        s.erste = (seite - 1) * kAuswertungZeilenFolgeseite + 1;
        platz = kAuswertungZeilenFolgeseite;
    }
    s.anzahl = std::clamp(zeilen - s.erste, 0, platz);
    s.leer = platz - s.anzahl;
    return s;
}

std::vector<Slot> aufmassSlots(std::span<const SlotZeile> zeilen, const BLObjektList& objekte,
                               float stationAnfang, float stationEnde) {
    std::vector<Slot> slots;
    const auto bereich = geordnet(stationAnfang, stationEnde);
    int letztesObjekt = -1;
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const SlotZeile& zeile = zeilen[i];
        for (int n = 0; zeile.station && n < kObjekteVorEinerZeile; ++n) {
            const int naechstes = objekte.nextStartingAtOrBefore(letztesObjekt, *zeile.station, bereich);
            if (naechstes < 0)
                break;
            slots.push_back({SlotArt::Objekt, naechstes});
            letztesObjekt = naechstes;
        }
        const bool eingefuegt = zeile.lfdNr != std::trunc(zeile.lfdNr);
        slots.push_back({eingefuegt ? SlotArt::Bemerkung : SlotArt::Messung, i});
    }
    return slots;
}

int aufmassSeitenzahl(int zeilen, int objekteImBereich) {
    return (zeilen + objekteImBereich + kSlotsProBlattseite - 1) / kSlotsProBlattseite;
}

int objekteImBereich(const BLObjektList& objekte, float stationAnfang, float stationEnde) {
    const auto bereich = geordnet(stationAnfang, stationEnde);
    return objekte.countStartingIn(bereich.first, bereich.second);
}

std::vector<BlattImDruck> druckliste(const MesspunktList& punkte, std::span<const Blattbereich> blaetter,
                                     const BLObjektList& objekte) {
    std::map<int32_t, const Blattbereich*> bereiche;
    for (const Blattbereich& b : blaetter)
        bereiche.emplace(b.Aufmassblatt_ID, &b);
    std::vector<BlattImDruck> liste;
    std::map<int32_t, size_t> position;
    for (const MesspunktEintrag& eintrag : punkte.entries()) {
        auto bereich = bereiche.find(eintrag.Aufmassblatt_ID);
        if (bereich == bereiche.end())
            continue;
        auto [it, neu] = position.emplace(eintrag.Aufmassblatt_ID, liste.size());
        if (neu) {
            const Blattbereich& b = *bereich->second;
            liste.push_back(
                {b.Aufmassblatt_ID, objekteImBereich(objekte, b.Station_Anfang, b.Station_Ende), 0});
        }
        ++liste[it->second].zeilen;
    }
    for (BlattImDruck& blatt : liste)
        blatt.seiten = aufmassSeitenzahl(blatt.zeilen, 0);
    return liste;
}

int druckSeitenzahl(std::span<const BlattImDruck> liste) {
    int seiten = 0;
    for (const BlattImDruck& blatt : liste)
        seiten += blatt.seiten;
    return seiten;
}

std::optional<Seitenzuordnung> seiteZuordnen(std::span<const BlattImDruck> liste, int seite) {
    if (seite < 1)
        return std::nullopt;
    int davor = 0;
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        if (seite <= davor + liste[i].seiten)
            return Seitenzuordnung{i, seite - davor};
        davor += liste[i].seiten;
    }
    return std::nullopt;
}

} // namespace tessarin
