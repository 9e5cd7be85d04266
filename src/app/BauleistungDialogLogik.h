#pragma once

#include "app/Auswahlzustand.h"
#include "app/Blattliste.h"
#include "app/Mischgutwahl.h"
#include "app/Wahlliste.h"
#include "core/model/BLObjektList.h"
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/EntryRule.h"
#include "core/stations/StationText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// The texts of the work item dialog's entry fields, as the user left them.
struct BauleistungEingaben {
    std::string name;
    std::string anfang;
    std::string ende;
    std::string abstand;
    std::array<std::string, 5> soll; // target thicknesses, indexed by Schichtfeld
    std::string rautiefe;
    std::string bemerkungen;
};

// Control ids of the work item dialog that a refused OK puts the focus on.
namespace bauleistung_feld {
inline constexpr int kKeins = 0;
inline constexpr int kName = 1143;
inline constexpr int kLza = 1144;
inline constexpr int kAnfang = 1208;
inline constexpr int kEnde = 1207;
inline constexpr int kAbstand = 1211;
inline constexpr int kRautiefe = 1213;
// Target thickness fields, indexed by Schichtfeld (DS, BS, TS2, TS1, FS).
inline constexpr std::array<int, 5> kSoll{1023, 1146, 1150, 1148, 1151};
inline constexpr std::array<int, 5> kMischgut{1145, 1209, 1214, 1210, 1215};
} // namespace bauleistung_feld

// The outcome of OK: refused (a warning was shown) with the control to focus, or stored.
struct BauleistungOk {
    bool ok = false;
    int fokus = bauleistung_feld::kKeins;
};

// What the work item dialog decides, without the window. It edits a copy of the work item and
// its objects; nothing reaches the store before ok() has passed all its checks, and then the
// work item and its objects are written in one transaction.
class BauleistungDialogLogik {
public:
    BauleistungDialogLogik(Auswahlzustand& auswahl, const CStandard& standard)
        : m_auswahl(auswahl), m_standard(standard) {}

    // kNoId for a new work item of the current project. `gemessen`: which layers some sheet of
    // the work item has values for. False when the project or work item cannot be read.
    bool oeffnen(int32_t bauleistungId, const GemesseneSchichten& gemessen);

    bool istNeu() const { return m_neu; }
    const std::string& projektName() const { return m_projektName; }
    StationForm form() const { return stationFormOf(m_bauleistung); }
    // True when some sheet has measured a layer: the station format is then fixed.
    bool hatMessungen() const;

    // The record as far as the dialog's choices go (LZA_Typ, SpAuswertung, Flags, RautiefeOK
    // and what the further settings change); the entry fields live in eingaben().
    CBauleistung& bauleistung() { return m_bauleistung; }
    const CBauleistung& bauleistung() const { return m_bauleistung; }
    BauleistungEingaben& eingaben() { return m_eingaben; }
    const BauleistungEingaben& eingaben() const { return m_eingaben; }

    // ---- leaving a field: the text it shows afterwards ----
    // A text the entry rule refuses stays as typed, with the refusal for the user; OK refuses
    // it again until it is corrected.
    FieldText feldVerlassen(int feld, const std::string& eingabe) const;
    // What the field of that control takes.
    EntryField eingabefeld(int feld) const;

    // ---- station format and notation ----
    void setNotation(bool plus);
    // The switch between kilometres and profile numbers; false when it was refused or declined
    // (the buttons go back to the format the work item has).
    bool setProfilnummern(bool profilNr);

    // ---- lists ----
    const Wahlliste& lzaListe() const { return m_lza; }
    void waehleLza(int index) { m_lza.waehle(index); }
    std::string lzaText() const { return m_lza.gewaehlt().text; }

    const std::vector<Wahleintrag>& mischgutliste(Schichtfeld schicht) const {
        return m_mischgutlisten[static_cast<int>(schicht)];
    }
    int16_t mischgut(Schichtfeld schicht) const;
    void setMischgut(Schichtfeld schicht, int16_t id);

    // The layer enabling rules: the binder list is off under a combined base and surface course,
    // a thickness field only takes a value while its layer is chosen, and the hint about the
    // three-layer build-up shows while the first base course is chosen.
    bool binderFrei() const;
    bool dickeFrei(Schichtfeld schicht) const;
    bool hinweisSichtbar() const { return m_bauleistung.Tragschicht_ID != 0; }

    // ---- objects ----
    const BLObjektList& objekte() const { return m_objekte; }
    // The four texts of an object's row: name, start, end, "ja"/"nein".
    std::array<std::string, 4> objektZeile(const CBLObjekt& objekt) const;
    // A new object needs a schema and the work item's range first; false after the warning.
    bool objektAnlegenErlaubt();
    // Adds an object whose LfdNr is 0 or less, else replaces the one with its number.
    void objektUebernehmen(const CBLObjekt& objekt);
    // Asks first; true when the object was removed.
    bool objektLoeschen(int lfdNr);

    // The checks of OK in order, then the store. A new work item becomes the current one, and
    // the dialog goes on editing it: a second ok() updates the work item it stored.
    BauleistungOk ok();

private:
    void neueBauleistung(const CBaumassnahme& projekt);
    void lzaListeFuellen();
    void mischgutlistenFuellen();
    void zeigen();
    bool nameVergeben();
    BauleistungOk stationenPruefen(double& anfang, double& ende);
    // The entry rule over every number field; the first refusal is shown.
    BauleistungOk eingabenPruefen();
    const std::string& feldtext(int feld) const;
    // The value of a field that passed the entry rule; 0 when empty.
    double wert(int feld) const;
    bool speichern();

    Auswahlzustand& m_auswahl;
    const CStandard& m_standard;
    CBauleistung m_bauleistung;
    std::string m_projektName;
    std::string m_geladenerName;
    bool m_neu = true;
    GemesseneSchichten m_gemessen;
    BauleistungEingaben m_eingaben;
    Wahlliste m_lza;
    std::array<std::vector<Wahleintrag>, 5> m_mischgutlisten;
    BLObjektList m_objekte;
};

} // namespace tessarin
