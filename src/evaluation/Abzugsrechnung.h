#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/MesspunktList.h"
#include "evaluation/CAbrechnungszeile.h"
#include "evaluation/CAuswertung.h"

#include <array>
#include <string>
#include <vector>

namespace tessarin {

class CEinheitsPreise;

// A single-value deduction line as the printout lists it.
struct Abzugsauskunft {
    double wert = 0;
    double flaeche = 0;
    std::string lfdNr;
};

// The deduction of a work item: per deduction position (Abzugsposition) from the single values
// below their limit, each weighted with the partial area its point stands for, and from the
// billing thickness below its limit, weighted with the position's total area; the larger of the
// two counts. The single values come from the evaluation's rows after the compensation at each
// point.
class Abzugsrechnung {
public:
    explicit Abzugsrechnung(CAuswertung& auswertung) : m_auswertung(auswertung) {}

    // Sets which positions the work item has and builds both lists of single-value lines: the
    // lines whose TS1, BS or TS2 value was compensated, and the lines that stay below a limit,
    // with the areas of their measuring points from `punkte`.
    void zeilenBilden(const MesspunktList& punkte);

    // The deductions of every position and their result, with the prices of `preise`.
    void berechnen(const CAbzugsberechnung& abzug, const CEinheitsPreise& preise);
    void einzelabzugBerechnen(int position, const CAbzugsberechnung& abzug, const CEinheitsPreise& preise);
    void mittelabzugBerechnen(int position, const CAbzugsberechnung& abzug, const CEinheitsPreise& preise);
    void ergebnisBilden();

    const std::vector<CAbrechnungszeile>& ausgleichszeilen() const { return m_ausgleichszeilen; }
    const std::vector<CAbrechnungszeile>& abzugszeilen() const { return m_abzugszeilen; }
    // The partial-area page edits the areas of the lines.
    std::vector<CAbrechnungszeile>& abzugszeilen() { return m_abzugszeilen; }

    // "%.2f" amounts; empty where there is none.
    const std::string& einzelabzug(int position) const { return m_einzelabzug[position]; }
    const std::string& mittelabzug(int position) const { return m_mittelabzug[position]; }
    const std::string& maximum(int position) const { return m_maximum[position]; }
    const std::string& gesamtabzug() const { return m_gesamtabzug; }

    // What the printout asks. Lines are counted from 1; a line that does not exist gives empty
    // texts and 0.
    int anzahlAbzugszeilen(int position) const;
    Abzugsauskunft abzugszeile(int position, int nummer) const;
    // Only TS1, TS2 and BS receive compensation.
    int anzahlAusgleichszeilen(int position) const;
    // Running number, value before, received from TS2, from BS and from DS, value after, and what
    // is still missing to the single-value limit.
    std::array<std::string, 7> ausgleichszeile(int position, int nummer) const;

private:
    void aktivitaetSetzen();
    // Flags every active position whose value is below its single-value limit; true when any is.
    bool grenzenPruefen(CAbrechnungszeile& zeile, const std::array<double, kAbzugspositionen>& grenzen) const;
    bool unterGrenze(int position, float wert, double grenze) const;
    std::string stationstext(int zeile) const;
    void flaechenSetzen(CAbrechnungszeile& zeile, const MesspunktList& punkte) const;

    CAuswertung& m_auswertung;
    std::vector<CAbrechnungszeile> m_ausgleichszeilen;
    std::vector<CAbrechnungszeile> m_abzugszeilen;
    std::array<std::string, kAbzugspositionen> m_einzelabzug;
    std::array<std::string, kAbzugspositionen> m_mittelabzug;
    std::array<std::string, kAbzugspositionen> m_maximum;
    std::string m_gesamtabzug;
};

} // namespace tessarin
