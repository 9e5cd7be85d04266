#include "reports/AufmassblattSeite.h"

#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"
#include "core/model/MixCatalogues.h"
#include "core/model/NumberText.h"
#include "core/stations/StationText.h"
#include "reports/AufmassblattDaten.h"
#include "reports/CDruck.h"
#include "reports/Mischgutnamen.h"
#include "reports/Seitenaufteilung.h"

#include <string>

namespace tessarin {

using reports::Align;
using reports::Rect;

namespace {

constexpr int n = kAufmassblattZeilen;
constexpr int kErsteSlotLinie = 21;

class AufmassblattSeite {
public:
    AufmassblattSeite(CDruck& druck, const AufmassblattDaten& daten)
        : d(druck), t(druck.text()), daten(daten), bl(daten.kopf.bauleistung), form(stationFormOf(bl)) {}

    void zeichnen(const Rect& druckbereich, int seite);

private:
    // The geometry of the page once the header decided where the frame stands.
    const Seitengeometrie& g() const { return d.g(); }
    const CTabulatorArray& c() const { return d.columns(); }
    const CTabulatorArray& l() const { return d.lines(); }
    int lh() const { return g().lineHeight; }
    // Centre of column k (numbered from 1).
    int mitte(int k) const { return c().midpoint(k - 1, 1); }

    void kopf();
    void titel();
    void parteien(int seite);
    void blattblock();
    void tabellenkopf();
    void zeilen(const std::vector<Slot>& slots, int erster);
    void messzeile(const Blattzeile& zeile, int y, std::string& vorigeStation);
    void fuss();
    void linien(const std::vector<Slot>& slots, int erster);

