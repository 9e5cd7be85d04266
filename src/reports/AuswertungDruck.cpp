// The body of the evaluation report: rows, carry-over, subtotals, sums and signatures.
#include "reports/AuswertungDruck.h"

#include "core/model/NumberText.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Schichtindex.h"
#include "reports/Utf8Text.h"

#include <algorithm>

namespace tessarin {

using reports::Align;

namespace {

// The order of the checks matters: a cell marked both as missing a value and as having no value is
// shaded yellow. A cell marked with neither is shaded red. v is the shading strength from the
// print options.
reports::Rgb problemfarbe(const ZellAuskunft& zelle, int v) {
    if (zelle.fehlender_Messwert)
        return gelbSchattierung(v);
    if (zelle.kein_Wert)
        return blauSchattierung(v);
    return rotSchattierung(v);
}

// Returns the footnote for the three special evaluation methods. For any other method the text is
// empty, and unterschriften then neither draws a footnote nor moves the signatures down.
std::string hinweis(int32_t spAuswertung) {
    switch (spAuswertung) {
    case kSpSchleswigHolstein:
        return "* = Deckschicht auf 4,8 cm reduziert (SH)";
    case kSpSachsenAnhalt:
        return "* = Spezielle Behandlung der Einbau- und Schichtdicke (LSA)";
    case kSpAutobahnGmbH:
        return "* = Spezielle Behandlung der Einbau- und Schichtdicke (Autobahn GmbH)";
    default:
        return {};
    }
}

} // namespace

namespace {

// Rows between stored running sums. A lookup starts from the stored sums just before bis, so it
// adds at most 63 rows.
constexpr int kAbstand = 64;

} // namespace

// m_ende is the size of the row list, not letzteZeile, and is never below m_erste, so an empty
// list makes no blocks. For example, with erste 10 and 200 rows, the stored sums are those before
// rows 10, 74 and 138.
Laufsummen::Laufsummen(const CAuswertung& auswertung)
    : m_auswertung(auswertung), m_erste(auswertung.kopf().ersteZeile),
      m_ende(std::max(m_erste, static_cast<int>(auswertung.zeilen().size()))) {
    // s keeps adding up across the blocks. Each push stores the sums so far, and entry 0 holds
    // zeros.
    Spaltensummen s;
    m_stuetzen.push_back(s);
    for (int von = m_erste; von + kAbstand <= m_ende; von += kAbstand) {
        addieren(s, von, von + kAbstand);
        m_stuetzen.push_back(s);
    }
}

// Each layer column's slot is looked up once. Only values above 0 are added and counted, so zero
// or negative values lower neither the sum nor the mean.
void Laufsummen::addieren(Spaltensummen& s, int von, int bis) const {
    std::array<int, kSchichtspalten> slot;
    for (int k = 0; k < kSchichtspalten; ++k)
        slot[k] = slotDerSchichtspalte(kErsteSchichtspalte + k);
    for (int i = von; i < bis; ++i) {
        const CAuswertungszeile& z = m_auswertung.zeilen()[i];
        for (int k = 0; k < kSchichtspalten; ++k) {
            const float wert = z.Wert[slot[k]];
            if (wert > 0) {
                s.summe[k] += wert;
                ++s.anzahl[k];
            }
        }
    }
}

// With erste 10 and bis 150, (150 - 10) / 64 = 2 picks the sums before row 138, and rows 138 to
// 149 are then added. If bis is at or before the first row, the result is zeros.
Spaltensummen Laufsummen::vor(int bis) const {
    bis = std::min(bis, m_ende);
    if (bis <= m_erste)
        return {};
    const size_t stuetze = std::min(static_cast<size_t>((bis - m_erste) / kAbstand), m_stuetzen.size() - 1);
    Spaltensummen s = m_stuetzen[stuetze];
    addieren(s, m_erste + static_cast<int>(stuetze) * kAbstand, bis);
    return s;
}

// Without a shared Laufsummen, each call builds one of its own, which walks every full block of
// the row list.
Spaltensummen AuswertungDruck::summen(int bis) const {
    if (m_laufsummen)
        return m_laufsummen->vor(bis);
    return Laufsummen(m_auswertung).vor(bis);
}

// Rows other than the first show their own station text, which may be a ditto mark.
std::string AuswertungDruck::stationstext(int index, bool ersteZeile) const {
    const CAuswZeilenListe& zeilen = m_auswertung.zeilen();
    if (!ersteZeile)
        return zeilen[index].StationText;
    // A ditto mark at the top of a page would refer to the page before, so the page shows the
    // station of the row above that has one, whichever way the stations run.
    const int quelle = zeilen.stationsquelle(index, false);
    // A negative source index means that no row above has a station, so the cell stays empty.
    return quelle < 0 ? std::string() : zeilen[quelle].StationText;
}

std::string AuswertungDruck::gekuerzteBemerkung(std::string bemerkung) {
    const int platz = m_druck.g().xRight - m_druck.columns()[9] - 25;
    while (!bemerkung.empty() && m_text.extent(bemerkung).cx > platz)
        letztesZeichenAbtrennen(bemerkung);
    return bemerkung;
}

void AuswertungDruck::zeile(int index, int oben, int unten, bool ersteZeile) {
    const CAuswertungszeile& z = m_auswertung.zeilen()[index];
    const CTabulatorArray& c = m_druck.columns();
    // The text sits a sixth of a line height below the row's top line.
    const int y = oben - e();
    m_text.setAlign(Align::Centre);
    // An object row shows only its name, widened and centred across the page, with no cells or
    // column lines. The extra spacing is reset so later text is not affected.
    if (z.Objektzeile) {
        m_text.setCharExtra(5);
        m_text.draw(m_druck.g().xMid, y, z.ObjektName);
        m_text.setCharExtra(0);
        return;
    }
    const Druckoptionen& optionen = m_druck.optionen();
    std::array<ZellAuskunft, kSchichtspalten> zellen;
    // Column k spans c[k - 1] to c[k]. Shading is drawn before the text, so the values print on
    // top of it.
    for (int k = 0; k < kSchichtspalten; ++k) {
        zellen[k] = m_auswertung.zelle(index, schichtindexDerBerichtsspalte(k));
        const int spalte = kErsteSchichtspalte + k;
        if (optionen.problemwerteMarkieren && zellen[k].unter_Grenzdicke)
            m_druck.schattieren(c[spalte - 1], oben, c[spalte], unten,
                                problemfarbe(zellen[k], optionen.schattierung));
    }
    m_text.draw(mitte(1), y, stationstext(index, ersteZeile));
    m_text.draw(c.interpolate(1, 1, 75), y, z.LfdNrText);
    m_text.draw(c.interpolate(1, 1, 25), y, z.Ort);
    for (int k = 0; k < kSchichtspalten; ++k)
        m_text.draw(mitte(kErsteSchichtspalte + k), y, m_text.localeText(zellen[k].text));
    m_text.setAlign(Align::Left);
    m_text.draw(c.inset(9), y, gekuerzteBemerkung(z.Bemerkung));
    // Lines c[1] to c[9] divide the ten columns of the row.
    m_druck.duenn();
    for (int k = 1; k <= 9; ++k)
        m_druck.senkrecht(c[k], oben, unten);
}

int AuswertungDruck::zeilen(int i0, int k, int m, int s) {
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    m_text.setSize(m_druck.fontSize());
    m_text.setBold(false);
    for (int j = 0; j < k + m; ++j) {
        const int oben = l[s + 1 + j];
        const int unten = l[s + 2 + j];
        if (j < k) {
            zeile(i0 + j, oben, unten, j == 0);
        } else {
            m_druck.duenn();
            for (int spalte = 1; spalte <= 9; ++spalte)
                m_druck.senkrecht(c[spalte], oben, unten);
        }
        m_druck.duenn();
        m_druck.waagerecht(unten);
    }
    return s + 1 + k + m;
}

// von is clamped to 0 and the loop stops at k and at bis, so rows outside the window are skipped.
// No padding rows are drawn, and the return value equals that of zeilen with m 0.
int AuswertungDruck::zeilenAusschnitt(int i0, int k, int s, int von, int bis) {
    const CTabulatorArray& l = m_druck.lines();
    m_text.setSize(m_druck.fontSize());
    m_text.setBold(false);
    for (int j = std::max(von, 0); j < k && j <= bis; ++j) {
        const int unten = l[s + 2 + j];
        zeile(i0 + j, l[s + 1 + j], unten, j == 0);
        m_druck.duenn();
        m_druck.waagerecht(unten);
    }
    return s + 1 + k;
}

void AuswertungDruck::uebertrag(int bis) {
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    const int y = l[25] - e();
    m_text.setSize(m_druck.fontSize());
    m_text.setBold(true);
    m_text.drawRight(c[2] - e(), y, "Übertrag");
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    const Spaltensummen s = summen(bis);
    for (int k = 0; k < kSchichtspalten; ++k)
        if (s.summe[k] != 0)
            m_text.draw(mitte(kErsteSchichtspalte + k), y, m_text.localeText(formatFixed(s.summe[k], 2)));
    m_druck.duenn();
    m_druck.waagerecht(l[26]);
    for (int spalte = 2; spalte <= 8; ++spalte)
        m_druck.senkrecht(c[spalte], l[25], l[26]);
}

// A column with no value counted is skipped entirely, which also keeps its mean from dividing by
// zero. The mean is the sum of values above 0 divided by their count.
void AuswertungDruck::zwischensumme(int b, int bis) {
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    const Seitengeometrie& g = m_druck.g();
    const Druckoptionen& optionen = m_druck.optionen();
    const Spaltensummen s = summen(bis);
    m_text.setSize(m_druck.fontSize());
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    for (int k = 0; k < kSchichtspalten; ++k) {
        if (s.anzahl[k] == 0)
            continue;
        const int spalte = kErsteSchichtspalte + k;
        const double mittel = s.summe[k] / s.anzahl[k];
        const Spaltenwerte& w = m_auswertung.zusammenfassungBerichtsspalte(k).werte;
        // When the single-value limit is below the mean, the column is shaded green from the
        // mean's line down to the bottom of the page.
        if (optionen.problemwerteMarkieren && readBack(w.Grenzdicke_Einzel) < mittel)
            m_druck.schattieren(c[spalte - 1], l[b + 1], c[spalte], g.yBottom,
                                gruenSchattierung(optionen.schattierung));
        m_text.draw(mitte(spalte), l[b] - e(), m_text.localeText(formatFixed(s.summe[k], 2)));
        m_text.draw(mitte(spalte), l[b + 1] - e(), m_text.localeText(formatFixed(mittel, 2)));
    }
    m_text.setBold(true);
    m_text.drawRight(c[2] - e(), l[b] - e(), "Zwischensumme");
    m_text.drawRight(c[2] - e(), l[b + 1] - e(), "Istdicke (arithm. Mittel)");
    m_druck.dick();
    m_druck.waagerecht(l[b]);
    m_druck.waagerecht(l[b + 1], c[2], g.xRight);
    for (int spalte = 2; spalte <= 8; ++spalte)
        m_druck.senkrecht(c[spalte], l[b], g.yBottom);
}

// The labels "Grenzdicke der" and "Abrechnungsdicke" on lines a0 + 4 and a0 + 5 make one two-line
// label, which is why the rule between them is dotted. Columns with no sum are left out.
void AuswertungDruck::summenblock(int a0) {
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    const Seitengeometrie& g = m_druck.g();
    const Druckoptionen& optionen = m_druck.optionen();
    m_text.setSize(m_druck.fontSize());
    m_text.setBold(true);
    const char* titel[5] = {"Summe", "Istdicke (arith. Mittel)", "Abrechnungsdicke", "Grenzdicke der",
                            "Abrechnungsdicke"};
    for (int i = 0; i < 5; ++i)
        m_text.drawRight(c[2] - e(), l[a0 + 1 + i] - e(), titel[i]);

    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    for (int k = kErsteSchichtspalte; k < kErsteSchichtspalte + kSchichtspalten; ++k) {
        const Spaltenwerte& w = m_auswertung.zusammenfassungBerichtsspalte(k - kErsteSchichtspalte).werte;
        if (w.Summe.empty())
            continue;
        // Only the actual-thickness row, between l[a0 + 2] and l[a0 + 3], is shaded green when the
        // single-value limit is below it.
        if (optionen.problemwerteMarkieren && readBack(w.Grenzdicke_Einzel) < readBack(w.Istdicke))
            m_druck.schattieren(c[k - 1], l[a0 + 2], c[k], l[a0 + 3],
                                gruenSchattierung(optionen.schattierung));
        const std::string* werte[5] = {&w.Summe, &w.Istdicke, &w.Abrechnungsdicke, &w.Faktor_Abrechnung,
                                       &w.Grenzdicke_Abrechnung};
        for (int i = 0; i < 5; ++i)
            m_text.draw(mitte(k), l[a0 + 1 + i] - e(), m_text.localeText(*werte[i]));
        m_druck.dick();
        m_druck.rahmen(c[k - 1], l[a0 + 1], c[k], l[a0 + 6]);
        for (int i = 2; i <= 4; ++i)
            m_druck.waagerecht(l[a0 + i], c[k - 1], c[k]);
        // The dotted pen applies only to the next rule. The next column and the frame after the
        // loop switch back to the thick pen.
        m_druck.punktiert(1);
        m_druck.waagerecht(l[a0 + 5], c[k - 1], c[k]);
    }

    m_druck.dick();
    m_druck.waagerecht(l[a0 + 1]);
    for (int i : {2, 3, 4, 6})
        m_druck.waagerecht(l[a0 + i], g.xLeft, c[2]);
    m_druck.senkrecht(c[2], l[a0 + 1], l[a0 + 6]);
    m_druck.duenn();
    for (int i = 2; i <= 4; ++i)
        m_druck.waagerecht(l[a0 + i], c[2], c[8]);
    m_druck.waagerecht(l[a0 + 6], c[2], g.xRight);
    for (int spalte = 3; spalte <= 8; ++spalte)
        m_druck.senkrecht(c[spalte], l[a0 + 1], l[a0 + 6]);
}

// The labels start half a line below l[a0 + 6]. A method footnote goes there first and moves the
// labels down 0.9 lines. Place and date go on line a0 + 8, and the signature lines are sized to
// their width.
void AuswertungDruck::unterschriften(int a0) {
    const CTabulatorArray& c = m_druck.columns();
    const CTabulatorArray& l = m_druck.lines();
    const Seitengeometrie& g = m_druck.g();
    const Druckoptionen& optionen = m_druck.optionen();
    const int lh = g.lineHeight;
    int v = l[a0 + 6] - lh / 2;
    m_text.setSize(m_druck.fontSize());
    m_text.setAlign(Align::Left);
    m_text.setBold(false);
    if (const std::string text = hinweis(m_auswertung.bauleistung().SpAuswertung); !text.empty()) {
        m_text.draw(g.xLeft + lh / 2, v + static_cast<int>(0.2 * lh), text);
        v -= static_cast<int>(0.9 * lh);
    }
    m_text.setBold(true);
    if (!optionen.ohneAufgestelltAN)
        m_text.draw(g.xLeft + lh / 2, v, "Aufgestellt AN:");
    m_text.draw(c[4], v, "Ort/Datum:");
    if (!optionen.ohneGeprueftAG)
        m_text.draw(c[7], v, "Geprüft AG:");

    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    const std::string ortDatum =
        m_auswertung.kopf().Auswertungsort + ", den " + m_auswertung.kopf().Auswertungsdatum;
    m_text.draw(c[4] + m_druck.columnWidth() / 2, l[a0 + 8] - lh / 2, ortDatum);

    m_druck.unterschriftslinien(m_text.extent(ortDatum).cx);
}

} // namespace tessarin
