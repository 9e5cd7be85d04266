/*
 * Holds the logic of the defaults dialog on a working copy m_werte of the run's CStandard. oeffnen
 * copies the row, fills each Wahlliste from its table (the special evaluations from a built-in
 * list), applies the ZTVT lock and derives the lot size, area text and work-kind bits. The control
 * methods change the lists, the copy's yes/no fields or the lot members. ok checks a changed area,
 * gathers the list ids and lot values into a new record, assigns it to the run's copy and passes
 * it to writeStandard. oeffnen must come first, because the lists and m_ztva are filled there.
 */
#include "app/StandardwerteLogik.h"

#include "app/WeitereEinstellungenLogik.h"
#include "core/messenger/Messenger.h"
#include "core/model/NumberText.h"
#include "core/model/Programmversion.h"
#include "store/CDb.h"

#include <algorithm>

namespace tessarin {

namespace {

// A "ca." lot counts as large only when its area is above this value: 6000 itself is not large,
// 6000.5 is.
constexpr float kGrossesBaulosAb = 6000;

// Each position is the stored SpAuswertung id, so the order must keep position 2 matching
// kSpAuswertungSachsenAnhalt.
constexpr std::array<const char*, 4> kSpezielleAuswertungen{
    "keine",
    "Schleswig-Holstein: Deckschicht maximal 4,8 cm",
    "Sachsen-Anhalt: Spezielle Behandlung der Einbau und Schichtdicke",
    "Autobahn GmbH: Spezielle Behandlung der Einbau und Schichtdicke",
};

// Maps each switch to its CStandard member, so schalter and setSchalter need a single switch. The
// return after it is reached only for a value outside the enum.
bool CStandard::*feld(Standardschalter schalter) {
    switch (schalter) {
    case Standardschalter::AufmassblattOhneKopf:
        return &CStandard::Aufm_AG;
    case Standardschalter::AufmassblattOhneAGAN:
        return &CStandard::Aufm_AN;
    case Standardschalter::AuswertungOhneGeprueftAG:
        return &CStandard::Ausw_AG;
    case Standardschalter::AuswertungOhneAufgestelltAN:
        return &CStandard::Ausw_AN;
    case Standardschalter::EPBerechnen:
        return &CStandard::EP_berechnen;
    case Standardschalter::AusgleichNur1Schicht:
        return &CStandard::Ausgleich_nur1Schicht;
    case Standardschalter::TeilflaecheBerechnen:
        return &CStandard::Teilflaeche_berechnen;
    }
    return &CStandard::Aufm_AG;
}

// "Vorschrift (Fassung 07)", or the rule alone when it has no edition text.
template <class Edition> std::string vorschriftText(const Edition& edition) {
    return edition.Fassung.empty() ? edition.Vorschrift
                                   : edition.Vorschrift + " (Fassung " + edition.Fassung + ")";
}

// The device list says what its label promises: type, name and last calibration, as far as they
// are known.
std::string geraetText(const CGeraetetyp& geraet) {
    // Empty parts are left out with their comma: a type "X" with no name and a calibration "Y"
    // gives "X, Y".
    std::string text = geraet.Geraetetyp;
    for (const std::string* teil : {&geraet.Geraetename, &geraet.Lastcalib})
        if (!teil->empty())
            text += ", " + *teil;
    return text;
}

// The eintrag overloads let lesen pick the conversion by record type. Client and contractor use
// the shared wahleintrag; the others fill only id and text.
Wahleintrag eintrag(const CAuftragnehmer& an) {
    return wahleintrag(an);
}
Wahleintrag eintrag(const CAuftraggeber& ag) {
    return wahleintrag(ag);
}
Wahleintrag eintrag(const CZTVAData& e) {
    return {e.ZTV_Asphalt_ID, vorschriftText(e), {}, {}};
}
Wahleintrag eintrag(const CZTVTData& e) {
    return {e.ZTVT_ID, vorschriftText(e), {}, {}};
}
Wahleintrag eintrag(const CTPDData& e) {
    return {e.TPD_ID, vorschriftText(e), {}, {}};
}
Wahleintrag eintrag(const COrt& ort) {
    return {ort.Ort_ID, ort.Ort, {}, {}};
}
Wahleintrag eintrag(const CQSNr& nr) {
    return {nr.QSNr_ID, nr.QSNr, {}, {}};
}
Wahleintrag eintrag(const CWaehrung& w) {
    return {w.Waehrungs_ID, w.Waehrung, {}, {}};
}
Wahleintrag eintrag(const CGeraetetyp& g) {
    return {g.Geraetetyp_ID, geraetText(g), {}, {}};
}
Wahleintrag eintrag(const CMessmethode& m) {
    return {m.Messmethode_ID, m.Messmethode, {}, {}};
}

// The table's rows in the order the store returns them, after `vorweg`.
template <class Rec>
bool lesen(CDb& db, Wahlliste& liste, int32_t gespeichert, std::vector<Wahleintrag> vorweg = {},
           std::vector<Rec>* zeilen = nullptr) {
    // A failed read returns before the list is touched. Entries from vorweg come first, such as
    // the empty choice for ZTVT and the evaluation place. Rows handed back through zeilen line up
    // with list positions only when vorweg is empty, as it is for ZTVA.
    std::vector<Rec> gelesen;
    if (!db.list(store::ListQuery{}, gelesen))
        return false;
    for (const Rec& rec : gelesen)
        vorweg.push_back(eintrag(rec));
    liste.fuellen(std::move(vorweg), gespeichert);
    if (zeilen)
        *zeilen = std::move(gelesen);
    return true;
}

} // namespace

std::string StandardwerteLogik::titel() {
    return fensterTitel("Standardwerte vorgeben");
}

bool StandardwerteLogik::oeffnen() {
    // Each opening starts again from the run's copy, so edits from a dialog closed without OK are
    // gone.
    m_werte = m_standard;
    if (!listenLesen())
        return false;
    m_ztvtGesperrt = false;
    ztvaAnwenden(true);

    // BaulosTyp 3 means "ca."; any other value, including 0 in a new database, is shown by
    // Grosses_Baulos.
    m_baulos = m_werte.BaulosTyp == 3   ? Baulosgroesse::Circa
               : m_werte.Grosses_Baulos ? Baulosgroesse::UeberSechstausend
                                        : Baulosgroesse::BisSechstausend;
    m_baulosGewaehlt = false;
    // An area of 0 or less shows as empty. The shown text is remembered so that an unchanged field
    // keeps the exact stored value.
    m_flaecheText = m_werte.BaulosM2 > 0 ? formatFixed(m_werte.BaulosM2, 1) : std::string();
    m_flaecheGezeigt = m_flaecheText;
    m_flags = 0;
    // Only the work-kind bits are taken: Flags 0x13 gives m_flags 3.
    for (int32_t bit : kBauleistungsarten)
        m_flags |= m_werte.Flags & bit;
    return true;
}

bool StandardwerteLogik::listenLesen() {
    // kNoId marks the entry for "nothing chosen".
    const Wahleintrag leer{kNoId, {}, {}, {}};
    std::vector<Wahleintrag> spezielle;
    for (int i = 0; i < static_cast<int>(kSpezielleAuswertungen.size()); ++i)
        spezielle.push_back({i, kSpezielleAuswertungen[i], {}, {}});
    listeFuer(Standardliste::SpezielleAuswertung).fuellen(std::move(spezielle), m_werte.SpAuswertung);

    // The chain stops at the first table that cannot be read, leaving the later lists unfilled.
    return lesen<CAuftragnehmer>(m_db, listeFuer(Standardliste::Auftragnehmer), m_werte.AN_ID) &&
           lesen<CAuftraggeber>(m_db, listeFuer(Standardliste::Auftraggeber), m_werte.AG_ID) &&
           lesen<CZTVAData>(m_db, listeFuer(Standardliste::ZTVA), m_werte.ZTVA_ID, {}, &m_ztva) &&
           lesen<CZTVTData>(m_db, listeFuer(Standardliste::ZTVT), m_werte.ZTVT_ID, {leer}) &&
           lesen<CTPDData>(m_db, listeFuer(Standardliste::TPD), m_werte.TPD_ID) &&
           lesen<COrt>(m_db, listeFuer(Standardliste::OrtAuswertung), m_werte.OrtAuswertung_ID, {leer}) &&
           lesen<CQSNr>(m_db, listeFuer(Standardliste::QSNr), m_werte.QSNr_ID) &&
           lesen<CWaehrung>(m_db, listeFuer(Standardliste::Waehrung), m_werte.Waehrungs_ID) &&
           lesen<CGeraetetyp>(m_db, listeFuer(Standardliste::Geraetetyp), m_werte.Geraetetyp_ID) &&
           lesen<CMessmethode>(m_db, listeFuer(Standardliste::Messmethode), m_werte.Messmethode_ID);
}

void StandardwerteLogik::waehle(Standardliste liste, int index) {
    listeFuer(liste).waehle(index);
    // Choosing an asphalt edition applies the lock outside opening, so the matching base-course
    // edition is chosen at once.
    if (liste == Standardliste::ZTVA)
        ztvaAnwenden(false);
}

void StandardwerteLogik::ztvaAnwenden(bool beimOeffnen) {
    const int index = liste(Standardliste::ZTVA).index();
    // The lock holds only for a chosen built-in edition whose Fassung is exactly "07"; index -1
    // (nothing chosen) unlocks. m_ztva is indexed by list position because the ZTVA list has no
    // leading entries.
    const bool sperrt = index >= 0 && !m_ztva[index].eigene_Def && m_ztva[index].Fassung == "07";
    if (!sperrt) {
        m_ztvtGesperrt = false;
        return;
    }
    const int16_t zugehoerig = m_ztva[index].def_ZTVT_ID;
    // A stored pair that does not fit the lock came from elsewhere; opening shows it as it is
    // and open to change instead of altering it behind the user's back. Choosing the edition
    // again locks it.
    if (beimOeffnen && liste(Standardliste::ZTVT).id() != zugehoerig)
        return;
    listeFuer(Standardliste::ZTVT).waehleId(zugehoerig);
    m_ztvtGesperrt = true;
}

void StandardwerteLogik::waehleBaulos(Baulosgroesse groesse) {
    m_baulos = groesse;
    m_baulosGewaehlt = true;
}

bool StandardwerteLogik::schalter(Standardschalter schalter) const {
    return m_werte.*feld(schalter);
}

void StandardwerteLogik::setSchalter(Standardschalter schalter, bool an) {
    m_werte.*feld(schalter) = an;
}

bool StandardwerteLogik::berechnungsartenAktiv() const {
    // Position 2 of the special evaluations turns the calculation radio groups off.
    return liste(Standardliste::SpezielleAuswertung).index() != kSpAuswertungSachsenAnhalt;
}

void StandardwerteLogik::setBauleistungsart(int32_t bit, bool an) {
    // Sets or clears a single bit: m_flags 5 with bit 4 cleared gives 1.
    m_flags = an ? (m_flags | bit) : (m_flags & ~bit);
}

float StandardwerteLogik::flaeche() const {
    // The area as shown keeps the stored value exactly; "%.1f" would round it otherwise.
    if (m_flaecheText == m_flaecheGezeigt)
        return m_werte.BaulosM2;
    return static_cast<float>(readEntry(baulosflaecheFeld(), m_flaecheText).valueOr0());
}

bool StandardwerteLogik::ok() {
    m_flaecheAbgelehnt = false;
    // The area is checked only when its text changed, so a stored value is never refused. A
    // refusal is shown through the store's messenger and returns before the copy or the row
    // changes.
    if (m_flaecheText != m_flaecheGezeigt) {
        if (const Entry entry = readEntry(baulosflaecheFeld(), m_flaecheText); entry.refused()) {
            m_db.messenger().message(entry.refusal, Icon::Warning);
            m_flaecheAbgelehnt = true;
            return false;
        }
    }
    CStandard neu = m_werte;
    // The list ids are narrowed to the record's field types: int16 here, uint8 for the currency.
    auto id = [this](Standardliste l) { return static_cast<int16_t>(liste(l).id()); };
    neu.AN_ID = id(Standardliste::Auftragnehmer);
    neu.AG_ID = id(Standardliste::Auftraggeber);
    neu.ZTVA_ID = id(Standardliste::ZTVA);
    neu.ZTVT_ID = id(Standardliste::ZTVT);
    neu.TPD_ID = id(Standardliste::TPD);
    neu.OrtAuswertung_ID = id(Standardliste::OrtAuswertung);
    neu.QSNr_ID = id(Standardliste::QSNr);
    neu.Geraetetyp_ID = id(Standardliste::Geraetetyp);
    neu.Messmethode_ID = id(Standardliste::Messmethode);
    neu.Waehrungs_ID = static_cast<uint8_t>(liste(Standardliste::Waehrung).id());
    neu.SpAuswertung = liste(Standardliste::SpezielleAuswertung).id();

    // The area is written for every lot size, not only for "ca.".
    neu.BaulosM2 = flaeche();
    // A new database has no lot size yet (BaulosTyp 0); the buttons can only show one, and
    // confirming the dialog without choosing one leaves it unchosen.
    const bool nochOffen = !m_baulosGewaehlt && (m_werte.BaulosTyp < 1 || m_werte.BaulosTyp > 3);
    if (!nochOffen) {
        // The position plus 1, so Circa becomes 3.
        neu.BaulosTyp = static_cast<int16_t>(static_cast<int>(m_baulos) + 1);
        neu.Grosses_Baulos = m_baulos == Baulosgroesse::Circa ? neu.BaulosM2 > kGrossesBaulosAb
                                                              : m_baulos == Baulosgroesse::UeberSechstausend;
    }
    neu.Flags = m_flags;

    // The run's copy is assigned before the write, so it keeps the new values even when
    // writeStandard fails.
    m_standard = neu;
    return m_db.writeStandard(m_standard);
}

} // namespace tessarin
