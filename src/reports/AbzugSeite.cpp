/*
 * Decides which pages the deduction printout has and draws any one of them. Page 1 always exists;
 * after it come the single-value pages, which einzelwertseitenPlan lays out from the lists
 * einzelwertlisten gathers. Both the page count and the drawing of each page rebuild the same
 * lists from the run, so each page finds its own pieces again. Every page sets up its grid, then
 * draws through a fresh AbzugDruck.
 */
#include "reports/AbzugSeite.h"

#include "evaluation/Abzugsdurchlauf.h"

namespace tessarin {

namespace {

constexpr int kSchrift = 9;

} // namespace

// Compensation lists come only for TS1, TS2 and BS, then deduction lists in page-1 order. Either
// kind is listed only when the position has lines and single values are on.
std::vector<Einzelwertliste> einzelwertlisten(const Abzugsdurchlauf& durchlauf) {
    const Abzugsrechnung& rechnung = durchlauf.rechnung();
    std::vector<Einzelwertliste> listen;
    for (int p : {kPosTS1, kPosTS2, kPosBS})
        if (const int n = rechnung.anzahlAusgleichszeilen(p); n > 0 && einzelabzugAn(durchlauf.abzug(), p))
            listen.push_back({Listenart::Ausgleich, p, n});
    for (int p : kAbzugsreihenfolge)
        if (const int n = rechnung.anzahlAbzugszeilen(p); n > 0 && einzelabzugAn(durchlauf.abzug(), p))
            listen.push_back({Listenart::Abzug, p, n});
    return listen;
}

int abzugDruckseiten(const Abzugsdurchlauf& durchlauf) {
    return 1 + einzelwertSeitenzahl(einzelwertlisten(durchlauf));
}

void abzugSeiteZeichnen(CDruck& druck, const AbzugDruckdaten& daten, const reports::Rect& druckbereich,
                        int seite, int seiten) {
    druck.seiteEinrichten(druckbereich, kAbzugZeilen, false);
    druck.setFontSize(kSchrift);
    AbzugDruck bericht(druck, daten);
    // Page numbers of 1 or below all draw page 1.
    if (seite <= 1) {
        bericht.seitenkopf("Ermittlung des Abzugs bei Unterschreitung der Einbaudicke", 1, seiten);
        bericht.ersteSeite();
        return;
    }
    bericht.seitenkopf("Ermittlung des Abzugs aufgrund der Einzelwerte", seite, seiten);
    const std::vector<Einzelwertliste> listen = einzelwertlisten(daten.durchlauf);
    // The plan numbers the single-value pages from 1, while the printout counts them from 2, hence
    // seite - 1.
    for (const Listenstueck& stueck : einzelwertseitenPlan(listen))
        if (stueck.seite == seite - 1)
            bericht.listenstueck(listen[stueck.liste], stueck);
}

} // namespace tessarin
