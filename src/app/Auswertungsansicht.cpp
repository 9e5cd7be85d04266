/*
 * Keeps the evaluation view's state for one work item. Activation builds a fresh database source
 * and evaluation stand; range changes rebuild the stand or its deduction through that same source.
 * The deduction store and the wizard refer to m_quelle, so a new source replaces the old one only
 * after a stand has been built on it. Also derives the screen page geometry and writes
 * compensation results into the evaluation and the work item copy.
 */
#include "app/Auswertungsansicht.h"

#include "core/model/NumberText.h"
#include "evaluation/ReadBack.h"
#include "store/CDb.h"

namespace tessarin {

Bildschirmgeometrie bildschirmgeometrie(const CAuswertung& auswertung) {
    Bildschirmgeometrie g;
    const auto& kopf = auswertung.kopf();
    // Rows are counted from the header's first to its last line inclusive; an empty row list gives
    // 0 whatever the header holds.
    const int zeilen = auswertung.zeilen().empty() ? 0 : kopf.letzteZeile - kopf.ersteZeile + 1;
    // As many lines as the report's screen page has (auswertungBildschirmzeilen).
    g.zeilen = zeilen + 35;
    g.hoehe = 43 * g.zeilen;
    // g.zeilen is at least 35, so the integer divisor is at least 1. For 65 rows: g.zeilen 100,
    // hoehe 4300, page step 4300 / (100 / 25) = 1075.
    g.seitenschrittY = g.hoehe / (g.zeilen / 25);
    return g;
}

bool Auswertungsansicht::aktivieren(int32_t bauleistungId) {
    CBauleistung bauleistung;
    bauleistung.Bauleistung_ID = bauleistungId;
    // An unset id or an unreadable work item returns before a new source exists, so the old source
    // and deduction store are kept.
    if (bauleistungId == kNoId || !m_db.read(bauleistung))
        return false;
    // A fresh source: the point list it keeps belongs to this evaluation, and the sheets may have
    // changed since the last one.
    auto quelle = std::make_unique<DbAuswertungsQuelle>(m_db);
    if (!auswertungsstandBilden(*quelle, m_messenger, bauleistungId, std::nullopt, m_stand))
        return false;
    // The deduction store is built on the new source just installed, so stand, source and store
    // belong together.
    m_quelle = std::move(quelle);
    m_ablage = std::make_unique<DbAbzugsablage>(m_db, *m_quelle);
    m_bauleistung = bauleistung;
    m_ganzerBereich = true;
    m_abrechnungsbereich = false;
    // Preview is switched off on every activation; modus and the other public flags keep their
    // values.
    vorschau = false;
    m_aktiv = true;
    return true;
}

bool Auswertungsansicht::gesamterBereich() {
    CAuswertung& auswertung = m_stand.auswertung;
    auswertung.abrechnungsbereichSetzen(std::nullopt);
    auswertung.bereichWaehlen(0, static_cast<int>(auswertung.zeilen().size()) - 1);
    // Only a change away from a billing area rebuilds the deduction. When the whole range was
    // already shown, the range is reset and false is returned.
    const bool neuLegen = !m_ganzerBereich;
    m_abrechnungsbereich = false;
    m_ganzerBereich = true;
    if (neuLegen)
        abzugNeuBilden();
    return neuLegen;
}

bool Auswertungsansicht::abrechnungsbereichWaehlen(int16_t abrBerId) {
    // Before the first activation there is no source to build from.
    if (!m_quelle)
        return false;
    const int32_t bauleistungId = m_bauleistung.Bauleistung_ID;
    const bool gewaehlt = auswertungsstandBilden(*m_quelle, m_messenger, bauleistungId, abrBerId, m_stand);
    // An area deleted meanwhile leaves the evaluation half built: the whole range again.
    if (!gewaehlt)
        auswertungsstandBilden(*m_quelle, m_messenger, bauleistungId, std::nullopt, m_stand);
    // Exactly one of the two range flags holds afterwards.
    m_abrechnungsbereich = gewaehlt;
    m_ganzerBereich = !gewaehlt;
    return gewaehlt;
}

void Auswertungsansicht::abzugNeuBilden() {
    if (m_quelle)
        abzugBilden(*m_quelle, m_stand);
}

std::unique_ptr<Abzugsassistent> Auswertungsansicht::abzugsassistent(CStandard& standard) {
    // Null before activation and also when the stand holds no deduction.
    if (!m_aktiv || !m_stand.abzug)
        return nullptr;
    return std::make_unique<Abzugsassistent>(*m_stand.abzug, *m_quelle, *m_ablage, standard,
                                             m_abzugsvorgaben);
}

void Auswertungsansicht::nachAbzugsassistent(bool bestaetigt) {
    if (!bestaetigt)
        abzugNeuBilden();
    CBauleistung bauleistung = m_bauleistung;
    // The copy is replaced only when the read succeeds; otherwise the old copy stays.
    if (m_db.read(bauleistung))
        m_bauleistung = bauleistung;
}

void Auswertungsansicht::abrechnungsdickenUebernehmen() {
    abrechnungsdickenNachAusgleich(m_stand.auswertung, m_bauleistung, m_stand.ausgleich);
    // The deduction prices with the billing thicknesses.
    abzugNeuBilden();
}

void Auswertungsansicht::ausgleichVorbereiten() {
    const CBauleistung& bl = m_bauleistung;
    // The twelve stored remark fields, AD_Bemerk1 to AD_Bemerk12 in order, form the protocol.
    m_stand.ausgleich.protokollSetzen({bl.AD_Bemerk1, bl.AD_Bemerk2, bl.AD_Bemerk3, bl.AD_Bemerk4,
                                       bl.AD_Bemerk5, bl.AD_Bemerk6, bl.AD_Bemerk7, bl.AD_Bemerk8,
                                       bl.AD_Bemerk9, bl.AD_Bemerk10, bl.AD_Bemerk11, bl.AD_Bemerk12});
    m_stand.ausgleich.ortSetzen(bl.Auswertungsort);
}

bool Auswertungsansicht::ortDatumSpeichern(const std::string& ort, int32_t datum) {
    // The copy and the evaluation's header change before the update, so they show the new place
    // and date even when the store refuses.
    m_bauleistung.Auswertungsort = ort;
    m_bauleistung.Auswertungsdatum = datum;
    m_stand.auswertung.ortDatumSetzen(ort, datum);
    return m_db.update(m_bauleistung);
}

std::string Auswertungsansicht::ortVorschlag(const CStandard& standard) const {
    if (!m_bauleistung.Auswertungsort.empty())
        return m_bauleistung.Auswertungsort;
    COrt ort;
    ort.Ort_ID = standard.OrtAuswertung_ID;
    // An unset default place or a failed read gives an empty proposal.
    if (ort.Ort_ID == kNoId || !m_db.read(ort))
        return {};
    return ort.Ort;
}

void abrechnungsdickenNachAusgleich(CAuswertung& auswertung, const CBauleistung& bl,
                                    const Ausgleichsberechnung& ausgleich) {
    const auto dicke = [&](int lage) { return ausgleich.schicht(lage).Abrechnungsdicke; };
    // A thickness of zero or less leaves the field empty instead of writing "0.00".
    const auto text = [](double wert) { return wert > 0 ? formatFixed(wert, 2) : std::string(); };
    if (bl.Tragschicht_ID != 0)
        auswertung.spalte(kSpalteTS1).Abrechnungsdicke = text(dicke(kAusglTS1));
    if (bl.Binderschicht_ID != 0)
        auswertung.spalte(kSpalteBS).Abrechnungsdicke = text(dicke(kAusglBS));
    if (bl.Deckschicht_ID != 0)
        auswertung.spalte(kSpalteDS).Abrechnungsdicke = text(dicke(kAusglDS));
    // Decke is written with formatFixed directly, so it gets a text even when the BS and DS
    // thicknesses sum to zero.
    if (bl.Soll_Abi1 > 0)
        auswertung.spalte(kSpalteDecke).Abrechnungsdicke = formatFixed(dicke(kAusglBS) + dicke(kAusglDS), 2);

    double tragschichten = 0;
    if (bl.Soll_Tragschicht > 0)
        tragschichten += dicke(kAusglTS1);
    if (bl.Soll_Tragschicht2 > 0)
        tragschichten += dicke(kAusglTS2);
    // Without any base course target, Decke + TS keeps the text it had.
    if (tragschichten == 0)
        return;
    // The surface course counts with the text just written, as the printout reads it back.
    double summe = 0;
    if (!auswertung.spalte(kSpalteDS).Solldicke.empty())
        summe = tragschichten + static_cast<float>(readBack(auswertung.spalte(kSpalteDS).Abrechnungsdicke));
    else if (dicke(kAusglDS) > 0)
        summe = tragschichten + dicke(kAusglDS);
    if (summe > 0)
        auswertung.spalte(kSpalteDeckePlusTS).Abrechnungsdicke =
            formatFixed(summe + readBack(auswertung.spalte(kSpalteBS).Abrechnungsdicke), 2);
}

bool schattierungStaerker(bool problemwerteMarkieren, int& schattierung) {
    if (!problemwerteMarkieren)
        return false;
    // Only values of 55 and above step down, so 60 becomes 50 and 50 stays. True is still returned
    // when nothing changed.
    if (schattierung >= 55)
        schattierung -= 10;
    return true;
}

bool schattierungBlasser(bool problemwerteMarkieren, int& schattierung) {
    if (!problemwerteMarkieren)
        return false;
    // Only values of 245 and below step up, so 240 becomes 250 and 250 stays.
    if (schattierung <= 245)
        schattierung += 10;
    return true;
}

bool Auswertungsansicht::bauleistungSpeichern(CBauleistung& bauleistung) {
    return m_db.update(bauleistung);
}

std::vector<CWaehrung> Auswertungsansicht::waehrungen() {
    std::vector<CWaehrung> zeilen;
    // The result of list is not checked; the caller gets whatever the vector holds afterwards.
    m_db.list(store::ListQuery{}, zeilen);
    return zeilen;
}

} // namespace tessarin
