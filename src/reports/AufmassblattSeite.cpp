/*
 * Draws one page of a measurement sheet from AufmassblattDaten through CDruck. An
 * AufmassblattSeite lives for exactly one page. zeichnen first sets up the page and lets the
 * header fix the frame. It then draws the blocks from top to bottom with the one shared text
 * object, and finishes by laying the grid lines over the slot table. The slot list is rebuilt from
 * the rows and objects on every page, and the page number picks the window of slots that page
 * shows. m_textabstand is computed in zeichnen before any block that reads it.
 */
#include "reports/AufmassblattSeite.h"

#include "core/model/LayerCodes.h"
#include "core/model/LayerThickness.h"
#include "core/model/Mischgutkataloge.h"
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

// Lines near the foot are counted back from this count, as n - 1 up to n - 6.
constexpr int n = kAufmassblattZeilen;
constexpr int kErsteSlotLinie = 21;

class AufmassblattSeite {
public:
    AufmassblattSeite(CDruck& druck, const AufmassblattDaten& daten)
        : m_druck(druck), m_text(druck.text()), m_daten(daten), m_bauleistung(daten.kopf.bauleistung),
          m_form(stationFormOf(m_bauleistung)) {}

    void zeichnen(const Rect& druckbereich, int seite);

private:
    // The geometry of the page once the header decided where the frame stands.
    const Seitengeometrie& g() const { return m_druck.g(); }
    const CTabulatorArray& c() const { return m_druck.columns(); }
    const CTabulatorArray& l() const { return m_druck.lines(); }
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

    CDruck& m_druck;
    CFormatText& m_text;
    const AufmassblattDaten& m_daten;
    const CBauleistung& m_bauleistung;
    StationForm m_form;
    // Vertical offset that centres 8 pt text within a line. It stays 0 until zeichnen sets it.
    int m_textabstand = 0;
};

void AufmassblattSeite::zeichnen(const Rect& druckbereich, int seite) {
    if (seite < 1)
        seite = 1;
    // The page is set up on n lines before the header and every block, since all of them position
    // by the page's lines and columns.
    m_druck.seiteEinrichten(druckbereich, n, false);
    kopf();
    m_text.setSize(8);
    m_text.setBold(false);
    // Measured after the header and at 8 pt, from the final line height. For example, a line
    // height of 400 and a text height of 300 give 50.
    m_textabstand = (lh() - m_text.extent("Abc").cy) / 2;
    titel();
    parteien(seite);
    blattblock();
    tabellenkopf();
    // The slots cover every row plus the objects in the sheet's station range. Each page shows
    // only its own window of them.
    const std::vector<Slot> slots = aufmassSlots(m_daten.slotZeilen(), m_daten.objekte,
                                                 m_daten.blatt.Station_Anfang, m_daten.blatt.Station_Ende);
    // Page 1 starts at slot 0, and page 3 starts at slot 2 * kSlotsProBlattseite.
    const int erster = (seite - 1) * kSlotsProBlattseite;
    zeilen(slots, erster);
    fuss();
    // The lines are drawn last, because their vertical strokes depend on which slots hold
    // text-only rows.
    linien(slots, erster);
}

// With a header, the printer draws both the columns and the header. Without one, the frame is
// shifted up and drawn here.
void AufmassblattSeite::kopf() {
    if (!m_druck.optionen().ohneKopf) {
        m_druck.aufmassSpalten();
        m_druck.aufmassKopf();
        return;
    }
    // The header band stays blank and everything below it moves up by its height.
    m_druck.rahmenVerschieben(2 * lh());
    m_druck.aufmassSpalten();
    m_druck.dick();
    m_druck.rahmen(g().xLeft, l()[4], g().xRight, g().yBottom);
    m_text.drawFooter(c()[1], g().yBottom + 100);
}

void AufmassblattSeite::titel() {
    // Any measuring method whose name contains "Nivellement" switches both title lines to the
    // levelling wording.
    const bool nivellement = m_daten.kopf.messmethode.find("Nivellement") != std::string::npos;
    m_text.setAlign(Align::Centre);
    m_text.setSize(14);
    m_text.setBold(true);
    m_text.draw(g().xMid, l()[4] - lh() / 3,
                nivellement ? "Dickenmessung mit Nivellement"
                            : "Dickenmessung mit elektromagnetischen Messverfahren");
    m_text.setSize(10);
    m_text.setBold(false);
    m_text.draw(g().xMid, l()[5] - lh() / 2,
                (nivellement ? "Nivellement nach : " : "Wirbelstrom- und Puls-Induktionsverfahren nach: ") +
                    m_daten.vorschrift);
}

