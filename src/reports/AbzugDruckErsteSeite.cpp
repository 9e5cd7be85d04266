// Page 1 of the deduction printout: unit prices, the deduction from the means and the total.
#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/Abzugsdurchlauf.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "reports/AbzugDruck.h"
#include "reports/Mischgutnamen.h"

namespace tessarin {

using reports::Align;

namespace {

// Footnote for the " 1)" mark that mittelwerte and gesamtabzug put on layers taken into the
// deduction.
constexpr const char* kHinweisBeruecksichtigt =
    "1)  = Schicht(enpaket) wurde in der Abzugsberechnung berücksichtigt";
// Footnote for the " 2)" mark on the Decke rows of the unit-price section, set when EP_berechnen
// is off.
constexpr const char* kHinweisSummiert =
    "2)  = Berechnung des EP durch Summierung der EP der Einzelschichten";

// Exactly "0.00" becomes empty, so a zero mean deduction leaves its cell blank, since wertRechts
// skips empty text.
std::string ohneNull(std::string text) {
    return text == "0.00" ? std::string() : text;
}

// Only the four single layers have an offered price here. Every other position gets 0, and
// einheitspreise never reads it for the two Decke groups.
float angebotspreis(const CAbzugsberechnung& abzug, int position) {
    switch (position) {
    case kPosTS1:
        return abzug.AEP_TS;
    case kPosTS2:
        return abzug.AEP_TS2;
    case kPosBS:
        return abzug.AEP_BS;
    case kPosDS:
        return abzug.AEP_DS;
    default:
        return 0;
    }
}

} // namespace

// Reads the position's single-value flag through the member pointer positionsfelder holds for it.
bool einzelabzugAn(const CAbzugsberechnung& abzug, int position) {
    return abzug.*positionsfelder(position).einzel;
}

// A position without a mean flag has a null member pointer and reads as off.
bool mittelabzugAn(const CAbzugsberechnung& abzug, int position) {
    const Positionsfelder& felder = positionsfelder(position);
    return felder.mittel && abzug.*felder.mittel;
}

// Compares the read-back numbers and returns a reference to one of the arguments, with a tie going
// to the mean. The caller must keep both strings alive while it uses the result.
const std::string& abzugMaximum(const std::string& einzel, const std::string& mittel) {
    return readBack(einzel) > readBack(mittel) ? einzel : mittel;
}

// Holds references only, so druck and daten must outlive the object. m_k, m_x0 and m_x9 stay zero
// until ersteSeite sets them.
AbzugDruck::AbzugDruck(CDruck& druck, const AbzugDruckdaten& daten)
    : m_druck(druck), m_text(druck.text()), m_daten(daten) {}

void AbzugDruck::seitenkopf(const char* titel, int seite, int seiten) {
    m_druck.auswertungsKopf();
    const CTabulatorArray& l = m_druck.lines();
    const Seitengeometrie& g = m_druck.g();
    m_druck.seitennummer(m_druck.columns()[8], l[3], seite, seiten, m_druck.fontSize());
    m_text.setAlign(Align::Centre);
    m_text.setSize(16);
    m_text.setBold(true);
    m_text.draw(g.xMid, l[10], titel);
    m_text.setSize(12);
    m_text.setBold(false);
    m_text.draw(g.xMid, l[12] + g.lineHeight / 3, m_daten.auswertung.kopf().Vorschriftentext);
    m_druck.duenn();
    m_druck.waagerecht(l[14]);
}

bool AbzugDruck::einzelAn(int position) const {
    return einzelabzugAn(m_daten.durchlauf.abzug(), position);
}

bool AbzugDruck::mittelAn(int position) const {
    return mittelabzugAn(m_daten.durchlauf.abzug(), position);
}

// Only the two base-course positions can be a base-and-surface course. The answer comes from the
// kind of the mix whose ID the construction work stores for that course.
bool AbzugDruck::tragdeckschicht(int position) const {
    const CBauleistung& bl = m_daten.auswertung.bauleistung();
    if (position != kPosTS1 && position != kPosTS2)
        return false;
    const int16_t mischgut = position == kPosTS1 ? bl.Tragschicht_ID : bl.Tragschicht2_ID;
    return CTable_Tragschicht().kind(mischgut) == kArtAsphalttragdeckschicht;
}

// Any position other than the five named ones gets the combined name, short on page 1 and long in
// the lists.
std::string AbzugDruck::schichtname(int position, bool ersteSeite) const {
    const CBauleistung& bl = m_daten.auswertung.bauleistung();
    switch (position) {
    case kPosTS1:
        return tragschichtBezeichnung(bl, false);
    case kPosTS2:
        return tragschichtBezeichnung(bl, true);
    case kPosBS:
        return "Binderschicht";
    case kPosDS:
        return "Deckschicht";
    case kPosDecke:
        return "Decke";
    default:
        return ersteSeite ? "Decke + TS" : "Decke + Tragschicht";
    }
}

// True once any position either has single values on with at least one deduction line, or has
// means on with its billing limit above its billing thickness.
bool AbzugDruck::gibtAbzug() const {
    const CAuswertung& a = m_daten.auswertung;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        if (einzelAn(p) && m_daten.durchlauf.rechnung().anzahlAbzugszeilen(p) > 0)
            return true;
        if (mittelAn(p) && positionswert(a, p, &Spaltenwerte::Grenzdicke_Abrechnung) >
                               positionswert(a, p, &Spaltenwerte::Abrechnungsdicke))
            return true;
    }
    return false;
}

