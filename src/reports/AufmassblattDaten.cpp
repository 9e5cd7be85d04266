/*
 * Reads one measurement sheet and everything its printout needs into an AufmassblattDaten, then
 * derives from that the slot rows and the page count that the page drawing uses. aufmassblattLaden
 * has to run first, because slotZeilen and seiten only read what it filled in.
 */
#include "reports/AufmassblattDaten.h"

#include "core/model/NumberText.h"
#include "store/CDb.h"

namespace tessarin {

using store::ListQuery;

// Each row passes on its LfdNr. It passes on a station only when its point was read, so a row
// without a point carries no station.
std::vector<SlotZeile> AufmassblattDaten::slotZeilen() const {
    std::vector<SlotZeile> ergebnis;
    ergebnis.reserve(zeilen.size());
    for (const Blattzeile& z : zeilen)
        ergebnis.push_back({z.messung.LfdNr, z.mitPunkt ? std::optional<float>(z.station) : std::nullopt});
    return ergebnis;
}

// The page count comes from two things: the number of rows, and the objects that lie between the
// sheet's start and end stations.
int AufmassblattDaten::seiten() const {
    return aufmassSeitenzahl(static_cast<int>(zeilen.size()),
                             objekteImBereich(objekte, blatt.Station_Anfang, blatt.Station_Ende));
}

namespace {

// "Vorschrift (Fassung: ...)" of the work item's TPD edition, empty without one.
std::string tpdText(CDb& db, int16_t tpdId) {
    CTPDData tpd;
    tpd.TPD_ID = tpdId;
    if (!db.read(tpd))
        return {};
    return tpd.Fassung.empty() ? tpd.Vorschrift : tpd.Vorschrift + " (Fassung: " + tpd.Fassung + ")";
}

} // namespace

bool aufmassblattLaden(CDb& db, int32_t aufmassblattId, AufmassblattDaten& daten) {
    // The target is reset first, so nothing from an earlier sheet survives when the same object is
    // reused.
    daten = AufmassblattDaten{};
    daten.blatt.Aufmassblatt_ID = aufmassblattId;
    if (!db.read(daten.blatt) || !kopfdatenLaden(db, daten.blatt.Bauleistung_ID, -1, daten.kopf))
        return false;
    const CBauleistung& bl = daten.kopf.bauleistung;

    std::vector<CMessung> messungen;
    if (!db.list(ListQuery::where("Aufmassblatt_ID", aufmassblattId).orderBy("LfdNr"), messungen) ||
        !db.loadObjects(bl.Bauleistung_ID, daten.objekte))
        return false;
    daten.zeilen.reserve(messungen.size());
    for (CMessung& messung : messungen) {
        Blattzeile& zeile = daten.zeilen.emplace_back();
        CMesspunkt punkt;
        punkt.Bauleistung_ID = bl.Bauleistung_ID;
        punkt.LfdNr = messung.LfdNr;
        // A measurement whose point cannot be read still gets a row. That row keeps mitPunkt
        // false, station 0 and an empty position text.
        if (db.read(punkt)) {
            zeile.mitPunkt = true;
            zeile.station = punkt.Station;
            zeile.lage = punkt.LZA;
        }
        // The measurement is moved only after the point lookup, because that lookup took its LfdNr
        // from it.
        zeile.messung = std::move(messung);
    }

    daten.vorschrift = tpdText(db, bl.TPD_ID);
    for (int i = 0; i < kValueColumns; ++i)
        daten.gegenpole[i] = gegenpolText(db, daten.blatt.Gegenpol[i]);

    CGeraetetyp geraet;
    geraet.Geraetetyp_ID = daten.blatt.GeraeteTyp_ID;
    if (db.read(geraet)) {
        daten.geraet =
            geraet.Geraetename.empty() ? geraet.Geraetetyp : geraet.Geraetetyp + ", " + geraet.Geraetename;
        daten.kalibrierung = geraet.Lastcalib;
    }
    // The device's own calibration text takes precedence. The sheet's last calibration date is
    // used only when the device cannot be read or its text is empty.
    if (daten.kalibrierung.empty())
        daten.kalibrierung = dateText(daten.blatt.LastKalDate);
    return true;
}

} // namespace tessarin
