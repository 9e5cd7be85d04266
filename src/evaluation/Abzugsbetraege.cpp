// The amounts of Abzugsrechnung: single-value and mean deductions, and the result.
#include "core/model/NumberText.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/Abzugsrechnung.h"
#include "evaluation/CEinheitsPreise.h"
#include "evaluation/ReadBack.h"

namespace tessarin {

namespace {

// The share of the price that a shortfall costs: 3.75 times the shortfall relative to the target.
constexpr double kAbzugsfaktor = 3.75;

// An amount that prints as "0.00" at two decimals counts as no amount and gives an empty text. For
// example, 0.004 prints "0.00" and becomes empty.
std::string betragText(double betrag) {
    std::string text = formatFixed(betrag, 2);
    return text == "0.00" ? std::string() : text;
}

} // namespace

// The single-value deduction walks m_abzugszeilen, so zeilenBilden must have built the lines
// first. ergebnisBilden runs last because it reads the single and mean texts of every position.
void Abzugsrechnung::berechnen(const CAbzugsberechnung& abzug, const CEinheitsPreise& preise) {
    for (int p = 0; p < kAbzugspositionen; ++p) {
        einzelabzugBerechnen(p, abzug, preise);
        mittelabzugBerechnen(p, abzug, preise);
    }
    ergebnisBilden();
}

void Abzugsrechnung::einzelabzugBerechnen(int p, const CAbzugsberechnung& abzug,
                                          const CEinheitsPreise& preise) {
    // The text and every line's amount are cleared first. A position that is switched off or has
    // no target then ends with an empty text and zero line amounts, not with the values of an
    // earlier run.
    m_einzelabzug[p].clear();
    for (CAbrechnungszeile& zeile : m_abzugszeilen)
        zeile.Abzug[p] = 0;
    const double soll = positionswert(m_auswertung, p, &Spaltenwerte::Solldicke);
    // Two things are needed: the record's single switch, and a target above 0. The target divides
    // the shortfall, and the form !(soll > 0) also turns away NaN.
    if (!(abzug.*positionsfelder(p).einzel) || !(soll > 0))
        return;
    const double grenze = positionswert(m_auswertung, p, &Spaltenwerte::Grenzdicke_Einzel);
    const double preis = readBack(preise.ep(p));
    // The total adds the amounts as they are printed.
    double summe = 0;
    for (CAbrechnungszeile& zeile : m_abzugszeilen) {
        // Only lines flagged below this position's single-value limit get an amount; the others
        // keep the 0 set above.
        if (!zeile.unter_Grenzdicke[p])
            continue;
        const double flaeche = readBack(zeile.Flaeche[p]);
        // Worked example: limit 4.0, value 3.4, target 4.0, price 10 and area 20 give 0.6 / 4.0 ×
        // 3.75 × 10 × 20 = 112.5, which is kept as a float on the line.
        zeile.Abzug[p] =
            static_cast<float>((grenze - zeile.Wert[p]) / soll * kAbzugsfaktor * preis * flaeche);
        // Each line's amount is read back from its two-decimal text, so the total matches the
        // printed lines. For example, two lines of 1.004 add 1.00 + 1.00 = 2.00, not 2.008, which
        // would print "2.01".
        summe += readBack(formatFixed(zeile.Abzug[p], 2));
    }
    m_einzelabzug[p] = betragText(summe);
}

void Abzugsrechnung::mittelabzugBerechnen(int p, const CAbzugsberechnung& abzug,
                                          const CEinheitsPreise& preise) {
    m_mittelabzug[p].clear();
    const Positionsfelder& felder = positionsfelder(p);
    // felder.mittel is nullptr for Decke + TS, so it must be tested before the member pointer is
    // dereferenced; that position never gets a mean deduction.
    if (!felder.mittel || !(abzug.*felder.mittel))
        return;
    const double grenze = positionswert(m_auswertung, p, &Spaltenwerte::Grenzdicke_Abrechnung);
    const double abrechnung = positionswert(m_auswertung, p, &Spaltenwerte::Abrechnungsdicke);
    const double soll = positionswert(m_auswertung, p, &Spaltenwerte::Solldicke);
    // There is a deduction only when the limit lies above the billing thickness. For example,
    // limit 8.0, billing 7.6, target 8.0, price 12 and area 1000 give 0.4 / 8 × 3.75 × 12 × 1000 =
    // 2250.
    if (!(grenze > abrechnung) || !(soll > 0))
        return;
    const double preis = readBack(preise.ep(p));
    m_mittelabzug[p] =
        betragText((grenze - abrechnung) / soll * kAbzugsfaktor * preis * (abzug.*felder.flaeche));
}

void Abzugsrechnung::ergebnisBilden() {
    double gesamt = 0;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        // The amounts are read back from their texts, so the result works with the same
        // two-decimal values the pages show.
        const double einzel = readBack(m_einzelabzug[p]);
        const double mittel = readBack(m_mittelabzug[p]);
        const double maximum = einzel > mittel ? einzel : mittel;
        m_maximum[p] = maximum > 0 ? formatFixed(maximum, 2) : std::string();
        // The total adds the larger amount of each position, and an empty total means no deduction
        // at all.
        gesamt += maximum;
    }
    m_gesamtabzug = gesamt > 0 ? formatFixed(gesamt, 2) : std::string();
}

} // namespace tessarin