// Example: limit 4.00, billing thickness 3.80, target 4.0, price 12.00 and area 500.00 give the
// shortfall "0.20" and a deduction of 0.20 / 4.0 * 3.75 * 12 * 500 = 1125.00. Shortfall and target
// enter as their printed strings read back, but price and area enter unformatted.
Mittelwertabzug AbzugDruck::mittelwertabzug(int position) const {
    const CAuswertung& a = m_daten.auswertung;
    // The binder course has no billing limit, so it never has a mean deduction.
    if (position == kPosBS || !mittelAn(position))
        return {};
    const double grenze = positionswert(a, position, &Spaltenwerte::Grenzdicke_Abrechnung);
    const double abrechnung = positionswert(a, position, &Spaltenwerte::Abrechnungsdicke);
    const double soll = positionswert(a, position, &Spaltenwerte::Solldicke);
    // The negated tests also reject NaN, and a target of zero or less leaves the row empty rather
    // than divide by it.
    if (!(grenze > abrechnung) || !(soll > 0))
        return {};
    Mittelwertabzug m;
    m.unterschreitung = formatFixed(grenze - abrechnung, 2);
    m.solldicke = formatFixed(soll, 1);
    const double preis = readBack(m_daten.durchlauf.preise().ep(position));
    m.preis = formatFixed(preis, 2);
    // The area is the deduction's own per-position field, reached through the position's member
    // pointer.
    const float flaeche = m_daten.durchlauf.abzug().*positionsfelder(position).flaeche;
    m.flaeche = formatFixed(flaeche, 2);
    m.abzug = ohneNull(formatFixed(
        readBack(m.unterschreitung) / readBack(m.solldicke) * kAbzugsfaktor * preis * flaeche, 2));
    return m;
}

// The title stands 1.4 steps above the section's top rule.
void AbzugDruck::abschnittstitel(int oben, const char* titel) {
    m_text.setSize(14);
    m_text.setBold(true);
    m_text.setAlign(Align::Left);
    m_text.draw(m_x0, oben + k(1.4), titel);
}

// The two heading lines sit 0.1 and 1.1 steps below the top rule, above the unit line at 2 steps.
void AbzugDruck::ueberschrift(int x, int oben, const char* zeile1, const char* zeile2) {
    m_text.setSize(12);
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    m_text.draw(x, oben - k(0.1), zeile1);
    if (zeile2)
        m_text.draw(x, oben - k(1.1), zeile2);
}

void AbzugDruck::einheit(int x, int oben, const std::string& text) {
    m_text.setSize(10);
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    m_text.draw(x, oben - 2 * m_k, text);
}

void AbzugDruck::bezeichnung(int y, const std::string& text, const char* zeichen) {
    m_text.setSize(12);
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    m_text.drawLabel(m_druck.columns()[1], y, text, zeichen);
}

