/*
 * Sets the compensation sheet up on an evaluation. Each layer with a mix takes target and mean
 * from its column texts and starts billing at the mean. The factor comes from the asphalt edition,
 * and the stored work item decides whether the transfers are computed or its manual values are
 * taken. The billing thicknesses then go back into the columns, and the layer groups are summed
 * from the texts just written. The protocol takes at most twelve lines.
 */
#include "evaluation/Ausgleichsberechnung.h"

#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/AuswertungsQuelle.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/CZTVA.h"
#include "evaluation/ReadBack.h"

namespace tessarin {

namespace {

// A billing thickness as the evaluation shows it; nothing for a layer without thickness.
std::string dickeText(double dicke) {
    // Zero or less gives an empty text, so a column of a layer without thickness shows nothing.
    return dicke > 0 ? formatFixed(dicke, 2) : std::string();
}

} // namespace

bool ausgleichNurNaechsteSchicht(const CBauleistung& bl) {
    return bl.Ausgleich_nur1Schicht && bl.SpAuswertung != kSpSachsenAnhalt;
}

Ausgleichsberechnung::Ausgleichsberechnung() {
    // Indexed by AusgleichLage, so the order must stay DS, BS, TS1, TS2, FS.
    const char* namen[kAusgleichSchichten] = {"Deckschicht", "Binderschicht", "Tragschicht 1",
                                              "Tragschicht 2", "Fundationssch."};
    for (int i = 0; i < kAusgleichSchichten; ++i)
        m_schichten[i].name = namen[i];
}

void Ausgleichsberechnung::einrichten(CAuswertung& auswertung, AuswertungsQuelle& quelle) {
    *this = Ausgleichsberechnung();
    const CBauleistung& bl = auswertung.bauleistung();
    struct Lage {
        int lage;
        int16_t mischgut;
        int spalte;
    };
    const Lage lagen[] = {{kAusglTS1, bl.Tragschicht_ID, kSpalteTS1},
                          {kAusglTS2, bl.Tragschicht2_ID, kSpalteTS2},
                          {kAusglBS, bl.Binderschicht_ID, kSpalteBS},
                          {kAusglFS, bl.Fundschicht_ID, kSpalteFS},
                          {kAusglDS, bl.Deckschicht_ID, kSpalteDS}};
    for (const Lage& l : lagen) {
        // A mix ID of 0 leaves the layer not vorhanden with zero thicknesses, so no transfer or
        // cut touches it.
        if (l.mischgut == 0)
            continue;
        AusgleichSchicht& s = m_schichten[l.lage];
        // Read back from the column texts, so the sheet computes with the rounded values the
        // evaluation shows.
        s.Solldicke = readBack(auswertung.spalte(l.spalte).Solldicke);
        s.Istdicke = readBack(auswertung.spalte(l.spalte).Istdicke);
        s.Abrechnungsdicke = s.Istdicke;
        s.vorhanden = true;
    }
    CZTVA ztva;
    // When the edition cannot be read the factor stays 1, and the surface course is paid only up
    // to its target.
    if (ztva.lesen(quelle, bl.ZTV_Asphalt_ID))
        m_faktor = ztva.verguetungsFaktor();
    // Must come before modusLaden: the remaining-difference checks of the transfers start from
    // these differences.
    differenzenBilden();
    modusLaden(quelle, bl.Bauleistung_ID);
    abrechnungsdickenSchreiben(auswertung);
}

void Ausgleichsberechnung::differenzenBilden() {
    for (AusgleichSchicht& s : m_schichten)
        s.differenzenBilden();
    for (AusgleichSchicht& s : m_zusatz)
        s.differenzenBilden();
}

void Ausgleichsberechnung::modusLaden(AuswertungsQuelle& quelle, int32_t bauleistungId) {
    CBauleistung bl;
    // On a failed read the billing thicknesses stay at the means, and place and date stay empty.
    if (!quelle.leseBauleistung(bauleistungId, bl))
        return;
    m_nurNaechsteSchicht = ausgleichNurNaechsteSchicht(bl);
    m_automatisch = bl.autom_Berechnung;
    if (m_automatisch)
        berechnen(m_nurNaechsteSchicht);
    else
        manuelleWerteLaden(bl);
    m_ort = bl.AD_Ort;
    m_datum = bl.AD_Datum;
}

void Ausgleichsberechnung::manuelleWerteLaden(const CBauleistung& bl) {
    // The stored values replace the billing thickness of every layer, built or not; targets and
    // means stay as the evaluation gave them.
    m_schichten[kAusglDS].Abrechnungsdicke = bl.AD_Deckschicht;
    m_schichten[kAusglBS].Abrechnungsdicke = bl.AD_Abi1;
    m_schichten[kAusglTS1].Abrechnungsdicke = bl.AD_Tragschicht;
    m_schichten[kAusglTS2].Abrechnungsdicke = bl.AD_Tragschicht2;
    m_schichten[kAusglFS].Abrechnungsdicke = bl.AD_Fundchicht;
    // The first row of the dialog is stored as OB2, the second as OB1.
    const auto zusatz = [](const std::string& name, float soll, float ist, float abrechnung) {
        AusgleichSchicht s;
        s.name = name;
        s.Solldicke = soll;
        s.Istdicke = ist;
        s.Abrechnungsdicke = abrechnung;
        // The differences follow from the stored target and mean, so the printout can show them.
        s.differenzenBilden();
        return s;
    };
    m_zusatz[0] = zusatz(bl.Name_OB2, bl.Soll_OB2, bl.Ist_OB2, bl.AD_OB2);
    m_zusatz[1] = zusatz(bl.Name_OB1, bl.Soll_OB1, bl.Ist_OB1, bl.AD_OB1);
    m_protokoll = {bl.AD_Bemerk1, bl.AD_Bemerk2,  bl.AD_Bemerk3,  bl.AD_Bemerk4,
                   bl.AD_Bemerk5, bl.AD_Bemerk6,  bl.AD_Bemerk7,  bl.AD_Bemerk8,
                   bl.AD_Bemerk9, bl.AD_Bemerk10, bl.AD_Bemerk11, bl.AD_Bemerk12};
    // The work item always stores twelve lines; the empty ones at the end are no lines.
    while (!m_protokoll.empty() && m_protokoll.back().empty())
        m_protokoll.pop_back();
}

void Ausgleichsberechnung::abrechnungsdickenSchreiben(CAuswertung& auswertung) const {
    const CBauleistung& bl = auswertung.bauleistung();
    const CTable_Tragschicht tragschichten;
    const auto schreiben = [&](int spalte, int lage) {
        auswertung.spalte(spalte).Abrechnungsdicke = dickeText(m_schichten[lage].Abrechnungsdicke);
    };
    // Base courses are written when the catalog has a name for their mix, the other layers when
    // their mix ID is not 0.
    if (!tragschichten.name(bl.Tragschicht_ID).empty())
        schreiben(kSpalteTS1, kAusglTS1);
    if (!tragschichten.name(bl.Tragschicht2_ID).empty())
        schreiben(kSpalteTS2, kAusglTS2);
    if (bl.Binderschicht_ID != 0)
        schreiben(kSpalteBS, kAusglBS);
    if (bl.Deckschicht_ID != 0)
        schreiben(kSpalteDS, kAusglDS);
    if (bl.Fundschicht_ID != 0)
        schreiben(kSpalteFS, kAusglFS);
    // The layer groups add what the layers show, so the sums match the printed texts.
    const auto gezeigt = [&](int spalte) { return readBack(auswertung.spalte(spalte).Abrechnungsdicke); };
    // Without a target for binder and surface course the group's text is left as it was.
    if (bl.Soll_Abi1 + bl.Soll_Deckschicht > 0)
        auswertung.spalte(kSpalteDecke).Abrechnungsdicke = dickeText(gezeigt(kSpalteBS) + gezeigt(kSpalteDS));
    // E.g. TS1 "10.00" and Decke "7.50" give "17.50" for Decke + TS.
    const double gesamt = gezeigt(kSpalteTS1) + gezeigt(kSpalteTS2) + gezeigt(kSpalteDecke);
    if (gesamt > 0)
        auswertung.spalte(kSpalteDeckePlusTS).Abrechnungsdicke = dickeText(gesamt);
}

void Ausgleichsberechnung::protokollieren(std::string zeile) {
    // Lines beyond twelve are dropped silently, so later transfers and cuts may be missing from
    // the protocol.
    if (m_protokoll.size() < kProtokollzeilen)
        m_protokoll.push_back(std::move(zeile));
}

} // namespace tessarin