void AufmassblattSeite::parteien(int seite) {
    const int t3 = lh() / 3;
    const int t4 = lh() / 4;
    const int xLinks = g().xLeft + t3;
    const int xAG = c()[4] + t3;
    m_text.setSize(8);
    m_text.setAlign(Align::Left);
    m_text.setBold(true);
    m_text.draw(xLinks, l()[7] + t4, "Auftragnehmer:");
    m_text.draw(xAG, l()[7] + t4, "Auftraggeber:");
    m_text.draw(c()[8] + t3, l()[7] + t4, "Nr.:");
    m_text.draw(c()[8] + t3, l()[8] + t4, "OZ.:");

    // The second base course and the foundation layer names stand 700 units right of column 13, at
    // the heights of the first two layer names.
    const int xTS2 = c()[13] + 700;
    m_text.draw(c()[9], l()[8] + t4, std::string(CTable_Deckschicht().name(m_bauleistung.Deckschicht_ID)));
    m_text.draw(c()[9], l()[9] + lh() / 2,
                std::string(CTable_Binderschicht().name(m_bauleistung.Binderschicht_ID)));
    m_text.draw(c()[9], l()[9] - t4, std::string(CTable_Tragschicht().name(m_bauleistung.Tragschicht_ID)));
    m_text.draw(xTS2, l()[8] + t4, std::string(CTable_Tragschicht().name(m_bauleistung.Tragschicht2_ID)));
    m_text.draw(xTS2, l()[9] + lh() / 2, fundschichtName(m_bauleistung.Fundschicht_ID));

    m_text.setBold(false);
    const CAuftragnehmer& an = m_daten.kopf.auftragnehmer;
    const CAuftraggeber& ag = m_daten.kopf.auftraggeber;
    const std::string anZeilen[3] = {an.AN1, an.AN2, an.AN3};
    const std::string agZeilen[3] = {ag.AG1, ag.AG2, ag.AG3};
    for (int i = 0; i < 3; ++i) {
        const int y = l()[8] + t4 - i * (2 * lh() / 3);
        m_text.drawFitted(xLinks, y, anZeilen[i], xLinks, c()[4] - t3);
        m_text.drawFitted(xAG, y, agZeilen[i], xAG, c()[8] - t3);
    }
    // The sheet number prints as the sheet's LfdNr, a dot and the page. Sheet 7 on page 2 shows
    // "7.2".
    m_text.draw(c()[9] + m_druck.columnWidth() / 2, l()[7] + t4,
                std::to_string(m_daten.blatt.LfdNr) + "." + std::to_string(seite));

    const int ozY[3] = {l()[8] + t4, l()[9] + lh() / 2, l()[9] - t4};
    const std::string oz[5] = {m_bauleistung.OZ1, m_bauleistung.OZ2, m_bauleistung.OZ3, m_bauleistung.OZ4,
                               m_bauleistung.OZ5};
    // OZ1 to OZ3 go in the block after column 10. OZ4 and OZ5 go right of column 14, at the first
    // two of the same heights.
    for (int i = 0; i < 3; ++i)
        m_text.drawClipped({c()[10] + 500, ozY[i], c()[13] + 500, ozY[i] - 2000}, oz[i]);
    for (int i = 0; i < 2; ++i)
        m_text.drawClipped({c()[14] - 500, ozY[i], g().xRight - 100, ozY[i] - 2000}, oz[3 + i]);
}