// Empty text draws nothing, which is how blank cells are left.
void AbzugDruck::wertRechts(int x, int y, const std::string& text) {
    if (text.empty())
        return;
    m_text.setSize(12);
    m_text.setBold(false);
    m_text.drawRight(x, y, m_text.localeText(text));
}

void AbzugDruck::rahmenlinien(int oben, int unten, std::initializer_list<double> abstaende,
                              std::initializer_list<int> spalten, std::initializer_list<int> operatoren) {
    m_druck.duenn();
    for (double abstand : abstaende)
        m_druck.waagerecht(oben - k(abstand), m_x0, m_x9);
    for (int x : spalten)
        m_druck.senkrecht(x, oben, unten);
    for (int x : operatoren)
        m_druck.senkrecht(x, oben - 2 * m_k, unten);
}

void AbzugDruck::fussnote(int y, const char* text) {
    m_text.setSize(8);
    m_text.setBold(false);
    m_text.setAlign(Align::Left);
    m_text.draw(m_x0, y, text);
}

// Divides the width right of columns[2] into 8 units u, with values centred at odd multiples and
// operators at even ones. The 15-step height is a 3-step head plus six rows of 2 steps; rows start
// 3.4 steps down, between the rules at 3 and 5.
int AbzugDruck::einheitspreise(int oben) {
    const CAuswertung& a = m_daten.auswertung;
    const CAbzugsberechnung& abzug = m_daten.durchlauf.abzug();
    const CEinheitsPreise& preise = m_daten.durchlauf.preise();
    const int c2 = m_druck.columns()[2];
    const int u = (m_x9 - c2) / 8;
    const int unten = oben - 15 * m_k;
    abschnittstitel(oben, "Ermittlung der Abrechnungseinheitspreise");
    ueberschrift((m_x0 + c2) / 2, oben, "Schicht");
    ueberschrift(c2 + u, oben, "Abrechnungs-", "dicke");
    ueberschrift(c2 + 2 * u, oben, "÷");
    ueberschrift(c2 + 3 * u, oben, "Solldicke");
    ueberschrift(c2 + 4 * u, oben, "*");
    ueberschrift(c2 + 5 * u, oben, "Angebots-", "einheitspreis");
    ueberschrift(c2 + 6 * u, oben, "=");
    ueberschrift(c2 + 7 * u, oben, "Abrechnungs-", "einheitspreis");
    einheit(c2 + u, oben, "[cm]");
    einheit(c2 + 3 * u, oben, "[cm]");
    einheit(c2 + 5 * u, oben, waehrungsklammer());
    einheit(c2 + 7 * u, oben, waehrungsklammer());

    for (int i = 0; i < static_cast<int>(kAbzugsreihenfolge.size()); ++i) {
        const int p = kAbzugsreihenfolge[i];
        const bool gruppe = p == kPosDecke || p == kPosDeckePlusTS;
        const int y = zeile(oben, 3.4, i);
        // The label is drawn before the checks, so skipped rows still name their layer.
        bezeichnung(y, schichtname(p, true), gruppe && !abzug.EP_berechnen ? " 2)" : "");

        // Billing thickness, target, offered price and billing unit price.
        std::array<std::string, 4> werte;
        const Spaltenwerte& spalte = a.spalte(positionsfelder(p).spalte);
        // A layer without a billing thickness, or the Decke when it is not deducted singly, keeps
        // an empty row.
        if (spalte.Abrechnungsdicke.empty() || (p == kPosDecke && !abzug.Einzel_Decke))
            continue;
        if (!gruppe) {
            const double soll = readBack(spalte.Solldicke);
            const double preis = angebotspreis(abzug, p);
            // Example: billing thickness 3.8, target 4.0 and offered price 12.00 give a billing
            // unit price of 3.8 / 4.0 * 12.00 = 11.40. A target of zero or less leaves that cell
            // blank.
            werte = {spalte.Abrechnungsdicke, spalte.Solldicke, formatFixed(preis, 2),
                     soll > 0 ? formatFixed(readBack(spalte.Abrechnungsdicke) / soll * preis, 2)
                              : std::string()};
        } else {
            // For the two groups, the first three columns are filled only when EP_berechnen is on.
            // Otherwise only the billing unit price from preise shows, and the label carries "
            // 2)".
            if (abzug.EP_berechnen)
                werte = {spalte.Abrechnungsdicke, spalte.Solldicke, preise.aep(p), {}};
            werte[3] = preise.ep(p);
        }
        for (int j = 0; j < 4; ++j)
            wertRechts(c2 + (2 * j + 1) * u + u / 4, y, werte[j]);
    }
    rahmenlinien(oben, unten, {0, 3, 5, 7, 9, 11, 13, 15}, {m_x0, c2, m_x9},
                 {c2 + 2 * u, c2 + 4 * u, c2 + 6 * u});
    return unten;
}

