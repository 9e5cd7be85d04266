/*
 * Builds an evaluation from a source in a fixed order and answers the reports' queries on it.
 * auswerten first resets all state and reads the work item. It then derives the station format and
 * construction, reads both rule editions and sets target and limit thicknesses per column. After
 * that it builds the rows from points and objects, fills in missing values and selects the whole
 * row list as the range. The query methods map a layer index or deduction position to a column and
 * read the summary or the rows; an index without a column gives an empty result.
 */
#include "evaluation/CAuswertung.h"

#include "core/model/NumberText.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/CZTVA.h"
#include "evaluation/CZTVT.h"
#include "evaluation/Grenzdicken.h"
#include "evaluation/Schichtaufbau.h"
#include "evaluation/Schichtindex.h"
#include "evaluation/Sonderauffuellung.h"
#include "evaluation/Vorschriftentext.h"
#include "evaluation/Zeilenaufbau.h"

namespace tessarin {

void CAuswertung::zuruecksetzen() {
    m_kopf = AuswertungsKopf{};
    m_bauleistung = CBauleistung{};
    m_abrBereich.reset();
    m_spalten = Spaltentabelle{};
    m_zeilen.leeren();
    // Every deduction position starts switched off until the deduction builds its lines again.
    m_einzelabzugAktiv = {};
}

bool CAuswertung::auswerten(AuswertungsQuelle& quelle, int32_t bauleistungId) {
    zuruecksetzen();
    if (!quelle.leseBauleistung(bauleistungId, m_bauleistung))
        return false;
    const CBauleistung& bl = m_bauleistung;
    m_kopf.Stationsformat = stationFormOf(bl);
    m_kopf.Bauweise = Schichtaufbau(bl).bauweise();

    // An edition that cannot be read keeps its defaults: no reductions at all.
    CZTVA ztva;
    ztva.lesen(quelle, bl.ZTV_Asphalt_ID);
    ztva.flagsSetzen(bl);
    CZTVT ztvt;
    ztvt.lesen(quelle, bl.ZTVT_ID);
    m_kopf.Vorschriftentext = vorschriftentext(ztvt, ztva, bl.SpAuswertung);

    solldickenSetzen(bl, m_spalten);
    grenzdickenSetzen(bl, ztva, ztvt, m_spalten);

    BLObjektList objekte;
    quelle.leseObjekte(bl.Bauleistung_ID, objekte);
    // Whatever aufbauen reports as missing goes straight to sonderauffuellung, which works on the
    // rows just built.
    const auto fehlend = Zeilenaufbau(bl, m_spalten).aufbauen(quelle.punktliste(bl), objekte, m_zeilen);
    sonderauffuellung(bl, m_spalten, fehlend, m_zeilen);

    // With no rows this asks for 0 to -1; bereichWaehlen clamps l to -1, so its loop runs zero
    // times and the sums stay empty.
    bereichWaehlen(0, m_zeilen.size() - 1);
    m_kopf.Auswertungsort = bl.Auswertungsort;
    m_kopf.Auswertungsdatum = dateText(bl.Auswertungsdatum);
    return true;
}

SpaltenAuskunft CAuswertung::zusammenfassung(int schichtIndex) const {
    const int s = spalteDesSchichtindex(schichtIndex);
    if (s < 0)
        return {};
    const int position = abzugspositionDesSchichtindex(schichtIndex);
    // A column whose layer has no deduction position (position below 0) reports the deduction as
    // off.
    return {m_spalten[s], position >= 0 && m_einzelabzugAktiv[position]};
}

SpaltenAuskunft CAuswertung::zusammenfassungSechserfolge(int position) const {
    return zusammenfassung(schichtindexDerSechserfolge(position));
}

SpaltenAuskunft CAuswertung::zusammenfassungBerichtsspalte(int spalte) const {
    return zusammenfassung(schichtindexDerBerichtsspalte(spalte));
}

ZellAuskunft CAuswertung::zelle(int zeile, int schichtIndex) const {
    const int s = spalteDesSchichtindex(schichtIndex);
    if (s < 0 || zeile < 0 || zeile >= m_zeilen.size())
        return {};
    const CAuswertungszeile& z = m_zeilen[zeile];
    return {z.wertText(s), z.unter_Grenzdicke[s], z.fehlender_Messwert[s], z.kein_Wert[s]};
}

std::string CAuswertung::stationstext(int zeile) const {
    // When stationsquelle finds no row (-1), the station text is empty.
    const int quelle = m_zeilen.stationsquelle(zeile, absteigend());
    return quelle < 0 ? std::string() : m_zeilen[quelle].StationText;
}

int CAuswertung::anzahlWerte(int abzugsposition) const {
    // Indexed in the deduction position order the header gives, so position 6 maps to FS.
    static constexpr int spalten[] = {kSpalteTS1,         kSpalteBS,  kSpalteDS, kSpalteDecke,
                                      kSpalteDeckePlusTS, kSpalteTS2, kSpalteFS};
    if (abzugsposition < 0 || abzugsposition >= static_cast<int>(std::size(spalten)))
        return 0;
    const int s = spalten[abzugsposition];
    int anzahl = 0;
    // Counts over the whole row list, not the evaluated range; object rows carry no values.
    for (const CAuswertungszeile& z : m_zeilen) {
        if (z.Objektzeile)
            continue;
        // The binder position also counts the spare column, which shares its limits.
        bool hatText = z.hatWertText(s) || (s == kSpalteBS && z.hatWertText(kSpalteReserve));
        anzahl += hatText ? 1 : 0;
    }
    return anzahl;
}

void CAuswertung::ortDatumSetzen(std::string ort, int32_t datum) {
    // Copying ort into the work item before it is moved into the header keeps both equal; the raw
    // date goes to the work item and its text to the header.
    m_bauleistung.Auswertungsort = ort;
    m_bauleistung.Auswertungsdatum = datum;
    m_kopf.Auswertungsort = std::move(ort);
    m_kopf.Auswertungsdatum = dateText(datum);
}

} // namespace tessarin
