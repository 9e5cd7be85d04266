/*
 * Turns the offered prices of a deduction record into display texts and scales them into billing
 * unit prices. berechnen must form the AEP texts first, because epBilden reads an empty AEP text
 * as a position without a price and leaves its EP empty too. Layer prices are scaled by their
 * position's billing thickness over target thickness. Decke and Decke + TS are either scaled from
 * summed AEPs or summed from the already formatted layer EPs.
 */
#include "evaluation/CEinheitsPreise.h"

#include "core/model/NumberText.h"
#include "evaluation/Abzugspositionen.h"
#include "evaluation/ReadBack.h"

#include <optional>

namespace tessarin {

namespace {

std::string preisText(double preis) {
    // A price of zero or below gives an empty text, which later also empties the position's EP.
    return preis > 0 ? formatFixed(preis, 2) : std::string();
}

// A summed price that comes to nothing shows nothing.
std::string summenText(double summe) {
    std::string text = formatFixed(summe, 2);
    // The formatted text is compared, so a sum that rounds to 0.00 also shows nothing.
    return text == "0.00" ? std::string() : text;
}

} // namespace

void CEinheitsPreise::berechnen() {
    aepBilden();
    epBilden();
}

void CEinheitsPreise::aepBilden() {
    const CAbzugsberechnung& a = m_abzug;
    m_aep[kPosTS1] = preisText(a.AEP_TS);
    m_aep[kPosTS2] = preisText(a.AEP_TS2);
    m_aep[kPosBS] = preisText(a.AEP_BS);
    m_aep[kPosDS] = preisText(a.AEP_DS);
    // The float prices are added in double, so the sum gains no float rounding; for example 12.50
    // plus 8.00 gives 20.50.
    const double decke = static_cast<double>(a.AEP_BS) + a.AEP_DS;
    // Decke gets a price only when binder is priced and Einzel_Decke is set.
    m_aep[kPosDecke] = a.AEP_BS > 0 && a.Einzel_Decke ? summenText(decke) : std::string();
    const bool mitTragschicht = a.AEP_TS > 0 || a.AEP_TS2 > 0;
    m_aep[kPosDeckePlusTS] =
        mitTragschicht && decke > 0 ? summenText(decke + a.AEP_TS + a.AEP_TS2) : std::string();
}

void CEinheitsPreise::epBilden() {
    const CAbzugsberechnung& a = m_abzug;
    // Billing thickness over target; nothing for a position without target.
    const auto verhaeltnis = [&](int position) -> std::optional<double> {
        const double soll = positionswert(m_auswertung, position, &Spaltenwerte::Solldicke);
        // The negated comparison also rejects NaN as well as zero and negative targets.
        if (!(soll > 0))
            return std::nullopt;
        // Example: a billing thickness of 3.8 over a target of 4.0 at an AEP of 20.00 gives 0.95,
        // so the EP is 19.00.
        return positionswert(m_auswertung, position, &Spaltenwerte::Abrechnungsdicke) / soll;
    };
    const auto skaliert = [&](int position, double aep) {
        m_ep[position].clear();
        if (m_aep[position].empty())
            return;
        if (const std::optional<double> v = verhaeltnis(position))
            m_ep[position] = formatFixed(*v * aep, 2);
    };
    const auto summe = [&](std::initializer_list<int> positionen) {
        double s = 0;
        // Adds the layer EPs as they are displayed, rounded to cents, so the group EP matches the
        // sum of the shown layer EPs.
        for (int p : positionen)
            s += readBack(m_ep[p]);
        return s;
    };
    skaliert(kPosTS1, a.AEP_TS);
    skaliert(kPosTS2, a.AEP_TS2);
    skaliert(kPosBS, a.AEP_BS);
    skaliert(kPosDS, a.AEP_DS);
    const double aepDecke = static_cast<double>(a.AEP_BS) + a.AEP_DS;
    if (a.EP_berechnen) {
        skaliert(kPosDecke, aepDecke);
        skaliert(kPosDeckePlusTS, aepDecke + a.AEP_TS + a.AEP_TS2);
        return;
    }
    m_ep[kPosDecke] = m_aep[kPosDecke].empty() ? std::string() : formatFixed(summe({kPosBS, kPosDS}), 2);
    m_ep[kPosDeckePlusTS] = m_aep[kPosDeckePlusTS].empty()
                                ? std::string()
                                : formatFixed(summe({kPosTS1, kPosTS2, kPosBS, kPosDS}), 2);
}

} // namespace tessarin
