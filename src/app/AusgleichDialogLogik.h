#pragma once

#include "core/model/BaumassnahmeRecords.h"
#include "core/model/EntryRule.h"
#include "evaluation/Ausgleichsberechnung.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessarin {

class AuswertungsQuelle;
class Messenger;

// The texts of one row of the compensation dialog. "plus" is the over-thickness, "minus" the
// under-thickness ("_" in the dialog).
struct AusgleichZeile {
    std::string name;
    std::string soll;
    std::string ist;
    std::string plus;
    std::string minus;
    std::string abrechnung;
};

enum class Zusatzfeld { Name, Soll, Ist, Abrechnung };

// A number field of the dialog: the billing thickness of a layer (`zusatz` false, `index` the
// layer) or a number of an extra row.
struct Ausgleichsfeld {
    bool zusatz = false;
    int index = 0;
    Zusatzfeld art = Zusatzfeld::Abrechnung;
};

// The compensation dialog without its controls. It works on the evaluation view's compensation
// sheet itself and on a copy of the work item, which OK stores.
class AusgleichDialogLogik {
public:
    AusgleichDialogLogik(Ausgleichsberechnung& blatt, CBauleistung bauleistung, AuswertungsQuelle& quelle);

    // Always opens with the computed proposal, also for a work item in manual mode.
    void oeffnen();

    const AusgleichZeile& schicht(int lage) const { return m_schichten[lage]; }
    const AusgleichZeile& zusatz(int index) const { return m_zusatz[index]; }
    const std::array<std::string, kProtokollzeilen>& protokoll() const { return m_protokoll; }
    bool vorhanden(int lage) const { return m_blatt.schicht(lage).vorhanden; }

    bool automatisch() const { return m_automatisch; }
    // Ticking recomputes; either way the read-only states follow.
    void automatischSetzen(bool automatisch);
    bool nurNaechsteSchicht() const { return m_nurNaechsteSchicht; }
    // A radio button acts as "Neu berechnen".
    void nurNaechsteSchichtWaehlen(bool nurNaechste);
    // Sachsen-Anhalt lets every layer above give.
    bool nurNaechsteWaehlbar() const { return m_bauleistung.SpAuswertung != kSpSachsenAnhalt; }
    // The protocol, the extra rows and the billing thicknesses are typed only in manual mode;
    // the billing thickness of a layer the work item does not build never.
    bool manuellBearbeitbar() const { return !m_automatisch; }
    bool abrechnungBearbeitbar(int lage) const { return !m_automatisch && vorhanden(lage); }

    // Leaving a field: what it shows then. A number the entry rule refuses stays as typed and
    // changes nothing in the sheet; OK refuses it again.
    FieldText abrechnungsdickeGeaendert(int lage, const std::string& text);
    FieldText zusatzGeaendert(int index, Zusatzfeld feld, const std::string& text);
    // What a number field takes: thicknesses in cm with two decimals.
    static EntryField eingabefeld(const Ausgleichsfeld& feld);
    // Before OK in manual mode: every number field by the entry rule. The first refusal is told
    // through `messenger` and its field given back; none when all are taken.
    std::optional<Ausgleichsfeld> eingabenPruefen(Messenger& messenger) const;
    void protokollzeileGeaendert(int zeile, const std::string& text) { m_protokoll[zeile] = text; }

    // "Neu berechnen": replaces what was typed by the computed values.
    void neuBerechnen();

    std::string ort;
    // Seconds since 1970; the dialog shows today for 0.
    int32_t datum = 0;

    // "OK": the mode and the values into the work item copy, which `speichern` writes; then the
    // sheet is loaded again from the store. False when writing failed.
    bool bestaetigen(const std::function<bool(CBauleistung&)>& speichern);
    // "Druckvorschau" is OK with the wish to see the compensation printout.
    bool vorschauGewuenscht = false;

    const CBauleistung& bauleistung() const { return m_bauleistung; }

private:
    void anzeigen();

    Ausgleichsberechnung& m_blatt;
    CBauleistung m_bauleistung;
    AuswertungsQuelle& m_quelle;
    std::array<AusgleichZeile, kAusgleichSchichten> m_schichten;
    std::array<AusgleichZeile, kZusatzschichten> m_zusatz;
    std::array<std::string, kProtokollzeilen> m_protokoll;
    bool m_automatisch = false;
    bool m_nurNaechsteSchicht = false;
};

} // namespace tessarin
