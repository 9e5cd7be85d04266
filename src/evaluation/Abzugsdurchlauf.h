#pragma once

#include "core/model/BauleistungRecords.h"
#include "core/model/MesspunktList.h"
#include "evaluation/Abzugsrechnung.h"
#include "evaluation/CEinheitsPreise.h"

namespace tessarin {

// The deduction of an evaluation as the deduction wizard's result page shows it when the user
// goes through the pages before it without changing anything. The pages store what they show,
// so the record is taken through them too: the switches of the work item's layers, the areas of
// switched-off positions cleared, the single-value lines with their partial areas, and the
// prices and amounts of the result page. Nothing is written to the store.
class Abzugsdurchlauf {
public:
    Abzugsdurchlauf(CAuswertung& auswertung, const CAbzugsberechnung& abzug)
        : m_auswertung(auswertung), m_abzug(abzug), m_rechnung(auswertung), m_preise(m_abzug, auswertung) {}
    Abzugsdurchlauf(const Abzugsdurchlauf&) = delete;
    Abzugsdurchlauf& operator=(const Abzugsdurchlauf&) = delete;

    // `punkte` gives the areas of the measuring points.
    void durchlaufen(bool eingebauteZTVAsphalt, const MesspunktList& punkte);

    // The record as the result page holds it.
    const CAbzugsberechnung& abzug() const { return m_abzug; }
    const Abzugsrechnung& rechnung() const { return m_rechnung; }
    const CEinheitsPreise& preise() const { return m_preise; }

private:
    void gesamtflaechenSeite(bool eingebauteZTVAsphalt);
    void teilflaechenSeite(bool eingebauteZTVAsphalt, const MesspunktList& punkte);

    CAuswertung& m_auswertung;
    CAbzugsberechnung m_abzug;
    Abzugsrechnung m_rechnung;
    CEinheitsPreise m_preise;
};

} // namespace tessarin
