#pragma once

#include "app/Wahlliste.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/EntryRule.h"
#include "store/CDb.h"

#include <string>
#include <vector>

namespace tessarin {

// What the further-settings dialog of a work item decides, without the window: parties, rule
// editions, device, ordinal numbers, lot size and the special conditions. It edits a copy of
// the work item; the work item dialog takes the copy over on OK and stores it with its own OK.
class WeitereEinstellungenLogik {
public:
    WeitereEinstellungenLogik(CDb& db, const CBauleistung& bauleistung);

    CBauleistung& bauleistung() { return m_bauleistung; }

    Wahlliste& auftragnehmer() { return m_auftragnehmer; }
    Wahlliste& auftraggeber() { return m_auftraggeber; }
    Wahlliste& ztva() { return m_ztva; }
    Wahlliste& ztvt() { return m_ztvt; }
    Wahlliste& tpd() { return m_tpd; }
    Wahlliste& qsnr() { return m_qsnr; }
    Wahlliste& geraetetyp() { return m_geraetetyp; }
    Wahlliste& messmethode() { return m_messmethode; }
    Wahlliste& gegenpol() { return m_gegenpol; }

    // Choosing an asphalt rule edition: a current edition names the base-course rule that goes
    // with it, which is then chosen and locked. Old editions (94, 98, none), the user's own
    // definitions and ZTV BEA leave the choice to the user.
    void waehleZtva(int index);
    bool ztvtGesperrt() const { return m_ztvtGesperrt; }

    // Lot size: 1 "<= 6000 m²", 2 ">   6000 m²", 3 "ca." with an area; 0 not chosen yet.
    int baulosTyp() const { return m_bauleistung.BaulosTyp; }
    void setBaulosTyp(int typ) { m_bauleistung.BaulosTyp = static_cast<int16_t>(typ); }
    bool flaecheFrei() const { return m_bauleistung.BaulosTyp == 3; }
    std::string flaecheText() const;
    // Takes the area as typed; a text the entry rule refuses is told through `messenger`, taken
    // nowhere, and gives false. The area as shown keeps the stored value exactly.
    bool setFlaeche(const std::string& text, Messenger& messenger);

    // The special conditions, bits 0x1 to 0x8 of Flags.
    bool flag(int32_t bit) const { return (m_bauleistung.Flags & bit) != 0; }
    void setFlag(int32_t bit, bool an);

    // The copy with the lists' choices and the derived lot-size flag.
    CBauleistung ergebnis() const;

private:
    void ztvtRegel(const CZTVAData* edition);

    CBauleistung m_bauleistung;
    std::vector<CZTVAData> m_ztvaEditionen;
    Wahlliste m_auftragnehmer, m_auftraggeber, m_ztva, m_ztvt, m_tpd, m_qsnr, m_geraetetyp, m_messmethode,
        m_gegenpol;
    bool m_ztvtGesperrt = false;
};

// The area of a lot of about known size, as the further settings and the defaults take it: square
// metres with one decimal, as shown, up to what the stored single-precision number keeps exactly.
EntryField baulosflaecheFeld();
// What the area field shows once it is left with `text`: "%.1f", empty for 0.
FieldText baulosflaecheLesen(const std::string& text);

// A rule edition as its list shows it: "ZTV Asphalt-StB (Fassung 07)", or the name alone.
std::string regelwerkText(const std::string& vorschrift, const std::string& fassung);

} // namespace tessarin
