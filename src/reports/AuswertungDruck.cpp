// The body of the evaluation report: rows, carry-over, subtotals, sums and signatures.
#include "reports/AuswertungDruck.h"

#include "core/model/NumberText.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "evaluation/Schichtindex.h"
#include "reports/Utf8Text.h"

namespace tessarin {

using reports::Align;

namespace {

reports::Rgb problemfarbe(const ZellAuskunft& zelle, int v) {
    if (zelle.fehlender_Messwert)
        return gelbSchattierung(v);
    if (zelle.kein_Wert)
        return blauSchattierung(v);
    return rotSchattierung(v);
}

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

Spaltensummen AuswertungDruck::summen(int bis) const {
    Spaltensummen s;
    for (int i = a.kopf().ersteZeile; i < bis && i < a.zeilen().size(); ++i) {
        const CAuswertungszeile& z = a.zeilen()[i];
        for (int k = 0; k < kSchichtspalten; ++k) {
            const float wert = z.Wert[slotDerSchichtspalte(kErsteSchichtspalte + k)];
            if (wert > 0) {
                s.summe[k] += wert;
                ++s.anzahl[k];
            }
        }
    }
    return s;
}

std::string AuswertungDruck::stationstext(int index, bool ersteZeile) const {
    const CAuswZeilenListe& zeilen = a.zeilen();
    if (!ersteZeile)
        return zeilen[index].StationText;
    // A ditto mark at the top of a page would refer to the page before, so the page shows the
    // station of the row above that has one, whichever way the stations run.
    const int quelle = zeilen.stationsquelle(index, false);
    return quelle < 0 ? std::string() : zeilen[quelle].StationText;
}

std::string AuswertungDruck::gekuerzteBemerkung(std::string bemerkung) {
    const int platz = d.g().xRight - d.columns()[9] - 25;
    while (!bemerkung.empty() && t.extent(bemerkung).cx > platz)
        letztesZeichenAbtrennen(bemerkung);
    return bemerkung;
}

void AuswertungDruck::zeile(int index, int oben, int unten, bool ersteZeile) {
    const CAuswertungszeile& z = a.zeilen()[index];
    const CTabulatorArray& c = d.columns();
    const int y = oben - e();
    t.setAlign(Align::Centre);
    if (z.Objektzeile) {
        t.setCharExtra(5);
        t.draw(d.g().xMid, y, z.ObjektName);
        t.setCharExtra(0);
        return;
    }
    const Druckoptionen& optionen = d.optionen();
    std::array<ZellAuskunft, kSchichtspalten> zellen;
    for (int k = 0; k < kSchichtspalten; ++k) {
        zellen[k] = a.zelle(index, schichtindexDerBerichtsspalte(k));
        const int spalte = kErsteSchichtspalte + k;
        if (optionen.problemwerteMarkieren && zellen[k].unter_Grenzdicke)
            d.schattieren(c[spalte - 1], oben, c[spalte], unten,
                          problemfarbe(zellen[k], optionen.schattierung));
    }
    t.draw(mitte(1), y, stationstext(index, ersteZeile));
    t.draw(c.interpolate(1, 1, 75), y, z.LfdNrText);
    t.draw(c.interpolate(1, 1, 25), y, z.Ort);
    for (int k = 0; k < kSchichtspalten; ++k)
        t.draw(mitte(kErsteSchichtspalte + k), y, t.localeText(zellen[k].text));
    t.setAlign(Align::Left);
    t.draw(c.inset(9), y, gekuerzteBemerkung(z.Bemerkung));
    d.duenn();
    for (int k = 1; k <= 9; ++k)
        d.senkrecht(c[k], oben, unten);
}

int AuswertungDruck::zeilen(int i0, int k, int m, int s) {
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    t.setSize(d.fontSize());
    t.setBold(false);
    for (int j = 0; j < k + m; ++j) {
        const int oben = l[s + 1 + j];
        const int unten = l[s + 2 + j];
        if (j < k) {
            zeile(i0 + j, oben, unten, j == 0);
        } else {
            d.duenn();
            for (int spalte = 1; spalte <= 9; ++spalte)
                d.senkrecht(c[spalte], oben, unten);
        }
        d.duenn();
        d.waagerecht(unten);
    }
    return s + 1 + k + m;
}

void AuswertungDruck::uebertrag(int bis) {
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    const int y = l[25] - e();
    t.setSize(d.fontSize());
    t.setBold(true);
    t.drawRight(c[2] - e(), y, "Übertrag");
    t.setBold(false);
    t.setAlign(Align::Centre);
    const Spaltensummen s = summen(bis);
    for (int k = 0; k < kSchichtspalten; ++k)
        if (s.summe[k] != 0)
            t.draw(mitte(kErsteSchichtspalte + k), y, t.localeText(formatFixed(s.summe[k], 2)));
    d.duenn();
    d.waagerecht(l[26]);
    for (int spalte = 2; spalte <= 8; ++spalte)
        d.senkrecht(c[spalte], l[25], l[26]);
}

void AuswertungDruck::zwischensumme(int b, int bis) {
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    const Seitengeometrie& g = d.g();
    const Druckoptionen& optionen = d.optionen();
    const Spaltensummen s = summen(bis);
    t.setSize(d.fontSize());
    t.setBold(false);
    t.setAlign(Align::Centre);
    for (int k = 0; k < kSchichtspalten; ++k) {
        if (s.anzahl[k] == 0)
            continue;
        const int spalte = kErsteSchichtspalte + k;
        const double mittel = s.summe[k] / s.anzahl[k];
        const Spaltenwerte& w = a.zusammenfassungBerichtsspalte(k).werte;
        if (optionen.problemwerteMarkieren && readBack(w.Grenzdicke_Einzel) < mittel)
            d.schattieren(c[spalte - 1], l[b + 1], c[spalte], g.yBottom,
                          gruenSchattierung(optionen.schattierung));
        t.draw(mitte(spalte), l[b] - e(), t.localeText(formatFixed(s.summe[k], 2)));
        t.draw(mitte(spalte), l[b + 1] - e(), t.localeText(formatFixed(mittel, 2)));
    }
    t.setBold(true);
    t.drawRight(c[2] - e(), l[b] - e(), "Zwischensumme");
    t.drawRight(c[2] - e(), l[b + 1] - e(), "Istdicke (arithm. Mittel)");
    d.dick();
    d.waagerecht(l[b]);
    d.waagerecht(l[b + 1], c[2], g.xRight);
    for (int spalte = 2; spalte <= 8; ++spalte)
        d.senkrecht(c[spalte], l[b], g.yBottom);
}

void AuswertungDruck::summenblock(int a0) {
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    const Seitengeometrie& g = d.g();
    const Druckoptionen& optionen = d.optionen();
    t.setSize(d.fontSize());
    t.setBold(true);
    const char* titel[5] = {"Summe", "Istdicke (arith. Mittel)", "Abrechnungsdicke", "Grenzdicke der",
                            "Abrechnungsdicke"};
    for (int i = 0; i < 5; ++i)
        t.drawRight(c[2] - e(), l[a0 + 1 + i] - e(), titel[i]);

    t.setBold(false);
    t.setAlign(Align::Centre);
    for (int k = kErsteSchichtspalte; k < kErsteSchichtspalte + kSchichtspalten; ++k) {
        const Spaltenwerte& w = a.zusammenfassungBerichtsspalte(k - kErsteSchichtspalte).werte;
        if (w.Summe.empty())
            continue;
        if (optionen.problemwerteMarkieren && readBack(w.Grenzdicke_Einzel) < readBack(w.Istdicke))
            d.schattieren(c[k - 1], l[a0 + 2], c[k], l[a0 + 3], gruenSchattierung(optionen.schattierung));
        const std::string* werte[5] = {&w.Summe, &w.Istdicke, &w.Abrechnungsdicke, &w.Faktor_Abrechnung,
                                       &w.Grenzdicke_Abrechnung};
        for (int i = 0; i < 5; ++i)
            t.draw(mitte(k), l[a0 + 1 + i] - e(), t.localeText(*werte[i]));
        d.dick();
        d.rahmen(c[k - 1], l[a0 + 1], c[k], l[a0 + 6]);
        for (int i = 2; i <= 4; ++i)
            d.waagerecht(l[a0 + i], c[k - 1], c[k]);
        d.punktiert(1);
        d.waagerecht(l[a0 + 5], c[k - 1], c[k]);
    }

    d.dick();
    d.waagerecht(l[a0 + 1]);
    for (int i : {2, 3, 4, 6})
        d.waagerecht(l[a0 + i], g.xLeft, c[2]);
    d.senkrecht(c[2], l[a0 + 1], l[a0 + 6]);
    d.duenn();
    for (int i = 2; i <= 4; ++i)
        d.waagerecht(l[a0 + i], c[2], c[8]);
    d.waagerecht(l[a0 + 6], c[2], g.xRight);
    for (int spalte = 3; spalte <= 8; ++spalte)
        d.senkrecht(c[spalte], l[a0 + 1], l[a0 + 6]);
}

void AuswertungDruck::unterschriften(int a0) {
    const CTabulatorArray& c = d.columns();
    const CTabulatorArray& l = d.lines();
    const Seitengeometrie& g = d.g();
    const Druckoptionen& optionen = d.optionen();
    const int lh = g.lineHeight;
    int v = l[a0 + 6] - lh / 2;
    t.setSize(d.fontSize());
    t.setAlign(Align::Left);
    t.setBold(false);
    if (const std::string text = hinweis(a.bauleistung().SpAuswertung); !text.empty()) {
        t.draw(g.xLeft + lh / 2, v + static_cast<int>(0.2 * lh), text);
        v -= static_cast<int>(0.9 * lh);
    }
    t.setBold(true);
    if (!optionen.ohneAufgestelltAN)
        t.draw(g.xLeft + lh / 2, v, "Aufgestellt AN:");
    t.draw(c[4], v, "Ort/Datum:");
    if (!optionen.ohneGeprueftAG)
        t.draw(c[7], v, "Geprüft AG:");

    t.setBold(false);
    t.setAlign(Align::Centre);
    const std::string ortDatum = a.kopf().Auswertungsort + ", den " + a.kopf().Auswertungsdatum;
    t.draw(c[4] + d.columnWidth() / 2, l[a0 + 8] - lh / 2, ortDatum);

    d.unterschriftslinien(t.extent(ortDatum).cx);
}

} // namespace tessarin