void AufmassblattSeite::blattblock() {
    const int t3 = lh() / 3;
    m_text.setAlign(Align::Centre);
    m_text.setSize(14);
    m_text.setBold(true);
    m_text.draw(g().xMid, l()[10] - lh() / 2, "Aufmaßblatt");

    m_text.setSize(8);
    m_text.setAlign(Align::Left);
    const int sollY = l()[15] - lh() / 6;
    m_text.draw(g().xLeft + t3, l()[12] - m_textabstand, "Bezeichnung der Bauleistung:");
    m_text.draw(g().xLeft + t3, sollY, "Solldicke: [cm]");

    // The names stay clear of the label on their left and, as far again, of the right frame.
    const int links = g().xLeft + 2 * t3 + m_text.extent("Bezeichnung der Bauleistung:").cx;
    // Mirroring the left bound about the page centre keeps the centred names in a symmetric band.
    // For example, links = xMid - 5000 gives rechts = xMid + 5000.
    const int rechts = g().xMid + (g().xMid - links);
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    m_text.drawFitted(g().xMid, l()[12] - m_textabstand, m_daten.kopf.projekt.Name, links, rechts);
    m_text.drawFitted(g().xMid, l()[13], m_bauleistung.Name, links, rechts);

    struct Soll {
        bool schicht;
        float dicke;
    };
    const Soll soll[5] = {{m_bauleistung.Fundschicht_ID != 0, m_bauleistung.Soll_Fundschicht},
                          {m_bauleistung.Tragschicht_ID != 0, m_bauleistung.Soll_Tragschicht},
                          {m_bauleistung.Tragschicht2_ID != 0, m_bauleistung.Soll_Tragschicht2},
                          {m_bauleistung.Binderschicht_ID != 0, m_bauleistung.Soll_Abi1},
                          {m_bauleistung.Deckschicht_ID != 0, m_bauleistung.Soll_Deckschicht}};
    double summe = 0;
    // The sum adds every target thickness. A single value is printed only for a layer with a
    // non-zero ID and a non-zero target.
    for (int i = 0; i < 5; ++i) {
        summe += soll[i].dicke;
        // The five targets fill columns 9 to 13, in the order FS, TS1, TS2, BS, DS.
        if (soll[i].schicht && soll[i].dicke != 0)
            m_text.drawLocale(mitte(9 + i), sollY, formatFixed(soll[i].dicke, 1));
    }
    m_text.drawLocale(c()[14], sollY, "Summe: " + formatFixed(summe, 1));
}

void AufmassblattSeite::tabellenkopf() {
    m_text.setSize(8);
    m_text.setBold(true);
    m_text.setAlign(Align::Centre);
    // Columns 1 to 13 are numbered at their centres. Column 14, the remarks, is numbered at its
    // left edge.
    for (int k = 1; k <= 13; ++k)
        m_text.draw(mitte(k), l()[14] - m_textabstand, std::to_string(k));
    m_text.draw(c()[14], l()[14] - m_textabstand, "14");
    for (int k = 4; k <= 13; ++k)
        m_text.draw(mitte(k), l()[20] - m_textabstand, "[cm]");

    m_text.draw(g().xLeft + (c()[3] - g().xLeft) / 2, l()[16], "Messstelle");
    m_text.draw(mitte(6), l()[16], "Messwerte");
    m_text.draw(mitte(11), l()[16], "Berechnete Werte");
    m_text.draw(c().inset(14), l()[16], "Bemerkungen");

    const int kopfY = l()[18] - lh() / 2;
    m_text.draw(mitte(1), kopfY, "Nr.");
    m_text.draw(mitte(2), kopfY, "Station");
    m_text.draw(mitte(3), l()[18] - lh() / 5, "Lage zur");
    m_text.draw(mitte(3), l()[19] - lh() / 15, "Achse");

    // Measured value column i sits in table column 4 + i. Its head names the layer combination
    // given by the sheet's type for that column.
    for (int i = 0; i < kValueColumns; ++i) {
        // An unused column has an empty head, not "nicht gemessen".
        const uint8_t typ = m_daten.blatt.MessType[i];
        m_text.drawSplit(mitte(4 + i), l()[18], l()[18] - lh() / 2, l()[18] - lh(),
                         typ == 0 ? std::string_view() : schichtKombinationText(typ));
    }
    const char* schichten[5] = {"FS", "TS1", "TS2", "BS", "DS"};
    for (int i = 0; i < 5; ++i)
        m_text.draw(mitte(9 + i), l()[18], schichten[i]);

    m_text.setBold(false);
    m_text.draw(mitte(2), l()[20] - m_textabstand, "[km]");
    m_text.draw(mitte(6), l()[16] - 2 * lh() / 3, "# : fehlender Messwert");

    m_text.setSize(6);
    m_text.setAlign(Align::Left);
    const int gegenpolY = l()[18] - 3 * lh() / 2;
    // Each of columns 4 to 8 gets its counter-pole text at 6 pt, clipped to that column's width.
    for (int k = 4; k <= 8; ++k)
        m_text.drawClipped({c()[k - 1] + 100, gegenpolY, c()[k], gegenpolY - 400}, m_daten.gegenpole[k - 4]);
}

