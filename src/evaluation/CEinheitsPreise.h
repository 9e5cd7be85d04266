#pragma once

#include "core/model/BauleistungRecords.h"
#include "evaluation/CAuswertung.h"

#include <array>
#include <string>

namespace tessarin {

// The unit prices of a deduction, per deduction position (Abzugsposition): the offered prices
// (AEP) of the record, and the billing unit prices (EP), which scale an offered price by the
// ratio of billing thickness to target thickness. The layer groups Decke and Decke + TS either
// scale their summed offered price the same way or add the EPs of their layers (EP_berechnen).
class CEinheitsPreise {
public:
    CEinheitsPreise(const CAbzugsberechnung& abzug, const CAuswertung& auswertung)
        : m_abzug(abzug), m_auswertung(auswertung) {}

    // Fills all texts from the record and the billing thicknesses of the evaluation.
    void berechnen();

    // "%.2f"; empty where there is no price.
    const std::string& aep(int position) const { return m_aep[position]; }
    const std::string& ep(int position) const { return m_ep[position]; }

private:
    void aepBilden();
    void epBilden();

    const CAbzugsberechnung& m_abzug;
    const CAuswertung& m_auswertung;
    std::array<std::string, kAbzugspositionen> m_aep;
    std::array<std::string, kAbzugspositionen> m_ep;
};

} // namespace tessarin
