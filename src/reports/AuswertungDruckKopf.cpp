// The head of the evaluation report: page head and table head.
#include "core/model/MixCatalogues.h"
#include "core/model/NumberText.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/Schichtindex.h"
#include "reports/AuswertungDruck.h"

namespace tessarin {

using reports::Align;

namespace {

bool deckeMitBinder(int bauweise) {
    return bauweise == 4 || bauweise == 11;
}

} // namespace

int slotDerSchichtspalte(int k) {
    return spalteDesSchichtindex(schichtindexDerBerichtsspalte(k - kErsteSchichtspalte));
}

AuswertungDruck::AuswertungDruck(CDruck& druck, const CAuswertung& auswertung)
    : d(druck), t(druck.text()), a(auswertung) {}

int AuswertungDruck::mitte(int k) const {
    return d.columns().midpoint(k - 1, 1);
}

void AuswertungDruck::seitenkopf() {
    d.auswertungsKopf();
    const Seitengeometrie& g = d.g();
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    const AuswertungsKopf& kopf = a.kopf();

    t.setAlign(Align::Centre);
    t.setSize(14);
    t.setBold(true);
    t.draw(g.xMid, l[10], "Auswertung der Dickenmessung");
    t.setSize(10);
    t.setBold(false);
    t.draw(g.xMid, l[11] - g.lineHeight / 3, kopf.Vorschriftentext);

    const int x[4] = {c[1], c[3] + d.columnWidth() / 2, c[6], c[8]};
    t.setSize(d.fontSize());
    t.setBold(true);
    t.draw(x[0], l[13], "Messmethode:");
    t.draw(x[1], l[13], "Bereich [km]:");
    t.draw(x[2], l[13], "Gesamtlänge [m]:");
    t.draw(x[3], l[13], "Anzahl der Messpunkte:");
    t.setBold(false);
    t.draw(x[0], l[14], d.kopf().messmethode);
    t.draw(x[1], l[14], kopf.Bereichstext);
    t.draw(x[2], l[14], kopf.Gesamtlaenge);
    t.draw(x[3], l[14], std::to_string(kopf.AnzahlMesspunkte));
    // The counter-pole belongs to the method; it goes right below it.
    t.draw(x[0], l[15], d.kopf().gegenpol);
}

void AuswertungDruck::schichtenkopf(int k, int mischgutId, bool immer) {
    if (!immer && mischgutId == 0)
        return;
    const CTable_Tragschicht tragschichten;
    const CTabulatorArray& l = d.lines();
    const bool tragdeck = tragschichten.kind(mischgutId) == kArtAsphalttragdeckschicht;
    t.draw(mitte(k), l[16] - e(), tragdeck ? "Trag-" : "Asphalt-");
    t.draw(mitte(k), l[17] - e(), tragdeck ? "deck-" : "trag-");
    t.draw(mitte(k), l[18] - e(), std::string(tragschichten.name(mischgutId)));
}

void AuswertungDruck::tabellenkopf() {
    d.auswertungsSpalten();
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    const CBauleistung& bl = a.bauleistung();
    const int bauweise = a.kopf().Bauweise;
    const int y16 = l[16] - e();
    const int y17 = l[17] - e();

    t.setSize(d.fontSize());
    t.setBold(true);
    t.setAlign(Align::Centre);
    auto zweizeilig = [&](int k, const char* oben, const char* unten) {
        t.draw(mitte(k), y16, oben);
        t.draw(mitte(k), y17, unten);
    };
    zweizeilig(1, "Station bzw.", "Bau-km");
    zweizeilig(2, "Messpunkt", "Nr. / Ort");
    zweizeilig(3, "Fundations-", "schicht");
    schichtenkopf(4, bl.Tragschicht_ID, false);
    schichtenkopf(5, bl.Tragschicht2_ID, true);
    zweizeilig(6, "Binder-", "schicht");
    zweizeilig(7, "Deck-", "schicht");
    t.draw(mitte(8), y16, "Decke");
    zweizeilig(9, deckeMitBinder(bauweise) ? "Decke +" : "Deck- +", "Trag-");
    t.draw(mitte(9), l[18] - e(), "schicht");
    t.draw(mitte(10), y16, "Bemerkungen");

    if (deckeMitBinder(bauweise))
        t.draw(mitte(8), l[19] - e(), "6+7");
    std::string zusammensetzung;
    if (bl.Tragschicht_ID != 0)
        zusammensetzung += "4+";
    if (bl.Tragschicht2_ID != 0)
        zusammensetzung += "5+";
    if (bl.Binderschicht_ID != 0) {
        if (!deckeMitBinder(bauweise))
            zusammensetzung += "6";
        else if (!zusammensetzung.empty())
            zusammensetzung += "8";
    } else {
        zusammensetzung += "7";
    }
    t.draw(mitte(9), l[19] - e(), zusammensetzung);
    if (bl.RautiefeOK)
        t.drawLocale(mitte(10), l[19], "Rautiefe: " + formatFixed(bl.Rautiefe, 1) + " mm");

    t.setBold(false);
    t.draw(mitte(1), l[20] - e(), "[km]");
    t.draw(mitte(2), l[20] - e(), "[-]");
    for (int k = 3; k <= 9; ++k)
        t.draw(mitte(k), l[20] - e(), "[cm]");

    t.setBold(true);
    const int rechts = c.outset(2);
    t.drawRight(rechts, l[21] - e(), "Solldicke (SD)");
    t.drawRight(rechts, l[22] - e(), "Grenzdicke der");
    t.drawRight(rechts, l[23] - e(), "Einzeldicke");

    t.setBold(false);
    t.setAlign(Align::Centre);
    for (int k = kErsteSchichtspalte; k < kErsteSchichtspalte + kSchichtspalten; ++k) {
        const Spaltenwerte& w = a.zusammenfassungBerichtsspalte(k - kErsteSchichtspalte).werte;
        if (w.Solldicke.empty() || w.Summe.empty())
            continue;
        t.draw(mitte(k), l[21] - e(), t.leadingNumberText(w.Solldicke));
        t.draw(mitte(k), l[22] - e(), t.localeText(w.Faktor_Einzel));
        t.draw(mitte(k), l[23] - e(), t.leadingNumberText(w.Grenzdicke_Einzel));
    }

    t.setBold(true);
    for (int k = 1; k <= 10; ++k)
        t.draw(mitte(k), l[24] - e(), std::to_string(k));

    d.dick();
    for (int i : {16, 21, 24, 25})
        d.waagerecht(l[i]);
    for (int k = 1; k <= 9; ++k) {
        d.senkrecht(c[k], l[16], l[21]);
        d.senkrecht(c[k], l[24], l[25]);
    }
    d.duenn();
    for (int k = 2; k <= 9; ++k)
        d.senkrecht(c[k], l[21], l[24]);
    d.punktiert(1);
    d.waagerecht(l[23], c[2], c[9]);
}

} // namespace tessarin
