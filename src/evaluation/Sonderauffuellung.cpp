/*
 * Fills missing layer values with the single-value limit for two special evaluations, then
 * recomputes the layer groups of each row it touched.
 */
#include "evaluation/Sonderauffuellung.h"

#include "evaluation/ReadBack.h"
#include "evaluation/Schichtgruppen.h"

#include <algorithm>
#include <array>

namespace tessarin {

namespace {

// Object rows count in the total, so the share is taken of all rows.
std::array<bool, kSpalten> markierteSpalten(const std::array<int, kSpalten>& fehlend, int zeilen) {
    std::array<bool, kSpalten> markiert{};
    // No rows means nothing to mark, and it also avoids a division by zero.
    if (zeilen == 0)
        return markiert;
    for (int s = 0; s < kSpalten; ++s)
        markiert[s] = (fehlend[s] * 1000 + 50) / zeilen > 50;
    return markiert;
}

} // namespace

void sonderauffuellung(const CBauleistung& bl, const Spaltentabelle& spalten,
                       const std::array<int, kSpalten>& fehlend, CAuswZeilenListe& zeilen) {
    if (bl.SpAuswertung != kSpSachsenAnhalt && bl.SpAuswertung != kSpAutobahnGmbH)
        return;
    const std::array<bool, kSpalten> markiert = markierteSpalten(fehlend, zeilen.size());
    if (std::none_of(markiert.begin(), markiert.end(), [](bool m) { return m; }))
        return;
    for (CAuswertungszeile& zeile : zeilen) {
        bool ersetzt = false;
        for (int s = 0; s < kSpalten; ++s) {
            // Group columns are never filled directly; they follow from their layers below.
            if (!markiert[s] || s == kSpalteDecke || s == kSpalteDeckePlusTS || !zeile.fehlender_Messwert[s])
                continue;
            zeile.Wert[s] = static_cast<float>(readBack(spalten[s].Grenzdicke_Einzel));
            zeile.ersetzt[s] = true;
            ersetzt = true;
        }
        if (ersetzt) {
            deckeSetzen(zeile, bl.Deckschicht_ID == 0, readBack(spalten[kSpalteDecke].Grenzdicke_Einzel));
            // Decke + TS is recomputed without its limit check.
            deckePlusTSSetzen(zeile, readBack(spalten[kSpalteDeckePlusTS].Grenzdicke_Einzel), false);
        }
    }
}

} // namespace tessarin
