// The head of the evaluation report: page head and table head.
#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/Schichtindex.h"
#include "reports/AuswertungDruck.h"

namespace tessarin {

using reports::Align;

namespace {

// With construction methods 4 and 11, column 8 reads "6+7", column 9 is headed "Decke +", and the
// composition of column 9 changes.
bool deckeMitBinder(int bauweise) {
    return bauweise == 4 || bauweise == 11;
}

} // namespace

// Turns report column k, from 3 to 9, into a 0-based report column, then a layer index, then the
// slot in a row's Wert array.
int slotDerSchichtspalte(int k) {
    return spalteDesSchichtindex(schichtindexDerBerichtsspalte(k - kErsteSchichtspalte));
}

AuswertungDruck::AuswertungDruck(CDruck& druck, const CAuswertung& auswertung, const Laufsummen* laufsummen)
    : m_druck(druck), m_text(druck.text()), m_auswertung(auswertung), m_laufsummen(laufsummen) {}

// Columns are numbered from 1, so column k lies between tab stops k - 1 and k.
int AuswertungDruck::mitte(int k) const {
    return m_druck.columns().midpoint(k - 1, 1);
}

void AuswertungDruck::seitenkopf() {
    // auswertungsKopf sets up the 11-column grid. The grid is read only after this call, so the
    // positions below refer to it.
    m_druck.auswertungsKopf();
    const Seitengeometrie& g = m_druck.g();
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    const AuswertungsKopf& kopf = m_auswertung.kopf();

    m_text.setAlign(Align::Centre);
    m_text.setSize(14);
    m_text.setBold(true);
    m_text.draw(g.xMid, l[10], "Auswertung der Dickenmessung");
    m_text.setSize(10);
    m_text.setBold(false);
    m_text.draw(g.xMid, l[11] - g.lineHeight / 3, kopf.Vorschriftentext);

    const int x[4] = {c[1], c[3] + m_druck.columnWidth() / 2, c[6], c[8]};
    m_text.setSize(m_druck.fontSize());
    m_text.setBold(true);
    m_text.draw(x[0], l[13], "Messmethode:");
    m_text.draw(x[1], l[13], "Bereich [km]:");
    m_text.draw(x[2], l[13], "Gesamtlänge [m]:");
    m_text.draw(x[3], l[13], "Anzahl der Messpunkte:");
    m_text.setBold(false);
    m_text.draw(x[0], l[14], m_druck.kopf().messmethode);
    m_text.draw(x[1], l[14], kopf.Bereichstext);
    m_text.draw(x[2], l[14], kopf.Gesamtlaenge);
    m_text.draw(x[3], l[14], std::to_string(kopf.AnzahlMesspunkte));
    // The counter-pole belongs to the method; it goes right below it.
    m_text.draw(x[0], l[15], m_druck.kopf().gegenpol);
}

void AuswertungDruck::schichtenkopf(int k, int mischgutId, bool immer) {
    if (!immer && mischgutId == 0)
        return;
    const CTable_Tragschicht tragschichten;
    const CTabulatorArray& l = m_druck.lines();
    const bool tragdeck = tragschichten.kind(mischgutId) == kArtAsphalttragdeckschicht;
    m_text.draw(mitte(k), l[16] - e(), tragdeck ? "Trag-" : "Asphalt-");
    m_text.draw(mitte(k), l[17] - e(), tragdeck ? "deck-" : "trag-");
    m_text.draw(mitte(k), l[18] - e(), std::string(tragschichten.name(mischgutId)));
}

void AuswertungDruck::tabellenkopf() {
    // This switches to the evaluation grid, so c and l are read after it.
    m_druck.auswertungsSpalten();
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    const CBauleistung& bl = m_auswertung.bauleistung();
    const int bauweise = m_auswertung.kopf().Bauweise;
    const int y16 = l[16] - e();
    const int y17 = l[17] - e();

    m_text.setSize(m_druck.fontSize());
    m_text.setBold(true);
    m_text.setAlign(Align::Centre);
    auto zweizeilig = [&](int k, const char* oben, const char* unten) {
        m_text.draw(mitte(k), y16, oben);
        m_text.draw(mitte(k), y17, unten);
    };
    zweizeilig(1, "Station bzw.", "Bau-km");
    zweizeilig(2, "Messpunkt", "Nr. / Ort");
    zweizeilig(3, "Fundations-", "schicht");
    schichtenkopf(4, bl.Tragschicht_ID, false);
    schichtenkopf(5, bl.Tragschicht2_ID, true);
    zweizeilig(6, "Binder-", "schicht");
    zweizeilig(7, "Deck-", "schicht");
    m_text.draw(mitte(8), y16, "Decke");
    zweizeilig(9, deckeMitBinder(bauweise) ? "Decke +" : "Deck- +", "Trag-");
    m_text.draw(mitte(9), l[18] - e(), "schicht");
    m_text.draw(mitte(10), y16, "Bemerkungen");

    if (deckeMitBinder(bauweise))
        m_text.draw(mitte(8), l[19] - e(), "6+7");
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
    m_text.draw(mitte(9), l[19] - e(), zusammensetzung);
    if (bl.RautiefeOK)
        m_text.drawLocale(mitte(10), l[19], "Rautiefe: " + formatFixed(bl.Rautiefe, 1) + " mm");

    m_text.setBold(false);
    m_text.draw(mitte(1), l[20] - e(), "[km]");
    m_text.draw(mitte(2), l[20] - e(), "[-]");
    for (int k = 3; k <= 9; ++k)
        m_text.draw(mitte(k), l[20] - e(), "[cm]");

    m_text.setBold(true);
    const int rechts = c.outset(2);
    m_text.drawRight(rechts, l[21] - e(), "Solldicke (SD)");
    m_text.drawRight(rechts, l[22] - e(), "Grenzdicke der");
    m_text.drawRight(rechts, l[23] - e(), "Einzeldicke");

    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    // Target, factor and single-value limit are printed only in columns that have both a target
    // and a sum.
    for (int k = kErsteSchichtspalte; k < kErsteSchichtspalte + kSchichtspalten; ++k) {
        const Spaltenwerte& w = m_auswertung.zusammenfassungBerichtsspalte(k - kErsteSchichtspalte).werte;
        if (w.Solldicke.empty() || w.Summe.empty())
            continue;
        m_text.draw(mitte(k), l[21] - e(), m_text.leadingNumberText(w.Solldicke));
        m_text.draw(mitte(k), l[22] - e(), m_text.localeText(w.Faktor_Einzel));
        m_text.draw(mitte(k), l[23] - e(), m_text.leadingNumberText(w.Grenzdicke_Einzel));
    }

    m_text.setBold(true);
    for (int k = 1; k <= 10; ++k)
        m_text.draw(mitte(k), l[24] - e(), std::to_string(k));

    m_druck.dick();
    for (int i : {16, 21, 24, 25})
        m_druck.waagerecht(l[i]);
    for (int k = 1; k <= 9; ++k) {
        m_druck.senkrecht(c[k], l[16], l[21]);
        m_druck.senkrecht(c[k], l[24], l[25]);
    }
    m_druck.duenn();
    for (int k = 2; k <= 9; ++k)
        m_druck.senkrecht(c[k], l[21], l[24]);
    m_druck.punktiert(1);
    m_druck.waagerecht(l[23], c[2], c[9]);
}

} // namespace tessarin