    CDruck& d;
    CFormatText& t;
    const AufmassblattDaten& daten;
    const CBauleistung& bl;
    StationForm form;
    int ty = 0;
};

void AufmassblattSeite::zeichnen(const Rect& druckbereich, int seite) {
    if (seite < 1)
        seite = 1;
    d.seiteEinrichten(druckbereich, n, false);
    kopf();
    t.setSize(8);
    t.setBold(false);
    ty = (lh() - t.extent("Abc").cy) / 2;
    titel();
    parteien(seite);
    blattblock();
    tabellenkopf();
    const std::vector<Slot> slots =
        aufmassSlots(daten.slotZeilen(), daten.objekte, daten.blatt.Station_Anfang, daten.blatt.Station_Ende);
    const int erster = (seite - 1) * kSlotsProBlattseite;
    zeilen(slots, erster);
    fuss();
    linien(slots, erster);
}

void AufmassblattSeite::kopf() {
    if (!d.optionen().ohneKopf) {
        d.aufmassSpalten();
        d.aufmassKopf();
        return;
    }
    // The header band stays blank and everything below it moves up by its height.
    d.rahmenVerschieben(2 * lh());
    d.aufmassSpalten();
    d.dick();
    d.rahmen(g().xLeft, l()[4], g().xRight, g().yBottom);
    t.drawFooter(c()[1], g().yBottom + 100);
}

void AufmassblattSeite::titel() {
    const bool nivellement = daten.kopf.messmethode.find("Nivellement") != std::string::npos;
    t.setAlign(Align::Centre);
    t.setSize(14);
    t.setBold(true);
    t.draw(g().xMid, l()[4] - lh() / 3,
           nivellement ? "Dickenmessung mit Nivellement"
                       : "Dickenmessung mit elektromagnetischen Messverfahren");
    t.setSize(10);
    t.setBold(false);
    t.draw(g().xMid, l()[5] - lh() / 2,
           (nivellement ? "Nivellement nach : " : "Wirbelstrom- und Puls-Induktionsverfahren nach: ") +
               daten.vorschrift);
}

void AufmassblattSeite::parteien(int seite) {
    const int t3 = lh() / 3;
    const int t4 = lh() / 4;
    const int xLinks = g().xLeft + t3;
    const int xAG = c()[4] + t3;
    t.setSize(8);
    t.setAlign(Align::Left);
    t.setBold(true);
    t.draw(xLinks, l()[7] + t4, "Auftragnehmer:");
    t.draw(xAG, l()[7] + t4, "Auftraggeber:");
    t.draw(c()[8] + t3, l()[7] + t4, "Nr.:");
    t.draw(c()[8] + t3, l()[8] + t4, "OZ.:");

    const int xTS2 = c()[13] + 700;
    t.draw(c()[9], l()[8] + t4, std::string(CTable_Deckschicht().name(bl.Deckschicht_ID)));
    t.draw(c()[9], l()[9] + lh() / 2, std::string(CTable_Binderschicht().name(bl.Binderschicht_ID)));
    t.draw(c()[9], l()[9] - t4, std::string(CTable_Tragschicht().name(bl.Tragschicht_ID)));
    t.draw(xTS2, l()[8] + t4, std::string(CTable_Tragschicht().name(bl.Tragschicht2_ID)));
    t.draw(xTS2, l()[9] + lh() / 2, fundschichtName(bl.Fundschicht_ID));

    t.setBold(false);
    const CAuftragnehmer& an = daten.kopf.auftragnehmer;
    const CAuftraggeber& ag = daten.kopf.auftraggeber;
    const std::string anZeilen[3] = {an.AN1, an.AN2, an.AN3};
    const std::string agZeilen[3] = {ag.AG1, ag.AG2, ag.AG3};
    for (int i = 0; i < 3; ++i) {
        const int y = l()[8] + t4 - i * (2 * lh() / 3);
        t.draw(xLinks, y, anZeilen[i]);
        t.draw(xAG, y, agZeilen[i]);
    }
    t.draw(c()[9] + d.columnWidth() / 2, l()[7] + t4,
           std::to_string(daten.blatt.LfdNr) + "." + std::to_string(seite));

    const int ozY[3] = {l()[8] + t4, l()[9] + lh() / 2, l()[9] - t4};
    const std::string oz[5] = {bl.OZ1, bl.OZ2, bl.OZ3, bl.OZ4, bl.OZ5};
    for (int i = 0; i < 3; ++i)
        t.drawClipped({c()[10] + 500, ozY[i], c()[13] + 500, ozY[i] - 2000}, oz[i]);
    for (int i = 0; i < 2; ++i)
        t.drawClipped({c()[14] - 500, ozY[i], g().xRight - 100, ozY[i] - 2000}, oz[3 + i]);
}

void AufmassblattSeite::blattblock() {
    const int t3 = lh() / 3;
    t.setAlign(Align::Centre);
    t.setSize(14);
    t.setBold(true);
    t.draw(g().xMid, l()[10] - lh() / 2, "Aufmaßblatt");

    t.setSize(8);
    t.setAlign(Align::Left);
    const int sollY = l()[15] - lh() / 6;
    t.draw(g().xLeft + t3, l()[12] - ty, "Bezeichnung der Bauleistung:");
    t.draw(g().xLeft + t3, sollY, "Solldicke: [cm]");

    t.setBold(false);
    t.setAlign(Align::Centre);
    t.draw(g().xMid, l()[12] - ty, daten.kopf.projekt.Name);
    t.draw(g().xMid, l()[13], bl.Name);

    struct Soll {
        bool schicht;
        float dicke;
    };
    const Soll soll[5] = {{bl.Fundschicht_ID != 0, bl.Soll_Fundschicht},
                          {bl.Tragschicht_ID != 0, bl.Soll_Tragschicht},
                          {bl.Tragschicht2_ID != 0, bl.Soll_Tragschicht2},
                          {bl.Binderschicht_ID != 0, bl.Soll_Abi1},
                          {bl.Deckschicht_ID != 0, bl.Soll_Deckschicht}};
    double summe = 0;
    for (int i = 0; i < 5; ++i) {
        summe += soll[i].dicke;
        if (soll[i].schicht && soll[i].dicke != 0)
            t.drawLocale(mitte(9 + i), sollY, formatFixed(soll[i].dicke, 1));
    }
    t.drawLocale(c()[14], sollY, "Summe: " + formatFixed(summe, 1));
}

void AufmassblattSeite::tabellenkopf() {
    t.setSize(8);
    t.setBold(true);
    t.setAlign(Align::Centre);
    for (int k = 1; k <= 13; ++k)
        t.draw(mitte(k), l()[14] - ty, std::to_string(k));
    t.draw(c()[14], l()[14] - ty, "14");
    for (int k = 4; k <= 13; ++k)
        t.draw(mitte(k), l()[20] - ty, "[cm]");

    t.draw(g().xLeft + (c()[3] - g().xLeft) / 2, l()[16], "Messstelle");
    t.draw(mitte(6), l()[16], "Messwerte");
    t.draw(mitte(11), l()[16], "Berechnete Werte");
    t.draw(c().inset(14), l()[16], "Bemerkungen");

    const int kopfY = l()[18] - lh() / 2;
    t.draw(mitte(1), kopfY, "Nr.");
    t.draw(mitte(2), kopfY, "Station");
    t.draw(mitte(3), l()[18] - lh() / 5, "Lage zur");
    t.draw(mitte(3), l()[19] - lh() / 15, "Achse");

    for (int i = 0; i < kValueColumns; ++i) {
        // An unused column has an empty head, not "nicht gemessen".
        const uint8_t typ = daten.blatt.MessType[i];
        t.drawSplit(mitte(4 + i), l()[18], l()[18] - lh() / 2, l()[18] - lh(),
                    typ == 0 ? std::string_view() : schichtKombinationText(typ));
    }
    const char* schichten[5] = {"FS", "TS1", "TS2", "BS", "DS"};
    for (int i = 0; i < 5; ++i)
        t.draw(mitte(9 + i), l()[18], schichten[i]);

    t.setBold(false);
    t.draw(mitte(2), l()[20] - ty, "[km]");
    t.draw(mitte(6), l()[16] - 2 * lh() / 3, "# : fehlender Messwert");

    t.setSize(6);
    t.setAlign(Align::Left);
    const int gegenpolY = l()[18] - 3 * lh() / 2;
    for (int k = 4; k <= 8; ++k)
        t.drawClipped({c()[k - 1] + 100, gegenpolY, c()[k], gegenpolY - 400}, daten.gegenpole[k - 4]);
}

void AufmassblattSeite::zeilen(const std::vector<Slot>& slots, int erster) {
    t.setSize(8);
    t.setBold(false);
    // A station repeats as a ditto mark only below a row of the same page.
    std::string vorigeStation;
    const int seitenMitte = (g().xLeft + g().xRight) / 2;
    for (int s = 0; s < kSlotsProBlattseite && erster + s < static_cast<int>(slots.size()); ++s) {
        const Slot& slot = slots[erster + s];
        const int y = l()[kErsteSlotLinie + s] - ty;
        t.setAlign(Align::Centre);
        if (slot.art == SlotArt::Objekt) {
            const CBLObjekt& objekt = daten.objekte[slot.index];
            t.setCharExtra(30);
            t.draw(seitenMitte, y, objekt.Name);
            t.setCharExtra(0);
            t.draw(mitte(2), y, formatStation(objekt.Station_Anfang, form));
        } else if (slot.art == SlotArt::Bemerkung) {
            t.setCharExtra(30);
            t.draw(seitenMitte, y, daten.zeilen[slot.index].messung.Bemerkungen);
            t.setCharExtra(0);
        } else {
            messzeile(daten.zeilen[slot.index], y, vorigeStation);
        }
    }
}

void AufmassblattSeite::messzeile(const Blattzeile& zeile, int y, std::string& vorigeStation) {
    const CMessung& m = zeile.messung;
    t.drawRight(c().outset(1), y, std::to_string(static_cast<int>(m.LfdNr)));

    const std::string station = zeile.mitPunkt ? formatStation(zeile.station, form) : std::string();
    t.draw(mitte(2), y, station == vorigeStation && !station.empty() ? std::string(kDittoMark) : station);
    vorigeStation = station;
    t.draw(mitte(3), y, zeile.lage);

    const uint8_t(&typen)[kValueColumns] = daten.blatt.MessType;
    for (int i = 0; i < kValueColumns; ++i)
        t.drawRight(c().outset(4 + i), y, t.localeText(schichtWertText(m.Schicht[i])));

    const uint32_t schichten[5] = {kFS, kTS1, kTS2, kBS, kDS};
    for (int i = 0; i < 5; ++i) {
        const float dicke = schichtDicke(schichten[i], typen, m.Schicht);
        std::string text = schichtWertText(dicke);
        if (schichten[i] == kDS) {
            const DeckschichtWert ds = deckschichtKappen(dicke, bl.SpAuswertung, bl.Deckschicht_ID);
            text = schichtWertText(ds.value, ds.capped);
        }
        t.drawRight(c().outset(9 + i), y, t.localeText(text));
    }

    t.setAlign(Align::Left);
    t.drawClipped({c()[13] + lh() / 4, y, g().xRight - 100, y - lh()}, m.Bemerkungen);
}

void AufmassblattSeite::fuss() {
    const int t3 = lh() / 3;
    const int xLinks = g().xLeft + t3;
    const int xRechts = c()[9] + t3;
    const int xWert = c()[3] + d.columnWidth();
    t.setSize(8);
    t.setAlign(Align::Left);
    t.setBold(false);
    if (bl.SpAuswertung == kSpSchleswigHolstein || bl.SpAuswertung == kSpSachsenAnhalt)
        t.draw(xLinks, l()[n - 6] - 100,
               std::string("* = ") + (bl.SpAuswertung == kSpSchleswigHolstein
                                          ? "Deckschicht auf 4,8 cm reduziert (SH)"
                                          : "Spezielle Behandlung der Einbau- und Schichtdicke (LSA)"));

    t.setBold(true);
    t.draw(xLinks, l()[n - 4] + lh() / 2,
           std::string("Prüfergebnis der Funktonskontrolle bestanden:  ") +
               (daten.blatt.PruefOK ? "Ja" : "Nein"));
    t.draw(xLinks, l()[n - 3], "Gerätetyp:");
    t.draw(xLinks, l()[n - 1], "Letze Kalibrierung:");
    t.draw(xRechts, l()[n - 4] + lh() / 2, "Aufgestellt:");
    if (!d.optionen().ohneAGAN) {
        t.draw(xRechts, l()[n - 3] - lh() / 2, "für den Auftragnehmer:");
        t.draw(xRechts, l()[n - 1], "für den Auftraggeber:");
    }

    t.setBold(false);
    t.draw(xWert, l()[n - 3], daten.geraet);
    t.draw(xWert, l()[n - 1], daten.kalibrierung);
    if (!daten.kopf.gegenpol.empty()) {
        t.draw(xLinks, l()[n - 2], "Art des Gegenpols:");
        t.draw(xWert, l()[n - 2], daten.kopf.gegenpol);
    }
    t.drawRight(g().xRight - lh(), l()[n - 4] + lh() / 2,
                daten.blatt.Ort + ",  den  " + dateText(daten.blatt.aufgestellt_am));
}

void AufmassblattSeite::linien(const std::vector<Slot>& slots, int erster) {
    const Seitengeometrie& geo = g();
    const int halb = lh() / 2;
    d.duenn();
    d.waagerecht(l()[7] + halb);
    d.waagerecht(l()[8] + halb, c()[8], geo.xRight);
    d.waagerecht(l()[10]);
    d.waagerecht(l()[12]);
    d.waagerecht(l()[14]);
    d.dick();
    d.waagerecht(l()[14]);
    d.waagerecht(l()[15]);
    d.duenn();
    d.waagerecht(l()[18] + 100, geo.xLeft, c()[13]);
    d.waagerecht(l()[20], geo.xLeft, c()[13]);
    d.dick();
    d.waagerecht(l()[21]);
    d.duenn();
    for (int i = 22; i <= n - 5; ++i)
        d.waagerecht(l()[i]);
    if (!d.optionen().ohneAGAN) {
        d.haar();
        d.waagerecht(l()[n - 2] - halb, c()[13], geo.xRight - lh());
        d.waagerecht(l()[n - 1] - halb, c()[13], geo.xRight - lh());
    }

    d.duenn();
    d.senkrecht(c()[4], l()[7] + halb, l()[10]);
    d.senkrecht(c()[8], l()[7] + halb, l()[10]);
    for (int k = 8; k <= 12; ++k)
        d.senkrecht(c()[k], l()[15], l()[16]);
    d.dick();
    for (int k = 1; k <= 13; ++k)
        d.senkrecht(c()[k], l()[14], l()[15]);
    for (int k : {3, 8, 13})
        d.senkrecht(c()[k], l()[15], l()[21]);
    d.duenn();
    for (int k = 1; k <= 13; ++k)
        d.senkrecht(c()[k], l()[18] + 100, l()[21]);

    for (int s = 0; s < kSlotsProBlattseite; ++s) {
        const int oben = l()[kErsteSlotLinie + s];
        const int unten = l()[kErsteSlotLinie + s + 1];
        const bool nurText =
            erster + s < static_cast<int>(slots.size()) && slots[erster + s].art != SlotArt::Messung;
        const int bis = nurText ? 2 : 13;
        for (int k = 1; k <= bis; ++k)
            d.senkrecht(c()[k], oben, unten);
    }
    d.senkrecht(c()[9], l()[n - 5], geo.yBottom);
}

} // namespace

void aufmassblattSeiteZeichnen(CDruck& druck, const AufmassblattDaten& daten, const Rect& druckbereich,
                               int seite) {
    AufmassblattSeite(druck, daten).zeichnen(druckbereich, seite);
}

} // namespace tessarin
