/*
 * Serves an evaluation source from plain vectors. The constructor copies the built-in editions and
 * sets up one work item and one sheet. Tests then add points, measurement rows and objects, and
 * each lese method copies the matching entry out by id. punktliste rebuilds its list from the
 * points and rows on every call, so it reflects everything added up to then.
 */
#include "support/SpeicherQuelle.h"

#include "core/model/EingebauteRegelwerke.h"
#include "core/model/LayerCodes.h"

#include <algorithm>

namespace tessarin::test {

namespace {

// Linear search comparing the member named by feld with id; the first match is copied, and on no
// match ergebnis is left untouched.
template <typename Liste, typename Id, typename Feld>
bool finden(const Liste& liste, Id id, Feld feld, typename Liste::value_type& ergebnis) {
    auto it = std::find_if(liste.begin(), liste.end(), [&](const auto& e) { return e.*feld == id; });
    if (it == liste.end())
        return false;
    ergebnis = *it;
    return true;
}

} // namespace

SpeicherQuelle::SpeicherQuelle() {
    // Only the data part of each built-in entry is kept.
    for (const EingebauteZTVA& e : eingebauteZTVA())
        ztva.push_back(e.daten);
    ztvt.assign(eingebauteZTVT().begin(), eingebauteZTVT().end());
    tpd.assign(eingebauteTPD().begin(), eingebauteTPD().end());

    // The only id that leseBauleistung answers.
    bauleistung.Bauleistung_ID = 1;
    bauleistung.ZTV_Asphalt_ID = 3;   // ZTV Asphalt - StB 07 / 13
    bauleistung.ZTVT_ID = 1;          // ZTVT - StB 95
    bauleistung.Deckschicht_ID = 12;  // SMA 8 N
    bauleistung.Binderschicht_ID = 3; // AC 22 B S
    bauleistung.Tragschicht_ID = 4;   // AC 22 T S, an asphalt base course
    bauleistung.Soll_Deckschicht = 4.0f;
    bauleistung.Soll_Abi1 = 4.0f;
    bauleistung.Soll_Tragschicht = 10.0f;
    bauleistung.Station_Anfang = 1.0f;
    bauleistung.Station_Ende = 1.5f;

    blatt.Aufmassblatt_ID = 1;
    // The sheet's columns in layer order; messpunkt fills Schicht in the same order, so column i
    // holds the i-th thickness of Dicken.
    const uint8_t spalten[] = {kDS, kBS, kTS2, kTS1, kFS};
    std::copy(std::begin(spalten), std::end(spalten), blatt.MessType);
}

bool SpeicherQuelle::leseBauleistung(int32_t bauleistungId, CBauleistung& ergebnis) {
    if (bauleistungId != bauleistung.Bauleistung_ID)
        return false;
    ergebnis = bauleistung;
    return true;
}

bool SpeicherQuelle::leseZTVA(int16_t id, CZTVAData& edition) {
    return finden(ztva, id, &CZTVAData::ZTV_Asphalt_ID, edition);
}

bool SpeicherQuelle::leseZTVT(int16_t id, CZTVTData& edition) {
    return finden(ztvt, id, &CZTVTData::ZTVT_ID, edition);
}

bool SpeicherQuelle::leseTPD(int16_t id, CTPDData& edition) {
    return finden(tpd, id, &CTPDData::TPD_ID, edition);
}

bool SpeicherQuelle::leseAbrBereich(int16_t id, CAbrBereich& bereich) {
    return finden(bereiche, id, &CAbrBereich::AbrBer_ID, bereich);
}

bool SpeicherQuelle::leseAbzugsberechnung(int32_t id, CAbzugsberechnung& abzug) {
    // Deductions are found by their work item's id.
    return finden(abzuege, id, &CAbzugsberechnung::Bauleistung_ID, abzug);
}

const MesspunktList& SpeicherQuelle::punktliste(const CBauleistung& bl) {
    // Rebuilt from the current points with the given work item's settings; the returned reference
    // stays the same member and changes on the next call.
    m_punktliste.reset(punkte, {bl.SpAuswertung, bl.Deckschicht_ID});
    m_punktliste.addAufmassblatt(blatt, messungen);
    return m_punktliste;
}

// The work item id is ignored; all objects are returned.
bool SpeicherQuelle::leseObjekte(int32_t, BLObjektList& liste) {
    liste = BLObjektList(objekte);
    return true;
}

// Point and row share lfdNr, which links them.
CMessung& SpeicherQuelle::messpunkt(float lfdNr, float station, Dicken d) {
    CMesspunkt p;
    p.Bauleistung_ID = bauleistung.Bauleistung_ID;
    p.LfdNr = lfdNr;
    p.Station = station;
    punkte.push_back(p);
    CMessung m;
    m.Aufmassblatt_ID = blatt.Aufmassblatt_ID;
    m.LfdNr = lfdNr;
    const float werte[] = {d.DS, d.BS, d.TS2, d.TS1, d.FS};
    std::copy(std::begin(werte), std::end(werte), m.Schicht);
    messungen.push_back(m);
    // The reference points into messungen, which the next messpunkt may reallocate, so use it
    // before adding another point.
    return messungen.back();
}

void SpeicherQuelle::objekt(const char* name, float anfang, float ende, bool messwerte) {
    CBLObjekt o;
    o.Bauleistung_ID = bauleistung.Bauleistung_ID;
    o.Name = name;
    o.Station_Anfang = anfang;
    o.Station_Ende = ende;
    o.Messwerte_erfassen = messwerte;
    objekte.push_back(o);
}

} // namespace tessarin::test
