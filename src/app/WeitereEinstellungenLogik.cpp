/*
 * Prepares a work item's further-settings dialog: the constructor fills each drop-down from the
 * store with the identifier stored in a copy of the work item, and the dialog then edits that copy
 * through waehleZtva, setFlaeche and setFlag. Choosing a ZTV Asphalt edition can lock the ZTVT
 * list to that edition's default. ergebnis() folds every list's identifier back into the copy and
 * derives GrossesBaulos, so it gives the finished record only after the edits.
 */
#include "app/WeitereEinstellungenLogik.h"

#include "core/messenger/Messenger.h"
#include "core/model/NumberText.h"

#include <algorithm>

namespace tessarin {

namespace {

// Lists every row of Rec with an empty ListQuery, taking the identifier through the member pointer
// and the shown text from `text`; the address lines stay empty.
template <class Rec, class Text> std::vector<Wahleintrag> eintraege(CDb& db, int16_t Rec::*id, Text text) {
    std::vector<Rec> zeilen;
    db.list(store::ListQuery{}, zeilen);
    std::vector<Wahleintrag> liste;
    for (const Rec& zeile : zeilen)
        liste.push_back({zeile.*id, text(zeile), {}, {}});
    return liste;
}

// Like eintraege, but clients and contractors carry all three address lines through wahleintrag.
template <class Rec> std::vector<Wahleintrag> parteien(CDb& db) {
    std::vector<Rec> zeilen;
    db.list(store::ListQuery{}, zeilen);
    std::vector<Wahleintrag> liste;
    for (const Rec& zeile : zeilen)
        liste.push_back(wahleintrag(zeile));
    return liste;
}

template <class Rec> auto regelText() {
    return [](const Rec& rec) { return regelwerkText(rec.Vorschrift, rec.Fassung); };
}

} // namespace

// A Vorschrift V with Fassung 07 gives "V (Fassung 07)"; an empty Fassung gives just V.
std::string regelwerkText(const std::string& vorschrift, const std::string& fassung) {
    return fassung.empty() ? vorschrift : vorschrift + " (Fassung " + fassung + ")";
}

WeitereEinstellungenLogik::WeitereEinstellungenLogik(CDb& db, const CBauleistung& bauleistung)
    : m_bauleistung(bauleistung) {
    const CBauleistung& bl = m_bauleistung;
    m_auftragnehmer.fuellen(parteien<CAuftragnehmer>(db), bl.Auftragnehmer_ID);
    m_auftraggeber.fuellen(parteien<CAuftraggeber>(db), bl.Auftraggeber_ID);
    // The full editions are kept because the ZTVT lock needs their Fassung, eigene_Def and
    // def_ZTVT_ID, which list entries do not carry.
    db.list(store::ListQuery{}, m_ztvaEditionen);
    m_ztva.fuellen(eintraege(db, &CZTVAData::ZTV_Asphalt_ID, regelText<CZTVAData>()), bl.ZTV_Asphalt_ID);
    m_ztvt.fuellen(eintraege(db, &CZTVTData::ZTVT_ID, regelText<CZTVTData>()), bl.ZTVT_ID);
    m_tpd.fuellen(eintraege(db, &CTPDData::TPD_ID, regelText<CTPDData>()), bl.TPD_ID);
    m_qsnr.fuellen(eintraege(db, &CQSNr::QSNr_ID, [](const CQSNr& q) { return q.QSNr; }), bl.QSNr_ID);
    m_geraetetyp.fuellen(eintraege(db, &CGeraetetyp::Geraetetyp_ID,
                                   [](const CGeraetetyp& g) {
                                       return g.Geraetetyp + ", " + g.Geraetename + ", " + g.Lastcalib;
                                   }),
                         bl.Geraetetyp_ID);
    m_messmethode.fuellen(
        eintraege(db, &CMessmethode::Messmethode_ID, [](const CMessmethode& m) { return m.Messmethode; }),
        bl.Messmethode_ID);
    m_gegenpol.fuellen(eintraege(db, &CGegenpol::Gegenpol_ID, [](const CGegenpol& g) { return g.Gegenpol; }),
                       bl.Gegenpol_ID);
    // At opening, the lock is applied only when the stored edition names a default ZTVT
    // (def_ZTVT_ID > 0).
    const auto edition =
        std::find_if(m_ztvaEditionen.begin(), m_ztvaEditionen.end(),
                     [&](const CZTVAData& e) { return e.ZTV_Asphalt_ID == bl.ZTV_Asphalt_ID; });
    if (edition != m_ztvaEditionen.end() && edition->def_ZTVT_ID > 0)
        ztvtRegel(&*edition);
}

void WeitereEinstellungenLogik::waehleZtva(int index) {
    m_ztva.waehle(index);
    // Looks the edition up by identifier rather than index; an index outside the list gives id -1,
    // no edition, and so ztvtRegel(nullptr) unlocks.
    const auto edition = std::find_if(m_ztvaEditionen.begin(), m_ztvaEditionen.end(),
                                      [this](const CZTVAData& e) { return e.ZTV_Asphalt_ID == m_ztva.id(); });
    ztvtRegel(edition == m_ztvaEditionen.end() ? nullptr : &*edition);
}

void WeitereEinstellungenLogik::ztvtRegel(const CZTVAData* edition) {
    // Locks for a built-in edition with a Fassung other than 94 or 98 that is not ZTV BEA.
    // Unlocking leaves the ZTVT choice as it was.
    m_ztvtGesperrt = edition && !edition->eigene_Def && !edition->Fassung.empty() &&
                     edition->Fassung != "94" && edition->Fassung != "98" && edition->Vorschrift != "ZTV BEA";
    if (m_ztvtGesperrt)
        m_ztvt.waehleId(edition->def_ZTVT_ID);
}

std::string WeitereEinstellungenLogik::flaecheText() const {
    // An area of zero or less shows as empty text, otherwise with one decimal.
    return m_bauleistung.BaulosM2 > 0 ? formatFixed(m_bauleistung.BaulosM2, 1) : std::string();
}

EntryField baulosflaecheFeld() {
    return {.name = "Fläche des Bauloses", .min = 0, .max = 999999.9, .decimals = 1, .unit = "m²"};
}

FieldText baulosflaecheLesen(const std::string& text) {
    const Entry entry = readEntry(baulosflaecheFeld(), text);
    if (entry.refused())
        return {text, entry.refusal};
    // An accepted text is normalised the way flaecheText shows it, so 0 becomes empty text; a
    // refused one comes back unchanged with the refusal.
    return {entry.valueOr0() > 0 ? formatFixed(entry.valueOr0(), 1) : std::string(), {}};
}

bool WeitereEinstellungenLogik::setFlaeche(const std::string& text, Messenger& messenger) {
    // Unchanged text is not read again, so an area shown rounded keeps its stored precision.
    if (text == flaecheText())
        return true;
    const Entry entry = readEntry(baulosflaecheFeld(), text);
    if (entry.refused()) {
        messenger.message(entry.refusal, Icon::Warning);
        return false;
    }
    m_bauleistung.BaulosM2 = static_cast<float>(entry.valueOr0());
    return true;
}

void WeitereEinstellungenLogik::setFlag(int32_t bit, bool an) {
    // bit is a mask: set, it is ORed in; cleared, only its bits go.
    m_bauleistung.Flags = an ? (m_bauleistung.Flags | bit) : (m_bauleistung.Flags & ~bit);
}

CBauleistung WeitereEinstellungenLogik::ergebnis() const {
    CBauleistung bl = m_bauleistung;
    bl.Auftragnehmer_ID = static_cast<int16_t>(m_auftragnehmer.id());
    bl.Auftraggeber_ID = static_cast<int16_t>(m_auftraggeber.id());
    bl.ZTV_Asphalt_ID = static_cast<int16_t>(m_ztva.id());
    bl.ZTVT_ID = static_cast<int16_t>(m_ztvt.id());
    bl.TPD_ID = static_cast<int16_t>(m_tpd.id());
    bl.QSNr_ID = static_cast<int16_t>(m_qsnr.id());
    bl.Geraetetyp_ID = static_cast<int16_t>(m_geraetetyp.id());
    bl.Messmethode_ID = static_cast<int16_t>(m_messmethode.id());
    bl.Gegenpol_ID = static_cast<int16_t>(m_gegenpol.id());
    // Type 3 decides by area: 6000 m² is not large, 6000.1 is; type 2 always is, any other type
    // never.
    bl.GrossesBaulos = bl.BaulosTyp == 3 ? bl.BaulosM2 > 6000 : bl.BaulosTyp == 2;
    return bl;
}

} // namespace tessarin
