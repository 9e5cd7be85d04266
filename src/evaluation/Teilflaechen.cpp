/*
 * Keeps a deduction position's per-line partial areas in step with its switch and mode, and runs
 * the checks before they are confirmed. The position's text and count are held in Teilflaechen;
 * each line keeps its own text in Flaeche.
 */
#include "evaluation/Teilflaechen.h"

#include "evaluation/Abzugseingabe.h"
#include "evaluation/Abzugspositionen.h"

#include <algorithm>

namespace tessarin {

void teilflaecheAbleiten(int p, bool eingeschaltet, const CAbzugsberechnung& abzug,
                         const CAuswertung& auswertung, Teilflaechen& texte,
                         std::vector<CAbrechnungszeile>& zeilen) {
    std::string& flaeche = texte.flaeche[p];
    std::string& anzahl = texte.anzahl[p];
    // Lines below the limit take `text` (only where they have none, when `nurLeere`); the others
    // have no area for the position.
    const auto zuweisen = [&](const std::string& text, bool nurLeere) {
        for (CAbrechnungszeile& zeile : zeilen) {
            if (!zeile.unter_Grenzdicke[p])
                zeile.Flaeche[p].clear();
            else if (!nurLeere || zeile.Flaeche[p].empty())
                zeile.Flaeche[p] = text;
        }
    };
    // When switched off, the position shows nothing and no line keeps an area for it.
    if (!eingeschaltet) {
        flaeche.clear();
        anzahl.clear();
        for (CAbrechnungszeile& zeile : zeilen)
            zeile.Flaeche[p].clear();
        return;
    }
    if (!abzug.Teilflaeche_berechnen) {
        // Entered mode keeps any position text and line texts already present and fills only the
        // empty ones with the common area.
        const std::string gemeinsam = abzugsflaechenText(abzug.Teilflaeche_GesamtesLos);
        if (flaeche.empty())
            flaeche = gemeinsam;
        anzahl.clear();
        zuweisen(gemeinsam, true);
        return;
    }
    const int messpunkte = auswertung.anzahlWerte(p);
    anzahl = std::to_string(messpunkte);
    if (messpunkte < 1) {
        flaeche.clear();
        zuweisen({}, true);
        return;
    }
    // The position's own total area is reached through a member pointer; a value of 0 falls back
    // to the whole lot.
    float gesamt = abzug.*positionsfelder(p).flaeche;
    if (gesamt == 0)
        gesamt = abzug.Flaeche_GesamtesLos;
    // A billing area without values of the position has nothing to share the area among.
    const int imBereich = auswertung.anzahl(positionsfelder(p).spalte);
    // Example: 120 m² over 8 counted values gives each line a share of 15. Here every line below
    // the limit is overwritten, entered texts included.
    flaeche = imBereich > 0 ? abzugszahlText(gesamt / imBereich) : std::string();
    zuweisen(flaeche, false);
}

bool schichtAktiviert(const std::array<bool, kAbzugspositionen>& eingeschaltet, Messenger& messenger) {
    if (std::find(eingeschaltet.begin(), eingeschaltet.end(), true) != eingeschaltet.end())
        return true;
    messenger.message("Es muss mindestens eine Schicht aktiviert sein!", Icon::Warning);
    return false;
}

int zeileOhneTeilflaeche(const std::array<bool, kAbzugspositionen>& eingeschaltet,
                         const std::vector<CAbrechnungszeile>& zeilen, Messenger& messenger) {
    // Lines are checked in order, and within each line the positions, so the reported index is the
    // first line with a gap.
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        for (int p = 0; p < kAbzugspositionen; ++p) {
            if (eingeschaltet[p] && zeilen[i].unter_Grenzdicke[p] && zeilen[i].Flaeche[p].empty()) {
                messenger.message("Alle aktivierten Eingabefelder für die Teilflächen\n"
                                  "der Einzelwerte müssen gefüllt sein!\n",
                                  Icon::Warning);
                return i;
            }
        }
    }
    return -1;
}

} // namespace tessarin
