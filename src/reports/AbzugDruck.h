#pragma once

#include "evaluation/Abzugspositionen.h"
#include "reports/CDruck.h"
#include "reports/Seitenaufteilung.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace tessarin {

class Abzugsdurchlauf;
class CAuswertung;

// The share of the price that a shortfall costs, as the deduction computes it.
inline constexpr double kAbzugsfaktor = 3.75;
inline constexpr const char* kAbzugsfaktorText = "3.75";

// What the deduction printout draws from: the evaluation, the deduction as the deduction wizard's
// result page holds it, and the name of the deduction's currency.
struct AbzugDruckdaten {
    const CAuswertung& auswertung;
    const Abzugsdurchlauf& durchlauf;
    std::string waehrung;
};

// The mean-value deduction of a position as the printout derives it; all empty where there is
// none.
struct Mittelwertabzug {
    std::string unterschreitung; // "%.2f"
    std::string solldicke;       // "%.1f"
    std::string preis;           // the billing unit price, "%.2f"
    std::string flaeche;         // the position's total area, "%.2f"
    std::string abzug;           // "%.2f", empty for "0.00"
};

// One line of a single-value deduction list; a line whose value is not below the limit is not
// printed.
struct Einzelabzug {
    bool gedruckt = false;
    std::string lfdNr;
    std::string unterschreitung; // "%.2f"
    std::string flaeche;         // "%.2f"
    std::string abzug;           // "%.2f"
};

// Whether a position deducts by its single values, and by its mean.
bool einzelabzugAn(const CAbzugsberechnung& abzug, int position);
bool mittelabzugAn(const CAbzugsberechnung& abzug, int position);

// The drawing of the deduction printout on one page of a CDruck (11-column grid, 63 lines).
class AbzugDruck {
public:
    AbzugDruck(CDruck& druck, const AbzugDruckdaten& daten);

    // Report header, page number, title, the evaluation's title line and the rule below them.
    void seitenkopf(const char* titel, int seite, int seiten);

    // Page 1: the billing unit prices; then either the sentence that there is no deduction, or
    // the deduction from the means and the total deduction with their notes.
    void ersteSeite();

    // The part of a list that stands on this single-value page.
    void listenstueck(const Einzelwertliste& liste, const Listenstueck& stueck);

private:
    // Page 1 draws on a grid of its own: k, the left and right edges x0 and x9, and the label
    // column up to columns[2].
    int k(double anteil) const { return static_cast<int>(anteil * m_k); }
    void abschnittstitel(int oben, const char* titel);
    void ueberschrift(int x, int oben, const char* zeile1, const char* zeile2 = nullptr);
    void einheit(int x, int oben, const std::string& text);
    // Row i of a section whose first row stands `erste` k below its top line.
    int zeile(int oben, double erste, int i) const { return oben - k(erste) - 2 * m_k * i; }
    // A row label at columns[1] with its small note mark.
    void bezeichnung(int y, const std::string& text, const char* zeichen);
    void wertRechts(int x, int y, const std::string& text);
    // Rules across the section `abstaende` k below its top line, full-height rules at `spalten`,
    // and rules from below the headings at `operatoren`.
    void rahmenlinien(int oben, int unten, std::initializer_list<double> abstaende,
                      std::initializer_list<int> spalten, std::initializer_list<int> operatoren);
    void fussnote(int y, const char* text);
    std::string waehrungsklammer() const { return "[" + m_daten.waehrung + "]"; }

    // Returns the bottom line of each section.
    int einheitspreise(int oben);
    int mittelwerte(int oben);
    int gesamtabzug(int oben);

    bool gibtAbzug() const;
    Mittelwertabzug mittelwertabzug(int position) const;
    // "Tragschicht 1", "Binderschicht", ... as page 1 (`ersteSeite`) or the lists call a position.
    std::string schichtname(int position, bool ersteSeite) const;
    bool einzelAn(int position) const;
    bool mittelAn(int position) const;
    // A combined base and surface course is no layer of its own in the deduction.
    bool tragdeckschicht(int position) const;

    // The columns of a single-value list: its edges a `randteiler`th of a column width inside the
    // frame, the width between them divided into `einheiten` units.
    struct Listenspalten {
        int x0 = 0;
        int x9 = 0;
        int w = 0;
        int operator()(double einheit) const { return x0 + static_cast<int>(einheit * w); }
    };
    Listenspalten listenspalten(int randteiler, int einheiten) const;
    // Lines 0..48 below the head of a single-value page.
    int zeilenY(int zeile) const;
    // Every line of the position's deduction list, in order.
    std::vector<Einzelabzug> einzelabzuege(int position) const;
    void listentitel(int x0, const std::string& titel, const Listenstueck& stueck);
    // A heading text centred in line `zeile` of the page.
    void kopftext(int x, int zeile, const std::string& text, int groesse);
    void ausgleichsliste(int position, const Listenstueck& stueck);
    void abzugsliste(int position, const Listenstueck& stueck);

    CDruck& m_druck;
    CFormatText& m_text;
    const AbzugDruckdaten& m_daten;
    int m_k = 0;
    int m_x0 = 0;
    int m_x9 = 0;
};

// Column 4 of the total deduction: the mean deduction, unless the single values deduct more.
const std::string& abzugMaximum(const std::string& einzel, const std::string& mittel);

// The positions in the order page 1 lists them: TS1, TS2, BS, DS, Decke, Decke + TS.
inline constexpr std::array<int, 6> kAbzugsreihenfolge = {kPosTS1, kPosTS2,   kPosBS,
                                                          kPosDS,  kPosDecke, kPosDeckePlusTS};

} // namespace tessarin
