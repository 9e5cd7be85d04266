/*
 * Mirrors the caller's compensation sheet into the dialog's row texts and takes the user's edits
 * back into it. The logic works on that sheet in place and on its own copy of the work item.
 * oeffnen fills the layer names from the catalogs, builds the differences, loads the mode and
 * computes. Each edit is read with the entry rule from eingabefeld, and a refused text stays only
 * in the shown rows. bestaetigen writes the mode and either zeros or the typed values into the
 * copy, hands it to the store callback and then reloads the sheet.
 */
#include "app/AusgleichDialogLogik.h"

#include "core/messenger/Messenger.h"
#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/AuswertungsQuelle.h"

#include <algorithm>

namespace tessarin {

namespace {

// A thickness as the dialog shows it; nothing for 0 or less.
std::string dicke(double wert) {
    // Zero or negative values give an empty text, so a missing thickness shows blank rather than
    // 0.00.
    return wert > 0 ? formatFixed(wert, 2) : std::string();
}

// A number the dialog showed or the entry rule took; an empty text is 0.
double zahl(std::string text) {
    // A comma is taken as the decimal point, so "2,5" reads as 2.5; unreadable text counts as 0
    // through value_or.
    std::replace(text.begin(), text.end(), ',', '.');
    return readNumber(text).value_or(0);
}

// Indexed by feld.index when eingabefeld names the billing field of a main layer.
constexpr std::array<const char*, kAusgleichSchichten> kLagenamen{
    "Deckschicht", "Binderschicht", "Tragschicht 1", "Tragschicht 2", "Fundationsschicht"};

// The differences of an extra row follow from its target and mean as typed.
void zusatzDifferenzen(AusgleichZeile& zeile, double soll, double ist) {
    // Both texts are cleared first, so a row whose target or mean is missing keeps no difference
    // from before.
    zeile.plus.clear();
    zeile.minus.clear();
    if (!(soll > 0) || !(ist > 0))
        return;
    // Example: target 4.0 and mean 3.5 give minus "0.50". Equal values go to the plus branch, and
    // dicke(0) leaves it empty.
    if (soll > ist)
        zeile.minus = formatFixed(soll - ist, 2);
    else
        zeile.plus = dicke(ist - soll);
}

} // namespace

AusgleichDialogLogik::AusgleichDialogLogik(Ausgleichsberechnung& blatt, CBauleistung bauleistung,
                                           AuswertungsQuelle& quelle)
    : m_blatt(blatt), m_bauleistung(std::move(bauleistung)), m_quelle(quelle) {}

void AusgleichDialogLogik::oeffnen() {
    const CBauleistung& bl = m_bauleistung;
    const CTable_Tragschicht tragschichten;
    // The names come from the catalogs, not from the sheet; both base layers are looked up in one
    // table instance.
    m_schichten[kAusglDS].name = std::string(CTable_Deckschicht().name(bl.Deckschicht_ID));
    m_schichten[kAusglBS].name = std::string(CTable_Binderschicht().name(bl.Binderschicht_ID));
    m_schichten[kAusglTS2].name = std::string(tragschichten.name(bl.Tragschicht2_ID));
    m_schichten[kAusglTS1].name = std::string(tragschichten.name(bl.Tragschicht_ID));
    m_schichten[kAusglFS].name = std::string(fundschichtName(bl.Fundschicht_ID));

    m_blatt.differenzenBilden();
    m_blatt.modusLaden(m_quelle, bl.Bauleistung_ID);
    ort = m_blatt.ort();
    datum = m_blatt.datum();
    m_automatisch = bl.autom_Berechnung;
    // Where the choice is not offered, the copy's flag is forced false, so bestaetigen later
    // stores false.
    if (!nurNaechsteWaehlbar())
        m_bauleistung.Ausgleich_nur1Schicht = false;
    m_nurNaechsteSchicht = m_bauleistung.Ausgleich_nur1Schicht;
    // Ending with a computation shows the proposal even when the work item is in manual mode.
    neuBerechnen();
}

void AusgleichDialogLogik::anzeigen() {
    for (int lage = 0; lage < kAusgleichSchichten; ++lage) {
        const AusgleichSchicht& s = m_blatt.schicht(lage);
        AusgleichZeile& z = m_schichten[lage];
        // Each row is rebuilt from nothing except its name, so a layer the sheet lacks shows only
        // its name.
        const std::string name = z.name;
        z = AusgleichZeile{};
        z.name = name;
        if (!s.vorhanden)
            continue;
        // The target has one decimal and the mean two; the other values go through dicke, so zeros
        // show blank.
        z.soll = formatFixed(s.Solldicke, 1);
        z.ist = formatFixed(s.Istdicke, 2);
        z.plus = dicke(s.Mehrdicke);
        z.minus = dicke(s.Minderdicke);
        z.abrechnung = dicke(s.Abrechnungsdicke);
    }
    m_blatt.mindestdickenPruefen(m_bauleistung);
    for (int i = 0; i < kZusatzschichten; ++i) {
        const AusgleichSchicht& s = m_blatt.zusatzschicht(i);
        // Every value of an extra row goes through dicke, so an unset target shows blank rather
        // than 0.0.
        m_zusatz[i] = {s.name,
                       dicke(s.Solldicke),
                       dicke(s.Istdicke),
                       dicke(s.Mehrdicke),
                       dicke(s.Minderdicke),
                       dicke(s.Abrechnungsdicke)};
    }
    // At most kProtokollzeilen lines are taken; further sheet lines are dropped and missing ones
    // stay empty.
    m_protokoll = {};
    const auto& zeilen = m_blatt.protokoll();
    for (size_t i = 0; i < zeilen.size() && i < m_protokoll.size(); ++i)
        m_protokoll[i] = zeilen[i];
}

void AusgleichDialogLogik::automatischSetzen(bool automatisch) {
    m_automatisch = automatisch;
    // Unticking keeps the values already shown, so they become the start of manual entry.
    if (automatisch)
        neuBerechnen();
}

void AusgleichDialogLogik::nurNaechsteSchichtWaehlen(bool nurNaechste) {
    m_nurNaechsteSchicht = nurNaechste && nurNaechsteWaehlbar();
    neuBerechnen();
}

void AusgleichDialogLogik::neuBerechnen() {
    m_blatt.berechnen(m_nurNaechsteSchicht);
    anzeigen();
}

EntryField AusgleichDialogLogik::eingabefeld(const Ausgleichsfeld& feld) {
    std::string name;
    if (!feld.zusatz) {
        name = std::string("Abrechnungsdicke ") + kLagenamen[static_cast<size_t>(feld.index)];
    } else {
        const char* art = feld.art == Zusatzfeld::Soll  ? "Solldicke"
                          : feld.art == Zusatzfeld::Ist ? "Istdicke"
                                                        : "Abrechnungsdicke";
        name = std::string(art) + " Zusatzschicht " + std::to_string(feld.index + 1);
    }
    // The dialog shows hundredths; no layer is a metre thick.
    return {.name = name, .min = 0, .max = 99.99, .decimals = 2, .unit = "cm"};
}

FieldText AusgleichDialogLogik::abrechnungsdickeGeaendert(int lage, const std::string& text) {
    // A refused text is shown as typed, but the sheet keeps its old value. An accepted 3.5 is
    // shown as "3.50", and 0 as blank.
    const Entry entry = readEntry(eingabefeld({false, lage}), text);
    if (entry.refused()) {
        m_schichten[lage].abrechnung = text;
        return {text, entry.refusal};
    }
    m_blatt.schicht(lage).Abrechnungsdicke = entry.valueOr0();
    m_schichten[lage].abrechnung = dicke(entry.valueOr0());
    return {m_schichten[lage].abrechnung, {}};
}

FieldText AusgleichDialogLogik::zusatzGeaendert(int index, Zusatzfeld feld, const std::string& text) {
    AusgleichSchicht& s = m_blatt.zusatzschicht(index);
    AusgleichZeile& z = m_zusatz[index];
    if (feld == Zusatzfeld::Name) {
        // A name goes through no entry rule.
        s.name = z.name = text;
        return {text, {}};
    }
    std::string& gezeigt = feld == Zusatzfeld::Soll ? z.soll : feld == Zusatzfeld::Ist ? z.ist : z.abrechnung;
    const Entry entry = readEntry(eingabefeld({true, index, feld}), text);
    if (entry.refused()) {
        gezeigt = text;
        return {text, entry.refusal};
    }
    double& wert = feld == Zusatzfeld::Soll  ? s.Solldicke
                   : feld == Zusatzfeld::Ist ? s.Istdicke
                                             : s.Abrechnungsdicke;
    wert = entry.valueOr0();
    gezeigt = dicke(wert);
    // A billing thickness leaves plus and minus as they were; a target or mean recomputes both
    // from the sheet's values.
    if (feld != Zusatzfeld::Abrechnung)
        zusatzDifferenzen(z, s.Solldicke, s.Istdicke);
    return {gezeigt, {}};
}

std::optional<Ausgleichsfeld> AusgleichDialogLogik::eingabenPruefen(Messenger& messenger) const {
    if (m_automatisch)
        return std::nullopt;
    std::vector<std::pair<Ausgleichsfeld, const std::string*>> felder;
    // Billing fields of layers the work item lacks are skipped. The main layers are checked before
    // the extra rows, and the first refusal in that order is returned.
    for (int lage = 0; lage < kAusgleichSchichten; ++lage)
        if (abrechnungBearbeitbar(lage))
            felder.push_back({{false, lage}, &m_schichten[lage].abrechnung});
    for (int i = 0; i < kZusatzschichten; ++i) {
        felder.push_back({{true, i, Zusatzfeld::Soll}, &m_zusatz[i].soll});
        felder.push_back({{true, i, Zusatzfeld::Ist}, &m_zusatz[i].ist});
        felder.push_back({{true, i, Zusatzfeld::Abrechnung}, &m_zusatz[i].abrechnung});
    }
    for (const auto& [feld, text] : felder) {
        // The shown text is checked, so a text refused when its field was left is found again
        // here.
        if (const Entry entry = readEntry(eingabefeld(feld), *text); entry.refused()) {
            messenger.message(entry.refusal, Icon::Warning);
            return feld;
        }
    }
    return std::nullopt;
}

bool AusgleichDialogLogik::bestaetigen(const std::function<bool(CBauleistung&)>& speichern) {
    CBauleistung& bl = m_bauleistung;
    bl.Ausgleich_nur1Schicht = m_nurNaechsteSchicht;
    bl.autom_Berechnung = m_automatisch;
    // Recomputed with the chosen mode before anything is written into the copy.
    m_blatt.berechnen(m_nurNaechsteSchicht);
    std::string* bemerkungen[kProtokollzeilen] = {
        &bl.AD_Bemerk1, &bl.AD_Bemerk2, &bl.AD_Bemerk3, &bl.AD_Bemerk4,  &bl.AD_Bemerk5,  &bl.AD_Bemerk6,
        &bl.AD_Bemerk7, &bl.AD_Bemerk8, &bl.AD_Bemerk9, &bl.AD_Bemerk10, &bl.AD_Bemerk11, &bl.AD_Bemerk12};
    if (m_automatisch) {
        // The computed values are never stored: the next evaluation computes them again.
        bl.AD_Abi1 = bl.AD_Abi2 = bl.AD_Deckschicht = bl.AD_Tragschicht = bl.AD_Tragschicht2 = 0;
        bl.AD_Fundchicht = bl.AD_OB1 = bl.AD_OB2 = 0;
        bl.Ist_OB1 = bl.Ist_OB2 = bl.Soll_OB1 = bl.Soll_OB2 = 0;
        bl.Name_OB1.clear();
        bl.Name_OB2.clear();
        for (std::string* zeile : bemerkungen)
            zeile->clear();
    } else {
        // Shown texts are parsed again with zahl, so a blank field is stored as 0.
        const auto wert = [](const std::string& text) { return static_cast<float>(zahl(text)); };
        bl.AD_Tragschicht = wert(m_schichten[kAusglTS1].abrechnung);
        bl.AD_Tragschicht2 = wert(m_schichten[kAusglTS2].abrechnung);
        bl.AD_Fundchicht = wert(m_schichten[kAusglFS].abrechnung);
        bl.AD_Abi1 = wert(m_schichten[kAusglBS].abrechnung);
        bl.AD_Deckschicht = wert(m_schichten[kAusglDS].abrechnung);
        // The first extra row is stored as OB2, the second as OB1.
        bl.AD_OB2 = wert(m_zusatz[0].abrechnung);
        bl.AD_OB1 = wert(m_zusatz[1].abrechnung);
        bl.Soll_OB2 = wert(m_zusatz[0].soll);
        bl.Soll_OB1 = wert(m_zusatz[1].soll);
        bl.Ist_OB2 = wert(m_zusatz[0].ist);
        bl.Ist_OB1 = wert(m_zusatz[1].ist);
        bl.Name_OB2 = m_zusatz[0].name;
        bl.Name_OB1 = m_zusatz[1].name;
        for (int i = 0; i < kProtokollzeilen; ++i)
            *bemerkungen[i] = m_protokoll[i];
    }
    // Place and date are stored in both modes.
    bl.AD_Ort = ort;
    bl.AD_Datum = datum;
    const bool gespeichert = speichern(bl);
    // The sheet is reloaded whether or not writing succeeded.
    m_blatt.modusLaden(m_quelle, bl.Bauleistung_ID);
    return gespeichert;
}

} // namespace tessarin
