#pragma once

#include "app/Wahlliste.h"
#include "core/model/BauleistungRecords.h"
#include "core/model/RuleEditionRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarin {

class CDb;

// The drop-down lists of the defaults dialog.
enum class Standardliste {
    Auftragnehmer,
    Auftraggeber,
    ZTVA,
    ZTVT,
    TPD,
    OrtAuswertung,
    QSNr,
    Waehrung,
    Geraetetyp,
    Messmethode,
    SpezielleAuswertung,
};
inline constexpr int kStandardlisten = 11;

// The yes/no values of the defaults that a checkbox or a pair of radio buttons shows as stored.
enum class Standardschalter {
    AufmassblattOhneKopf,        // Aufm_AG
    AufmassblattOhneAGAN,        // Aufm_AN
    AuswertungOhneGeprueftAG,    // Ausw_AG
    AuswertungOhneAufgestelltAN, // Ausw_AN
    EPBerechnen,                 // "(Abr.Dicke / Solldicke) * summierter AEP"
    AusgleichNur1Schicht,        // "der unmittelbar darüberliegenden Schicht"
    TeilflaecheBerechnen,        // "errechnet aus: Gesamtfläche / Anz. d. Messpkte"
};

// The lot-size radio buttons in their order; BaulosTyp is the position + 1.
enum class Baulosgroesse { BisSechstausend = 0, UeberSechstausend = 1, Circa = 2 };

// The work item kinds of the defaults, one bit of Flags each.
inline constexpr std::array<int32_t, 4> kBauleistungsarten{1, 2, 4, 8};

// The special evaluation for Saxony-Anhalt fixes how unit prices, compensation and partial areas
// are computed, so their choices are switched off with it.
inline constexpr int kSpAuswertungSachsenAnhalt = 2;

// What the defaults dialog ("Standardwerte vorgeben") decides, without the window. It edits the
// run's copy of the defaults row: the lists, the address lines of client and contractor, the
// rule editions with the lock of the base-course edition, lot size, radio groups and checkboxes
// with their enable rules. OK puts everything back into the copy and writes the row where it
// differs; a dialog closed otherwise leaves the copy as it was.
class StandardwerteLogik {
public:
    StandardwerteLogik(CDb& db, CStandard& standard) : m_db(db), m_standard(standard) {}

    // Fills the lists from their tables and shows the values of the copy. False when a table
    // cannot be read; the store has said why.
    bool oeffnen();
    // "Tessarin 2.6.23 - Standardwerte vorgeben".
    static std::string titel();

    const Wahlliste& liste(Standardliste liste) const { return m_listen[static_cast<int>(liste)]; }
    void waehle(Standardliste liste, int index);
    // The base-course edition follows a built-in asphalt edition of 2007 and cannot be chosen.
    bool ztvtGesperrt() const { return m_ztvtGesperrt; }

    Baulosgroesse baulos() const { return m_baulos; }
    void waehleBaulos(Baulosgroesse groesse);
    const std::string& flaecheText() const { return m_flaecheText; }
    void setFlaecheText(std::string text) { m_flaecheText = std::move(text); }
    // The area is entered only for "ca.".
    bool flaecheAktiv() const { return m_baulos == Baulosgroesse::Circa; }

    bool schalter(Standardschalter schalter) const;
    void setSchalter(Standardschalter schalter, bool an);
    // The radio buttons of unit prices, compensation and partial areas.
    bool berechnungsartenAktiv() const;

    // One of kBauleistungsarten.
    bool bauleistungsart(int32_t bit) const { return (m_flags & bit) != 0; }
    void setBauleistungsart(int32_t bit, bool an);

    // Takes the dialog's values into the run's copy and writes the row where it differs from the
    // stored one. After a store failure (reported by the store) the copy keeps the new values.
    // An area the entry rule refuses is told, and neither copy nor row changes.
    bool ok();
    // The last ok() stopped at the area.
    bool flaecheAbgelehnt() const { return m_flaecheAbgelehnt; }

private:
    Wahlliste& listeFuer(Standardliste liste) { return m_listen[static_cast<int>(liste)]; }
    bool listenLesen();
    // The lock of the base-course edition for the chosen asphalt edition.
    void ztvaAnwenden(bool beimOeffnen);
    float flaeche() const;

    CDb& m_db;
    CStandard& m_standard;
    // The copy shown: its yes/no values change with the controls, everything else is taken
    // from the lists and the lot size on OK.
    CStandard m_werte;
    std::array<Wahlliste, kStandardlisten> m_listen;
    // The asphalt editions in the order of their list.
    std::vector<CZTVAData> m_ztva;
    bool m_ztvtGesperrt = false;
    Baulosgroesse m_baulos = Baulosgroesse::BisSechstausend;
    bool m_baulosGewaehlt = false;
    std::string m_flaecheText;
    std::string m_flaecheGezeigt;
    int32_t m_flags = 0;
    bool m_flaecheAbgelehnt = false;
};

} // namespace tessarin
