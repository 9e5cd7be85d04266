#include "evaluation/Zeilenaufbau.h"

#include "core/model/NumberText.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Schichtgruppen.h"

#include <cmath>

namespace tessarin {

namespace {

// More objects than this starting before one point are left for the following points.
constexpr int kObjekteProPunkt = 5;

std::string dickenText(float dicke) {
    return dicke > 0 ? formatFixed(dicke, 1) : std::string();
}

// The texture depth is in millimetres and comes off the surface course, never below 0.
float nachRautiefe(float ds, const CBauleistung& bl) {
    if (!bl.RautiefeOK || ds <= 0)
        return ds;
    float ergebnis = ds - bl.Rautiefe / 10;
    return ergebnis < 0 ? 0.0f : ergebnis;
}

CAuswertungszeile objektZeile(const CBLObjekt& objekt, float lfdNr) {
    CAuswertungszeile zeile;
    zeile.LfdNrText = lfdNrText(lfdNr);
    zeile.ObjektName = objekt.Name;
    zeile.Objektzeile = true;
    return zeile;
}

} // namespace

std::string lfdNrText(float lfdNr) {
    return std::to_string(static_cast<int>(lfdNr));
}

Zeilenaufbau::Zeilenaufbau(const CBauleistung& bauleistung, const Spaltentabelle& spalten)
    : m_bauleistung(bauleistung), m_form(stationFormOf(bauleistung)) {
    for (int s = 0; s < kSpalten; ++s)
        m_grenzdickeEinzel[s] = readBack(spalten[s].Grenzdicke_Einzel);
}

void Zeilenaufbau::aufbauen(const MesspunktList& punkte, const BLObjektList& objekte,
                            CAuswZeilenListe& zeilen) const {
    zeilen.reservieren(punkte.size() + objekte.size());
    StationDittoFormatter stationen;
    int objektCursor = -1;
    for (const MesspunktEintrag& eintrag : punkte.entries()) {
        const float station = eintrag.punkt.Station;
        for (int i = 0; i < kObjekteProPunkt; ++i) {
            int naechstes = objekte.nextStartingAtOrBefore(objektCursor, station);
            if (naechstes < 0)
                break;
            objektCursor = naechstes;
            zeilen.anhaengen(objektZeile(objekte[naechstes], eintrag.punkt.LfdNr));
        }
        const CBLObjekt* umgebendes = objekte.containing(station);
        if (umgebendes && !umgebendes->Messwerte_erfassen)
            continue;
        if (eintrag.punkt.LfdNr > std::trunc(eintrag.punkt.LfdNr))
            continue; // an inserted point
        zeilen.anhaengen(messpunktZeile(eintrag, stationen));
    }
}

CAuswertungszeile Zeilenaufbau::messpunktZeile(const MesspunktEintrag& e, StationDittoFormatter& stationen) const {
    const CBauleistung& bl = m_bauleistung;
    CAuswertungszeile z;
    z.LfdNrText = lfdNrText(e.punkt.LfdNr);
    z.StationText = stationen.format(e.punkt.Station, m_form, kStationDecimals);
    z.Station = e.punkt.Station;
    z.Ort = e.punkt.LZA;
    // The row shows the heights in the order of the levelling report, not the stored order
    // HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5.
    const int hoehen[kZeilenHoehen] = {2, 1, 0, 3, 4};
    for (int i = 0; i < kZeilenHoehen; ++i)
        if (e.Hoehe[hoehen[i]] > 0)
            z.Hoehen[i] = formatFixed(e.Hoehe[hoehen[i]], 3);
    if (e.LageZurAchse >= kNoLageZurAchse + 1)
        z.LageZurAchse = std::to_string(e.LageZurAchse);
    z.Bemerkung = e.messungBemerkungen;

    if (e.FS > 0) {
        z.WertText[kSpalteFS] = dickenText(e.FS);
        z.Wert[kSpalteFS] = e.FS;
    }
    const float ds = nachRautiefe(e.DS, bl);
    schichtSetzen(z, kSpalteTS2, e.TS2, bl.Tragschicht2_ID);
    schichtSetzen(z, kSpalteTS1, e.TS1, bl.Tragschicht_ID);
    schichtSetzen(z, kSpalteBS, e.BS, bl.Binderschicht_ID);
    schichtSetzen(z, kSpalteDS, ds, bl.Deckschicht_ID);
    if (e.dsGekappt)
        z.WertText[kSpalteDS] = "* " + formatFixed(z.Wert[kSpalteDS], 1);

    deckeSetzen(z, bl.Deckschicht_ID == 0, m_grenzdickeEinzel[kSpalteDecke]);
    deckePlusTSSetzen(z, m_grenzdickeEinzel[kSpalteDeckePlusTS], true);
    return z;
}

void Zeilenaufbau::schichtSetzen(CAuswertungszeile& z, int spalte, float dicke, int16_t mischgutId) const {
    // The text is written even for a layer the work item does not have; the flag keeps it out
    // of every group and mean.
    z.WertText[spalte] = dickenText(dicke);
    z.Wert[spalte] = dicke > 0 ? dicke : 0.0f;
    if (mischgutId == 0)
        z.Schicht_fehlt[spalte] = true;
    else if (dicke == kMissingValue)
        z.fehlender_Messwert[spalte] = true;
    else if (dicke <= 0)
        z.kein_Wert[spalte] = true;
    else if (readBack(z.WertText[spalte]) < m_grenzdickeEinzel[spalte])
        z.unter_Grenzdicke[spalte] = true;
}

} // namespace tessarin