void AufmassblattSeite::zeilen(const std::vector<Slot>& slots, int erster) {
    m_text.setSize(8);
    m_text.setBold(false);
    // A station repeats as a ditto mark only below a row of the same page.
    std::string vorigeStation;
    const int seitenMitte = (g().xLeft + g().xRight) / 2;
    // The loop stops either at the page's slot count or at the end of the list, so the last page
    // can leave slots empty.
    for (int s = 0; s < kSlotsProBlattseite && erster + s < static_cast<int>(slots.size()); ++s) {
        const Slot& slot = slots[erster + s];
        const int y = l()[kErsteSlotLinie + s] - m_textabstand;
        m_text.setAlign(Align::Centre);
        // An object slot prints the object's name spread across the page centre, plus its start
        // station. A remark slot prints the row's remark in the same spread way. Any other slot is
        // a measurement row.
        if (slot.art == SlotArt::Objekt) {
            const CBLObjekt& objekt = m_daten.objekte[slot.index];
            // The letter spacing applies only to the spread text. It is reset to 0 so that the
            // station and later text are not spaced.
            m_text.setCharExtra(30);
            m_text.draw(seitenMitte, y, objekt.Name);
            m_text.setCharExtra(0);
            m_text.draw(mitte(2), y, formatStation(objekt.Station_Anfang, m_form));
        } else if (slot.art == SlotArt::Bemerkung) {
            m_text.setCharExtra(30);
            m_text.draw(seitenMitte, y, m_daten.zeilen[slot.index].messung.Bemerkungen);
            m_text.setCharExtra(0);
        } else {
            messzeile(m_daten.zeilen[slot.index], y, vorigeStation);
        }
    }
}

void AufmassblattSeite::messzeile(const Blattzeile& zeile, int y, std::string& vorigeStation) {
    const CMessung& m = zeile.messung;
    m_text.drawRight(c().outset(1), y, std::to_string(static_cast<int>(m.LfdNr)));

    // A row without a point shows no station, and the comparison below never turns an empty
    // station into a ditto mark.
    const std::string station = zeile.mitPunkt ? formatStation(zeile.station, m_form) : std::string();
    // Two consecutive rows at the same station show the station once and then kDittoMark.
    m_text.draw(mitte(2), y,
                station == vorigeStation && !station.empty() ? std::string(kDittoMark) : station);
    // Only measurement rows update the previous station. An object or remark slot between two rows
    // at one station therefore does not stop the ditto mark.
    vorigeStation = station;
    m_text.draw(mitte(3), y, zeile.lage);

    const uint8_t(&typen)[kValueColumns] = m_daten.blatt.MessType;
    for (int i = 0; i < kValueColumns; ++i)
        m_text.drawRight(c().outset(4 + i), y, m_text.localeText(schichtWertText(m.Schicht[i])));

    const uint32_t schichten[5] = {kFS, kTS1, kTS2, kBS, kDS};
    for (int i = 0; i < 5; ++i) {
        // Each layer's thickness is derived from the row's measured values, read through the
        // sheet's column types.
        const float dicke = schichtDicke(schichten[i], typen, m.Schicht);
        std::string text = schichtWertText(dicke);
        // Only the wearing course goes through deckschichtKappen with the evaluation rule and the
        // wearing course material. Its text then shows whether the value was capped.
        if (schichten[i] == kDS) {
            const DeckschichtWert ds =
                deckschichtKappen(dicke, m_bauleistung.SpAuswertung, m_bauleistung.Deckschicht_ID);
            text = schichtWertText(ds.value, ds.capped);
        }
        m_text.drawRight(c().outset(9 + i), y, m_text.localeText(text));
    }

    m_text.setAlign(Align::Left);
    // The remark is clipped to one line between column 13 and the right frame.
    m_text.drawClipped({c()[13] + lh() / 4, y, g().xRight - 100, y - lh()}, m.Bemerkungen);
}

void AufmassblattSeite::fuss() {
    const int t3 = lh() / 3;
    const int xLinks = g().xLeft + t3;
    const int xRechts = c()[9] + t3;
    // Values start one column width right of column 3.
    const int xWert = c()[3] + m_druck.columnWidth();
    m_text.setSize(8);
    m_text.setAlign(Align::Left);
    m_text.setBold(false);
    // Only the Schleswig-Holstein and Sachsen-Anhalt rules print a note explaining the "*".
    if (m_bauleistung.SpAuswertung == kSpSchleswigHolstein || m_bauleistung.SpAuswertung == kSpSachsenAnhalt)
        m_text.draw(xLinks, l()[n - 6] - 100,
                    std::string("* = ") + (m_bauleistung.SpAuswertung == kSpSchleswigHolstein
                                               ? "Deckschicht auf 4,8 cm reduziert (SH)"
                                               : "Spezielle Behandlung der Einbau- und Schichtdicke (LSA)"));

    m_text.setBold(true);
    m_text.draw(xLinks, l()[n - 4] + lh() / 2,
                std::string("Prüfergebnis der Funktonskontrolle bestanden:  ") +
                    (m_daten.blatt.PruefOK ? "Ja" : "Nein"));
    m_text.draw(xLinks, l()[n - 3], "Gerätetyp:");
    m_text.draw(xLinks, l()[n - 1], "Letze Kalibrierung:");
    m_text.draw(xRechts, l()[n - 4] + lh() / 2, "Aufgestellt:");
    if (!m_druck.optionen().ohneAGAN) {
        m_text.draw(xRechts, l()[n - 3] - lh() / 2, "für den Auftragnehmer:");
        m_text.draw(xRechts, l()[n - 1], "für den Auftraggeber:");
    }

    m_text.setBold(false);
    m_text.draw(xWert, l()[n - 3], m_daten.geraet);
    m_text.draw(xWert, l()[n - 1], m_daten.kalibrierung);
    // The counter-pole line appears only when the header data holds a text for it.
    if (!m_daten.kopf.gegenpol.empty()) {
        m_text.draw(xLinks, l()[n - 2], "Art des Gegenpols:");
        m_text.draw(xWert, l()[n - 2], m_daten.kopf.gegenpol);
    }
    // Place and date stand right-aligned, one line height inside the right frame.
    m_text.drawRight(g().xRight - lh(), l()[n - 4] + lh() / 2,
                     m_daten.blatt.Ort + ",  den  " + dateText(m_daten.blatt.aufgestellt_am));
}