// Divides the width right of columns[2] into 50 units v. The 13-step height is a 3-step head plus
// five rows of 2 steps.
int AbzugDruck::mittelwerte(int oben) {
    const int c2 = m_druck.columns()[2];
    const int v = (m_x9 - c2) / 50;
    const auto x = [&](double einheiten) { return c2 + static_cast<int>(einheiten * v); };
    const int unten = oben - 13 * m_k;
    abschnittstitel(oben, "Ermittlung des Abzugs aufgrund der Mittelwerte");
    const std::string waehrung = waehrungsklammer();
    ueberschrift((m_x0 + c2) / 2, oben, "Schicht");
    ueberschrift(x(4.5), oben, "Unterschreit.", "d. Grenzd.");
    ueberschrift(x(9.5), oben, "÷");
    ueberschrift(x(14), oben, "Solldicke");
    ueberschrift(x(19), oben, "*");
    ueberschrift(x(21), oben, kAbzugsfaktorText);
    ueberschrift(x(23), oben, "*");
    ueberschrift(x(27.5), oben, "Einh.-Preis");
    ueberschrift(x(32.5), oben, "*");
    ueberschrift(x(37), oben, "Fläche");
    ueberschrift(x(42), oben, "=");
    ueberschrift(x(46.5), oben, "Abzug");
    einheit(x(4.5), oben, "[cm]");
    einheit(x(14), oben, "[cm]");
    einheit(x(27.5), oben, waehrung);
    einheit(x(37), oben, "[m²]");
    einheit(x(46.5), oben, waehrung);

    // Every position but Decke + TS, which has no mean deduction.
    for (int i = 0; i < 5; ++i) {
        const int p = kAbzugsreihenfolge[i];
        const int y = zeile(oben, 3.4, i);
        // " 1)" marks a layer whose mean deduction is on, except for a base-and-surface course.
        bezeichnung(y, schichtname(p, true), mittelAn(p) && !tragdeckschicht(p) ? " 1)" : "");
        const Mittelwertabzug m = mittelwertabzug(p);
        // Without a shortfall, only the label stands in the row.
        if (m.unterschreitung.empty())
            continue;
        wertRechts(x(4.5) + v, y, m.unterschreitung);
        wertRechts(x(14) + v, y, m.solldicke);
        m_text.setAlign(Align::Centre);
        // The factor is centred between its two "*" operators rather than right-aligned.
        m_text.drawLocale(x(21), y, kAbzugsfaktorText);
        wertRechts(x(27.5) + v, y, m.preis);
        wertRechts(x(37) + v, y, m.flaeche);
        wertRechts(x(46.5) + v, y, m.abzug);
    }
    rahmenlinien(oben, unten, {0, 3, 5, 7, 9, 11, 13}, {m_x0, c2, m_x9},
                 {x(9.5), x(19), x(23), x(32.5), x(42)});
    return unten;
}

