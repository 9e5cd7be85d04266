#include "app/AusgleichDialogLogik.h"

#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/AuswertungsQuelle.h"

#include <algorithm>

namespace tessarin {

namespace {

// A thickness as the dialog shows it; nothing for 0 or less.
std::string dicke(double wert) {
    return wert > 0 ? formatFixed(wert, 2) : std::string();
}

// A typed number with "," as decimal point; what cannot be read is 0.
double zahl(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return readNumber(text).value_or(0);
}

// The differences of an extra row follow from its target and mean as typed.
void zusatzDifferenzen(AusgleichZeile& zeile, double soll, double ist) {
    zeile.plus.clear();
    zeile.minus.clear();
    if (!(soll > 0) || !(ist > 0))
        return;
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
    if (!nurNaechsteWaehlbar())
        m_bauleistung.Ausgleich_nur1Schicht = false;
    m_nurNaechsteSchicht = m_bauleistung.Ausgleich_nur1Schicht;
    neuBerechnen();
}

void AusgleichDialogLogik::anzeigen() {
    for (int lage = 0; lage < kAusgleichSchichten; ++lage) {
        const AusgleichSchicht& s = m_blatt.schicht(lage);
        AusgleichZeile& z = m_schichten[lage];
        const std::string name = z.name;
        z = AusgleichZeile{};
        z.name = name;
        if (!s.vorhanden)
            continue;
        z.soll = formatFixed(s.Solldicke, 1);
        z.ist = formatFixed(s.Istdicke, 2);
        z.plus = dicke(s.Mehrdicke);
        z.minus = dicke(s.Minderdicke);
        z.abrechnung = dicke(s.Abrechnungsdicke);
    }
    m_blatt.mindestdickenPruefen(m_bauleistung);
    for (int i = 0; i < kZusatzschichten; ++i) {
        const AusgleichSchicht& s = m_blatt.zusatzschicht(i);
        m_zusatz[i] = {s.name,
                       dicke(s.Solldicke),
                       dicke(s.Istdicke),
                       dicke(s.Mehrdicke),
                       dicke(s.Minderdicke),
                       dicke(s.Abrechnungsdicke)};
    }
    m_protokoll = {};
    const auto& zeilen = m_blatt.protokoll();
    for (size_t i = 0; i < zeilen.size() && i < m_protokoll.size(); ++i)
        m_protokoll[i] = zeilen[i];
}

void AusgleichDialogLogik::automatischSetzen(bool automatisch) {
    m_automatisch = automatisch;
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

void AusgleichDialogLogik::abrechnungsdickeGeaendert(int lage, const std::string& text) {
    const double wert = zahl(text);
    m_blatt.schicht(lage).Abrechnungsdicke = wert;
    m_schichten[lage].abrechnung = dicke(wert);
}

void AusgleichDialogLogik::zusatzGeaendert(int index, Zusatzfeld feld, const std::string& text) {
    AusgleichSchicht& s = m_blatt.zusatzschicht(index);
    AusgleichZeile& z = m_zusatz[index];
    switch (feld) {
    case Zusatzfeld::Name:
        s.name = z.name = text;
        return;
    case Zusatzfeld::Abrechnung:
        s.Abrechnungsdicke = zahl(text);
        z.abrechnung = dicke(s.Abrechnungsdicke);
        return;
    case Zusatzfeld::Soll:
        s.Solldicke = zahl(text);
        z.soll = dicke(s.Solldicke);
        break;
    case Zusatzfeld::Ist:
        s.Istdicke = zahl(text);
        z.ist = dicke(s.Istdicke);
        break;
    }
    zusatzDifferenzen(z, s.Solldicke, s.Istdicke);
}

bool AusgleichDialogLogik::bestaetigen(const std::function<bool(CBauleistung&)>& speichern) {
    CBauleistung& bl = m_bauleistung;
    bl.Ausgleich_nur1Schicht = m_nurNaechsteSchicht;
    bl.autom_Berechnung = m_automatisch;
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
    bl.AD_Ort = ort;
    bl.AD_Datum = datum;
    const bool gespeichert = speichern(bl);
    m_blatt.modusLaden(m_quelle, bl.Bauleistung_ID);
    return gespeichert;
}

} // namespace tessarin
