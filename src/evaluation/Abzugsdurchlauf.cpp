#include "evaluation/Abzugsdurchlauf.h"

#include "evaluation/Abzugspositionen.h"
#include "evaluation/Abzugsschalter.h"
#include "evaluation/Teilflaechen.h"

#include <algorithm>

namespace tessarin {

namespace {

// "ca." lots carry their area in the work item.
constexpr int16_t kBaulosCirca = 3;

} // namespace

void Abzugsdurchlauf::durchlaufen(bool eingebauteZTVAsphalt, const MesspunktList& punkte) {
    gesamtflaechenSeite(eingebauteZTVAsphalt);
    teilflaechenSeite(eingebauteZTVAsphalt, punkte);
    // Sachsen-Anhalt always adds the prices of the single layers.
    if (m_auswertung.bauleistung().SpAuswertung == kSpSachsenAnhalt)
        m_abzug.EP_berechnen = false;
    m_preise.berechnen();
    m_rechnung.berechnen(m_abzug, m_preise);
}

void Abzugsdurchlauf::gesamtflaechenSeite(bool eingebauteZTVAsphalt) {
    const CBauleistung& bl = m_auswertung.bauleistung();
    if (bl.BaulosTyp == kBaulosCirca && bl.BaulosM2 > 0)
        m_abzug.Flaeche_GesamtesLos = bl.BaulosM2;
    const auto schalter = schichtschalter(bl, Abzugsseite::Gesamtflaechen, eingebauteZTVAsphalt);
    for (int p = 0; p < kAbzugspositionen; ++p) {
        const Positionsfelder& felder = positionsfelder(p);
        if (!felder.mittel)
            continue;
        bool& ein = m_abzug.*felder.mittel;
        ein = ein && schalter[p].ein;
        // The page shows the area of a switched-on position only, and stores what it shows.
        float& flaeche = m_abzug.*felder.flaeche;
        if (!ein || !(flaeche > 0))
            flaeche = 0;
    }
}

void Abzugsdurchlauf::teilflaechenSeite(bool eingebauteZTVAsphalt, const MesspunktList& punkte) {
    const CBauleistung& bl = m_auswertung.bauleistung();
    m_rechnung.zeilenBilden(punkte);
    const auto schalter = schichtschalter(bl, Abzugsseite::Teilflaechen, eingebauteZTVAsphalt);
    std::array<bool, kAbzugspositionen> ein{};
    for (int p = 0; p < kAbzugspositionen; ++p)
        ein[p] = schalter[p].ein && m_abzug.*positionsfelder(p).einzel;
    // The page passes itself by, storing nothing, when there is nothing to enter.
    const bool keiner = std::find(ein.begin(), ein.end(), true) == ein.end();
    if (m_rechnung.abzugszeilen().empty() || (keiner && duenneDeckschicht(bl)))
        return;
    Teilflaechen texte;
    for (int p = 0; p < kAbzugspositionen; ++p) {
        teilflaecheAbleiten(p, ein[p], m_abzug, m_auswertung, texte, m_rechnung.abzugszeilen());
        m_abzug.*positionsfelder(p).einzel = ein[p];
    }
}

} // namespace tessarin