// Divides the width right of columns[2] into six widths tt, with the three value columns centred
// at tt, 3tt and 5tt. Their numbers 2 to 4, printed under the headings, are what "Spalte 2 oder 3"
// refers to. The 16 steps are a 4-step head plus six rows.
int AbzugDruck::gesamtabzug(int oben) {
    const Abzugsrechnung& rechnung = m_daten.durchlauf.rechnung();
    const int c2 = m_druck.columns()[2];
    const int tt = (m_x9 - c2) / 6;
    const int unten = oben - 16 * m_k;
    const int bezeichnungX = (m_x0 + c2) / 2;
    const std::array<int, 3> spalte = {c2 + tt, c2 + 3 * tt, c2 + 5 * tt};
    abschnittstitel(oben, "Ermittlung des Gesamtabzuges");
    ueberschrift(bezeichnungX, oben, "Schicht");
    ueberschrift(spalte[0], oben, "Abzug", "Einzelwerte");
    ueberschrift(spalte[1], oben, "Abzug", "Mittelwerte");
    ueberschrift(spalte[2], oben, "Maximum", "(Spalte 2 oder 3)");
    for (int x : spalte)
        einheit(x, oben, waehrungsklammer());
    m_text.setSize(10);
    m_text.setAlign(Align::Centre);
    m_text.draw(bezeichnungX, oben - 3 * m_k, "1");
    for (int i = 0; i < 3; ++i)
        m_text.draw(spalte[i], oben - 3 * m_k, std::to_string(i + 2));

    double summe = 0;
    for (int i = 0; i < static_cast<int>(kAbzugsreihenfolge.size()); ++i) {
        const int p = kAbzugsreihenfolge[i];
        const int y = zeile(oben, 4.6, i);
        const bool beruecksichtigt = (einzelAn(p) || mittelAn(p)) && !tragdeckschicht(p);
        bezeichnung(y, schichtname(p, true), beruecksichtigt ? " 1)" : "");
        const std::string& einzel = rechnung.einzelabzug(p);
        const std::string mittel = mittelwertabzug(p).abzug;
        const std::string& maximum = abzugMaximum(einzel, mittel);
        // The total sums the maximum strings as printed, so it matches the column above it.
        summe += readBack(maximum);
        wertRechts(spalte[0] + tt / 4, y, einzel);
        wertRechts(spalte[1] + tt / 4, y, mittel);
        wertRechts(spalte[2] + tt / 4, y, maximum);
    }
    // Row 6 lies 4.6 + 12 = 16.6 steps down, below the section's bottom rule at 16 and inside the
    // box drawn down to 18.
    const int y = zeile(oben, 4.6, static_cast<int>(kAbzugsreihenfolge.size()));
    bezeichnung(y, "Gesamtabzug", "");
    wertRechts(spalte[2] + tt / 4, y, formatFixed(summe, 2));

    rahmenlinien(oben, unten, {0, 3, 4, 6, 8, 10, 12, 14, 16}, {m_x0, c2, c2 + 2 * tt, c2 + 4 * tt, m_x9},
                 {});
    // The total stands in a box of its own under the maximum column.
    m_druck.rahmen(c2 + 4 * tt, unten, m_x9, oben - 18 * m_k);

    // Footnote 1 always stands here. Footnote 2 follows only when unit prices were not computed
    // from thicknesses.
    fussnote(oben - 19 * m_k, kHinweisBeruecksichtigt);
    if (!m_daten.durchlauf.abzug().EP_berechnen)
        fussnote(oben - 20 * m_k, kHinweisSummiert);
    return unten;
}

void AbzugDruck::ersteSeite() {
    const CTabulatorArray& l = m_druck.lines();
    const int w = m_druck.columnWidth();
    // Page 1 divides the space below its head into 54 steps of its own.
    m_k = (l[14] - l[63]) / 54 - 1;
    m_x0 = m_druck.g().xLeft + w / 6;
    m_x9 = m_druck.g().xRight - w / 6;

    const int unten = einheitspreise(l[14] - 2 * m_k);
    // Without any deduction, the page ends after the unit prices with one sentence and, if prices
    // were summed, footnote 2.
    if (!gibtAbzug()) {
        m_text.setSize(14);
        m_text.setBold(true);
        m_text.setAlign(Align::Left);
        m_text.draw(m_x0, unten - 2 * m_k, "Es gibt keinen Abzug durch Unterschreitung der Einbaudicke");
        if (!m_daten.durchlauf.abzug().EP_berechnen)
            fussnote(unten - 4 * m_k, kHinweisSummiert);
        return;
    }
    gesamtabzug(mittelwerte(unten - 2 * m_k) - 2 * m_k);
}

} // namespace tessarin
