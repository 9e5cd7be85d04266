/*
 * Lays out the evaluation report for the screen as one tall page and for print as numbered pages,
 * calling the AuswertungDruck blocks in a fixed order: page head, table head, rows, and then
 * either the subtotal or the sums and signatures. The screen variants size the page by the number
 * of rows and draw either all rows or only the slice a window shows. The print variant takes each
 * page's share of rows from auswertungSeitenzeilen and uses a Laufsummen, so carry-over and
 * subtotals do not add up every earlier row again. seitenkopf must come before tabellenkopf,
 * because each one sets up the grid that the calls after it read.
 */
#include "reports/AuswertungSeite.h"

#include "evaluation/CAuswertung.h"
#include "reports/AuswertungDruck.h"
#include "reports/Seitenaufteilung.h"

namespace tessarin {

namespace {

constexpr int kBildschirmSchrift = 9;
constexpr int kDruckSchrift = 8;
// The table head ends on this line; the rows of the first page and of the screen start below it.
constexpr int kKopfEnde = 24;
// Continuation pages have the carry-over line first.
constexpr int kKopfEndeMitUebertrag = 25;
constexpr int kSummenLinie = 53;

// The range is inclusive: ersteZeile 5 and letzteZeile 34 give 30 rows. A list with no rows gives
// 0, whatever the header says.
int zeilenImBereich(const CAuswertung& auswertung) {
    if (auswertung.zeilen().empty())
        return 0;
    return auswertung.kopf().letzteZeile - auswertung.kopf().ersteZeile + 1;
}

} // namespace

int auswertungDruckseiten(const CAuswertung& auswertung) {
    return auswertungSeitenzahl(zeilenImBereich(auswertung));
}

int auswertungBildschirmzeilen(const CAuswertung& auswertung) {
    // Head, sums and signatures as on the last printed page, whose frame ends two lines below
    // place and date.
    return zeilenImBereich(auswertung) + 35;
}

// The height is negative, so y runs down from 0 at the top, at 43 units per line.
reports::Rect auswertungBildschirmbereich(const CAuswertung& auswertung) {
    return {0, 0, 1850, -43 * auswertungBildschirmzeilen(auswertung)};
}

void auswertungBildschirmZeichnen(CDruck& druck, const CAuswertung& auswertung) {
    druck.seiteEinrichten(auswertungBildschirmbereich(auswertung), auswertungBildschirmzeilen(auswertung),
                          false);
    druck.setFontSize(kBildschirmSchrift);
    AuswertungDruck bericht(druck, auswertung);
    bericht.seitenkopf();
    bericht.tabellenkopf();
    const int a = bericht.zeilen(auswertung.kopf().ersteZeile, zeilenImBereich(auswertung), 0, kKopfEnde);
    bericht.summenblock(a);
    bericht.unterschriften(a);
}

void auswertungBildschirmZeichnen(CDruck& druck, const CAuswertung& auswertung, int ersteLinie,
                                  int letzteLinie) {
    druck.seiteEinrichten(auswertungBildschirmbereich(auswertung), auswertungBildschirmzeilen(auswertung),
                          false);
    druck.setFontSize(kBildschirmSchrift);
    AuswertungDruck bericht(druck, auswertung);
    bericht.seitenkopf();
    bericht.tabellenkopf();
    // Row j lies between the lines kKopfEnde + 1 + j and kKopfEnde + 2 + j.
    const int von = ersteLinie - kKopfEnde - 2;
    const int bis = letzteLinie - kKopfEnde - 1;
    const int a = bericht.zeilenAusschnitt(auswertung.kopf().ersteZeile, zeilenImBereich(auswertung),
                                           kKopfEnde, von, bis);
    bericht.summenblock(a);
    bericht.unterschriften(a);
}

// A new Laufsummen is built here, which adds up the whole row list for this one page.
void auswertungSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung, const reports::Rect& druckbereich,
                             int seite, int seiten) {
    auswertungSeiteZeichnen(druck, auswertung, Laufsummen(auswertung), druckbereich, seite, seiten);
}

void auswertungSeiteZeichnen(CDruck& druck, const CAuswertung& auswertung, const Laufsummen& laufsummen,
                             const reports::Rect& druckbereich, int seite, int seiten) {
    const bool letzte = seite == seiten;
    druck.seiteEinrichten(druckbereich, letzte ? kAuswertungZeilenLetzteSeite : kAuswertungZeilenSonst, true);
    druck.setFontSize(kDruckSchrift);
    AuswertungDruck bericht(druck, auswertung, &laufsummen);
    bericht.seitenkopf();
    druck.seitennummer(druck.columns()[8], druck.lines()[3], seite, seiten);
    bericht.tabellenkopf();

    const Seitenzeilen zeilen = auswertungSeitenzeilen(zeilenImBereich(auswertung), seite);
    const int erste = auswertung.kopf().ersteZeile + zeilen.erste;
    int s = kKopfEnde;
    // Each continuation page first carries over the sums of all rows before its first row, so its
    // rows start one line lower.
    if (seite > 1) {
        bericht.uebertrag(erste);
        s = kKopfEndeMitUebertrag;
    }
    const int b = bericht.zeilen(erste, zeilen.anzahl, zeilen.leer, s);
    // On every page but the last, the subtotal goes at the line below the last row.
    if (!letzte) {
        bericht.zwischensumme(b, erste + zeilen.anzahl);
        return;
    }
    bericht.summenblock(kSummenLinie);
    bericht.unterschriften(kSummenLinie);
}

} // namespace tessarin