void AufmassblattSeite::linien(const std::vector<Slot>& slots, int erster) {
    const Seitengeometrie& geo = g();
    const int halb = lh() / 2;
    m_druck.duenn();
    m_druck.waagerecht(l()[7] + halb);
    m_druck.waagerecht(l()[8] + halb, c()[8], geo.xRight);
    m_druck.waagerecht(l()[10]);
    m_druck.waagerecht(l()[12]);
    m_druck.waagerecht(l()[14]);
    m_druck.dick();
    m_druck.waagerecht(l()[14]);
    m_druck.waagerecht(l()[15]);
    m_druck.duenn();
    m_druck.waagerecht(l()[18] + 100, geo.xLeft, c()[13]);
    m_druck.waagerecht(l()[20], geo.xLeft, c()[13]);
    m_druck.dick();
    m_druck.waagerecht(l()[21]);
    m_druck.duenn();
    for (int i = 22; i <= n - 5; ++i)
        m_druck.waagerecht(l()[i]);
    // The hairlines to sign on are drawn only when the client and contractor fields are printed.
    if (!m_druck.optionen().ohneAGAN) {
        m_druck.haar();
        m_druck.waagerecht(l()[n - 2] - halb, c()[13], geo.xRight - lh());
        m_druck.waagerecht(l()[n - 1] - halb, c()[13], geo.xRight - lh());
    }

    m_druck.duenn();
    m_druck.senkrecht(c()[4], l()[7] + halb, l()[10]);
    m_druck.senkrecht(c()[8], l()[7] + halb, l()[10]);
    for (int k = 8; k <= 12; ++k)
        m_druck.senkrecht(c()[k], l()[15], l()[16]);
    m_druck.dick();
    for (int k = 1; k <= 13; ++k)
        m_druck.senkrecht(c()[k], l()[14], l()[15]);
    // The thick verticals at columns 3, 8 and 13 separate the measuring point, measured values,
    // computed values and remarks.
    for (int k : {3, 8, 13})
        m_druck.senkrecht(c()[k], l()[15], l()[21]);
    m_druck.duenn();
    for (int k = 1; k <= 13; ++k)
        m_druck.senkrecht(c()[k], l()[18] + 100, l()[21]);

    for (int s = 0; s < kSlotsProBlattseite; ++s) {
        const int oben = l()[kErsteSlotLinie + s];
        const int unten = l()[kErsteSlotLinie + s + 1];
        // A slot past the end of the list counts as a measurement and gets all 13 verticals. An
        // object or remark slot keeps only columns 1 and 2, so its text can run across the row.
        const bool nurText =
            erster + s < static_cast<int>(slots.size()) && slots[erster + s].art != SlotArt::Messung;
        const int bis = nurText ? 2 : 13;
        for (int k = 1; k <= bis; ++k)
            m_druck.senkrecht(c()[k], oben, unten);
    }
    // Column 9 splits the foot into the device data on the left and the signature fields on the
    // right.
    m_druck.senkrecht(c()[9], l()[n - 5], geo.yBottom);
}

} // namespace

// The drawing object lives for this one call only.
void aufmassblattSeiteZeichnen(CDruck& druck, const AufmassblattDaten& daten, const Rect& druckbereich,
                               int seite) {
    AufmassblattSeite(druck, daten).zeichnen(druckbereich, seite);
}

} // namespace tessarin
