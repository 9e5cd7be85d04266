#include "evaluation/Sonderauffuellung.h"

#include "core/model/NumberText.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Schichtgruppen.h"

#include <array>

namespace tessarin {

namespace {

// Object rows count in the total, so the share is taken of all rows.
std::array<bool, kSpalten> markierteSpalten(const CAuswZeilenListe& zeilen) {
    std::array<bool, kSpalten> markiert{};
    const int n = zeilen.size();
    if (n == 0)
        return markiert;
    for (int s = 0; s < kSpalten; ++s) {
        int fehlend = 0;
        for (const CAuswertungszeile& zeile : zeilen)
            fehlend += zeile.fehlender_Messwert[s] ? 1 : 0;
        markiert[s] = (fehlend * 1000 + 50) / n > 50;
    }
    return markiert;
}

} // namespace

void sonderauffuellung(const CBauleistung& bl, const Spaltentabelle& spalten, CAuswZeilenListe& zeilen) {
    if (bl.SpAuswertung != kSpSachsenAnhalt && bl.SpAuswertung != kSpAutobahnGmbH)
        return;
    const std::array<bool, kSpalten> markiert = markierteSpalten(zeilen);
    for (CAuswertungszeile& zeile : zeilen) {
        bool ersetzt = false;
        for (int s = 0; s < kSpalten; ++s) {
            if (!markiert[s] || s == kSpalteDecke || s == kSpalteDeckePlusTS || !zeile.fehlender_Messwert[s])
                continue;
            zeile.Wert[s] = static_cast<float>(readBack(spalten[s].Grenzdicke_Einzel));
            zeile.WertText[s] = "* " + formatFixed(zeile.Wert[s], 1);
            ersetzt = true;
        }
        if (ersetzt) {
            deckeSetzen(zeile, bl.Deckschicht_ID == 0, readBack(spalten[kSpalteDecke].Grenzdicke_Einzel));
            deckePlusTSSetzen(zeile, readBack(spalten[kSpalteDeckePlusTS].Grenzdicke_Einzel), false);
        }
    }
}

} // namespace tessarin
