#include "evaluation/Zeilenaufbau.h"

#include "evaluation/ReadBack.h"
#include "evaluation/Schichtgruppen.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace tessarin {

namespace {

// More objects than this starting before one point are left for the following points.
constexpr int kObjekteProPunkt = 5;

// The texture depth is in millimetres and comes off the surface course, never below 0.
float nachRautiefe(float ds, const CBauleistung& bl) {
    if (!bl.RautiefeOK || ds <= 0)
        return ds;
    float ergebnis = ds - bl.Rautiefe / 10;
    return ergebnis < 0 ? 0.0f : ergebnis;
}

// Written into the row's own string, without a temporary one for every row.
void lfdNrTextSetzen(std::string& text, float lfdNr) {
    char ziffern[16];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, static_cast<int>(lfdNr)).ptr;
    text.assign(ziffern, ende);
}

} // namespace

std::string lfdNrText(float lfdNr) {
    std::string text;
    lfdNrTextSetzen(text, lfdNr);
    return text;
}

Zeilenaufbau::Zeilenaufbau(const CBauleistung& bauleistung, const Spaltentabelle& spalten)
    : m_bauleistung(bauleistung), m_form(stationFormOf(bauleistung)) {
    for (int s = 0; s < kSpalten; ++s)
        m_grenzdickeEinzel[s] = readBack(spalten[s].Grenzdicke_Einzel);
}

std::array<int, kSpalten> Zeilenaufbau::aufbauen(const MesspunktList& punkte, const BLObjektList& objekte,
                                                 CAuswZeilenListe& zeilen) const {
    std::array<int, kSpalten> fehlend{};
    zeilen.reservieren(punkte.size() + objekte.size());
    StationDittoFormatter stationen;
    const ObjektSuche objektSuche(objekte);
    int objektCursor = -1;
    // The points of one station come one after the other and lie in the same object.
    std::optional<float> gesuchteStation;
    const CBLObjekt* umgebendes = nullptr;
    for (const MesspunktEintrag& eintrag : punkte.entries()) {
        const float station = eintrag.punkt.Station;
        for (int i = 0; i < kObjekteProPunkt; ++i) {
            int naechstes = objekte.nextStartingAtOrBefore(objektCursor, station);
            if (naechstes < 0)
                break;
            objektCursor = naechstes;
            CAuswertungszeile& objektzeile = zeilen.neueZeile();
            lfdNrTextSetzen(objektzeile.LfdNrText, eintrag.punkt.LfdNr);
            objektzeile.ObjektName = objekte[naechstes].Name;
            objektzeile.Objektzeile = true;
        }
        if (gesuchteStation != station) {
            umgebendes = objektSuche.containing(station);
            gesuchteStation = station;
        }
        if (umgebendes && !umgebendes->Messwerte_erfassen)
            continue;
        if (eintrag.punkt.LfdNr > std::trunc(eintrag.punkt.LfdNr))
            continue; // an inserted point
        CAuswertungszeile& zeile = zeilen.neueZeile();
        messpunktZeileFuellen(zeile, eintrag, stationen);
        for (int s = 0; s < kSpalten; ++s)
            fehlend[s] += zeile.fehlender_Messwert[s] ? 1 : 0;
    }
    return fehlend;
}

void Zeilenaufbau::messpunktZeileFuellen(CAuswertungszeile& z, const MesspunktEintrag& e,
                                         StationDittoFormatter& stationen) const {
    const CBauleistung& bl = m_bauleistung;
    lfdNrTextSetzen(z.LfdNrText, e.punkt.LfdNr);
    z.StationText = stationen.format(e.punkt.Station, m_form, kStationDecimals);
    z.Station = e.punkt.Station;
    z.Ort = e.punkt.LZA;
    // The row keeps the heights in the order of the levelling report, not the stored order
    // HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5.
    const int hoehen[kZeilenHoehen] = {2, 1, 0, 3, 4};
    for (int i = 0; i < kZeilenHoehen; ++i)
        z.Hoehe[i] = e.Hoehe[hoehen[i]];
    z.LageZurAchse = e.LageZurAchse;
    z.Bemerkung = e.messungBemerkungen;

    z.Wert[kSpalteFS] = e.FS > 0 ? e.FS : 0.0f;
    schichtSetzen(z, kSpalteTS2, e.TS2, bl.Tragschicht2_ID);
    schichtSetzen(z, kSpalteTS1, e.TS1, bl.Tragschicht_ID);
    schichtSetzen(z, kSpalteBS, e.BS, bl.Binderschicht_ID);
    schichtSetzen(z, kSpalteDS, nachRautiefe(e.DS, bl), bl.Deckschicht_ID);
    z.ersetzt[kSpalteDS] = e.dsGekappt;

    deckeSetzen(z, bl.Deckschicht_ID == 0, m_grenzdickeEinzel[kSpalteDecke]);
    deckePlusTSSetzen(z, m_grenzdickeEinzel[kSpalteDeckePlusTS], true);
}

void Zeilenaufbau::schichtSetzen(CAuswertungszeile& z, int spalte, float dicke, int16_t mischgutId) const {
    // The value is kept even for a layer the work item does not have; the flag keeps it out of
    // every group and mean.
    z.Wert[spalte] = dicke > 0 ? dicke : 0.0f;
    if (mischgutId == 0)
        z.Schicht_fehlt[spalte] = true;
    else if (dicke == kMissingValue)
        z.fehlender_Messwert[spalte] = true;
    else if (dicke <= 0)
        z.kein_Wert[spalte] = true;
    else if (z.gezeigterWert(spalte) < m_grenzdickeEinzel[spalte])
        z.unter_Grenzdicke[spalte] = true;
}

} // namespace tessarin
