#pragma once

#include "core/model/BauleistungRecords.h"
#include "evaluation/Abzugsrechnung.h"
#include "evaluation/CEinheitsPreise.h"

namespace tessarin {

class AuswertungsQuelle;

// The deduction of an evaluation: the work item's deduction record, the single-value lines with
// their areas, the unit prices and the amounts. The deduction wizard (Abzugsassistent) fills it
// page by page; the view, the printout and the CLI read it.
class Abzugsdurchlauf {
public:
    Abzugsdurchlauf(CAuswertung& auswertung, const CAbzugsberechnung& abzug)
        : m_auswertung(auswertung), m_abzug(abzug), m_rechnung(auswertung), m_preise(m_abzug, auswertung) {}
    Abzugsdurchlauf(const Abzugsdurchlauf&) = delete;
    Abzugsdurchlauf& operator=(const Abzugsdurchlauf&) = delete;

    // The result page as the wizard shows it when the user goes through the pages before it
    // without changing anything; the pages store what they show, so the record is taken through
    // them too. Nothing is written to the store.
    void durchlaufen(AuswertungsQuelle& quelle);

    // Prices, single and mean deductions and the result from the record and the lines.
    void ergebnisBerechnen();

    CAuswertung& auswertung() { return m_auswertung; }
    const CAbzugsberechnung& abzug() const { return m_abzug; }
    CAbzugsberechnung& abzug() { return m_abzug; }
    const Abzugsrechnung& rechnung() const { return m_rechnung; }
    Abzugsrechnung& rechnung() { return m_rechnung; }
    const CEinheitsPreise& preise() const { return m_preise; }

private:
    CAuswertung& m_auswertung;
    CAbzugsberechnung m_abzug;
    Abzugsrechnung m_rechnung;
    CEinheitsPreise m_preise;
};

} // namespace tessarin
