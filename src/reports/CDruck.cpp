/*
 * Draws the parts shared by the printed reports onto a canvas: page geometry, column and line
 * grids, frames and rules, logos, letterhead, report headers, page numbers and signature lines.
 * seiteEinrichten has to run first, because the grids and every drawing call read the geometry in
 * m_g; a column setup then fills m_columns and m_lines, which the header methods index.
 * auswertungsKopf runs its own eleven-column setup, while aufmassKopf uses whatever grid is
 * already set. Text goes through m_text with the job's decimal separator, bitmaps through the
 * bitmap store of the job's environment.
 */
#include "reports/CDruck.h"

#include <algorithm>
#include <filesystem>

namespace tessarin {

using reports::Align;
using reports::Rect;

CDruck::CDruck(reports::Canvas& canvas, Druckumgebung& umgebung, const Kopfdaten& kopf)
    : m_canvas(canvas), m_umgebung(umgebung), m_kopf(kopf),
      m_text(canvas, umgebung.einstellungen.dezimaltrenner) {}

void CDruck::seiteEinrichten(const Rect& druckbereich, int zeilen, bool festesRaster) {
    m_g = seitengeometrie(m_canvas.units(), druckbereich, zeilen, festesRaster);
}

// Moves only the vertical extent of the frame; the x edges stay where they are.
void CDruck::rahmenVerschieben(int dy) {
    m_g.yTop += dy;
    m_g.yBottom += dy;
}

// Sets anzahl + 1 rule positions downwards from the top; from the sixth rule on each sits 2 units
// lower: yTop 2000 and line height 50 give 2000, 1950, 1900, 1850, 1800, then 1748.
void CDruck::linienMitAbstand(int anzahl) {
    m_lines.clear();
    for (int i = 0; i <= anzahl; ++i)
        m_lines.add(m_g.yTop - i * m_g.lineHeight - (i >= 5 ? 2 : 0));
}

void CDruck::elfSpalten() {
    // The frame's right edge is left as it is, so the last boundary c[11] can fall short of xRight
    // by up to 10 units of integer remainder.
    m_columnWidth = (m_g.xRight - m_g.xLeft) / 11;
    m_columns.clear();
    for (int i = 0; i <= 11; ++i)
        m_columns.add(m_g.xLeft + i * m_columnWidth);
    m_columns.setInsets(m_columnWidth / 10, m_columnWidth / 10);
    linienMitAbstand(m_g.gridLineCount);
}

void CDruck::auswertungsSpalten() {
    m_columnWidth = (m_g.xRight - m_g.xLeft) / 10;
    m_g.xRight = m_g.xLeft + 10 * m_columnWidth;
    m_columns.clear();
    // Columns 3 to 8 are seven eighths of a unit wide, the remarks column takes the rest.
    for (int i = 0; i <= 10; ++i) {
        // With column width 80, d runs from 10 at boundary 3 to 70 at boundary 9, so boundary 9
        // sits at 650 and the last column, from 650 to 800, is 150 wide.
        const int d = i >= 3 && i <= 9 ? (i - 2) * m_columnWidth / 8 : 0;
        m_columns.add(m_g.xLeft + i * m_columnWidth - d);
    }
    linienMitAbstand(m_g.lineCount);
}

void CDruck::aufmassSpalten() {
    // The width is cut to a whole multiple of a thirtieth; the thirteen steps add up to 21.7 of
    // those units, and the last boundary halves what is left: w = 100 puts the steps' end at xLeft
    // + 2170 and the last boundary at xLeft + 2585.
    const int w = (m_g.xRight - m_g.xLeft) / 30;
    m_columnWidth = w;
    m_g.xRight = m_g.xLeft + 30 * w;
    const int schritte[13] = {w,
                              static_cast<int>(2.5 * w),
                              2 * w,
                              static_cast<int>(1.7 * w),
                              static_cast<int>(1.7 * w),
                              static_cast<int>(1.7 * w),
                              static_cast<int>(1.7 * w),
                              static_cast<int>(1.7 * w),
                              static_cast<int>(1.7 * w),
                              static_cast<int>(1.5 * w),
                              static_cast<int>(1.5 * w),
                              static_cast<int>(1.5 * w),
                              static_cast<int>(1.5 * w)};
    m_columns.clear();
    int x = m_g.xLeft;
    m_columns.add(x);
    for (int schritt : schritte)
        m_columns.add(x += schritt);
    m_columns.add(x + (m_g.xRight - x) / 2);
    // Unlike linienMitAbstand, exactly lineCount rules with no extra drop.
    m_lines.clear();
    for (int i = 0; i < m_g.lineCount; ++i)
        m_lines.add(m_g.yTop - i * m_g.lineHeight);
}

void CDruck::linie(int x1, int y1, int x2, int y2) {
    m_canvas.line({x1, y1}, {x2, y2}, m_pen);
}

void CDruck::rahmen(int x1, int y1, int x2, int y2) {
    linie(x1, y1, x2, y1);
    linie(x2, y1, x2, y2);
    linie(x2, y2, x1, y2);
    linie(x1, y2, x1, y1);
}

void CDruck::waagerecht(int y, int x1, int x2) {
    // Passing -1 for both ends spans the frame's full width; a single -1 is used as a coordinate.
    if (x1 == -1 && x2 == -1) {
        x1 = m_g.xLeft;
        x2 = m_g.xRight;
    }
    linie(x1, y, x2, y);
}

void CDruck::senkrecht(int x, int y1, int y2) {
    if (y1 == -1 && y2 == -1) {
        y1 = m_g.yTop;
        y2 = m_g.yBottom;
    }
    linie(x, y1, x, y2);
}

void CDruck::schattieren(int x1, int y1, int x2, int y2, reports::Rgb farbe) {
    // The fill starts a thirtieth column right of x1 and an eighth line below y1 and stops a
    // seventieth column left of x2, keeping it off the rules on those three sides.
    m_canvas.fill({x1 + m_columnWidth / 30, y1 - m_g.lineHeight / 8, x2 - m_columnWidth / 70, y2}, farbe);
}

std::string CDruck::logoPfad(const std::string& datei) const {
    namespace fs = std::filesystem;
    const fs::path beimProgramm = fs::path(einstellungen().programmverzeichnis) / datei;
    std::error_code fehler;
    // The program directory wins when it holds the file or no user directory is set; otherwise the
    // user directory is used if the file is there. If neither has it, the program path is returned
    // and the bitmap store finds no file, leaving the box empty without a message. Errors from
    // exists count as absent.
    if (einstellungen().benutzerverzeichnis.empty() || fs::exists(beimProgramm, fehler))
        return beimProgramm.string();
    const fs::path beimBenutzer = fs::path(einstellungen().benutzerverzeichnis) / datei;
    return fs::exists(beimBenutzer, fehler) ? beimBenutzer.string() : beimProgramm.string();
}

Rect CDruck::bildInBox(const std::string& datei, const Rect& box, bool pfadAbsolut, bool zentrieren) {
    const std::string pfad = pfadAbsolut ? datei : logoPfad(datei);
    const CDib& dib = m_umgebung.bilder.bild(pfad);
    // A third of a line height is kept free; with an empty bitmap or no room left nothing is drawn
    // and the whole box is returned, so a rule placed at the result's right edge lands on the box
    // edge.
    const int verfuegbarW = box.right - box.left - m_g.lineHeight / 3;
    const int verfuegbarH = box.top - box.bottom - m_g.lineHeight / 3;
    if (dib.leer() || verfuegbarW <= 0 || verfuegbarH <= 0)
        return box;
    // One scale for both directions, set by the tighter one: a 200 by 100 bitmap in 900 by 300
    // free space gets min(4.5, 3) = 3 and is drawn 600 by 300. Always centred vertically,
    // horizontally only with zentrieren.
    const double massstab = std::min(static_cast<double>(verfuegbarW) / dib.breite(),
                                     static_cast<double>(verfuegbarH) / dib.hoehe());
    const int w = static_cast<int>(dib.breite() * massstab);
    const int h = static_cast<int>(dib.hoehe() * massstab);
    const int links = zentrieren ? (box.left + box.right) / 2 - w / 2 : box.left;
    const int oben = (box.top + box.bottom) / 2 + h / 2;
    const Rect gezeichnet{links, oben, links + w, oben - h};
    m_canvas.bitmap(dib, gezeichnet);
    return gezeichnet;
}

void CDruck::adressblock(int x, int y, const std::string& zeile1, const std::string& zeile2,
                         const std::string& zeile3) {
    m_text.draw(x, y, zeile1);
    m_text.draw(x, y - m_g.lineHeight, zeile2);
    m_text.draw(x, y - 2 * m_g.lineHeight, zeile3);
}

void CDruck::briefkopf(int x, int y1, int y2, int links, int rechts) {
    const Briefkopf& kopf = einstellungen().briefkopf;
    // Both letterhead lines are centred at x and fitted between the bounds less a quarter line on
    // each side; the first in its own font and bold, the second in Arial and regular.
    const int rand = m_g.lineHeight / 4;
    m_text.setAlign(Align::Centre);
    m_text.setFace(kopf.schrift1);
    m_text.setSize(kopf.groesse1);
    m_text.setBold(true);
    m_text.drawFitted(x, y1, kopf.zeile1, links + rand, rechts - rand);
    m_text.setFace("Arial");
    m_text.setSize(kopf.groesse2);
    m_text.setBold(false);
    m_text.drawFitted(x, y2, kopf.zeile2, links + rand, rechts - rand);
}

void CDruck::auswertungsKopf() {
    elfSpalten();
    const Seitengeometrie& g = m_g;
    const CTabulatorArray& c = m_columns;
    const CTabulatorArray& l = m_lines;
    const bool mitBild = !einstellungen().kopfbild.empty();

    Rect letztesBild;
    if (!mitBild) {
        // Without a header picture the letterhead spans columns 2 to 7, raised half a line when it
        // is taller, with a logo on either side above rule 5; with one, the picture fills from the
        // top rule to rule 5 up to x113, aligned left.
        briefkopf((c[2] + c[7]) / 2, l[1] + (einstellungen().briefkopf.hoeher() ? g.lineHeight / 2 : 0), l[3],
                  c[2], c[7]);
        bildInBox("Logor.bmp", {c[7], g.yTop, g.xRight, l[5]}, false, true);
        letztesBild = bildInBox("Logo.bmp", {g.xLeft, g.yTop, c[2], l[5]}, false, true);
    } else {
        letztesBild = bildInBox(einstellungen().kopfbild, {g.xLeft, l[0], g.x113, l[5]}, true, false);
    }

    m_text.setAlign(Align::Centre);
    m_text.setSize(m_fontSize);
    m_text.setBold(false);
    const int rand = c.xInset();
    // The QS number is centred in the strip between x113 and the right frame.
    m_text.drawFitted((g.x113 + g.xRight) / 2, l[1], m_kopf.qsnr, g.x113 + rand, g.xRight - rand);

    // The three blocks under the header rule share the width: the client from the left frame to
    // column 3, the project in the five columns around the middle, the cost centre in the three
    // columns around its label.
    const int auftraggeberX = c[1] + m_columnWidth / 2;
    const int kostenstelleX = c[8] + m_columnWidth / 2;
    m_text.setBold(true);
    m_text.draw(auftraggeberX, l[6], "Auftraggeber:");
    m_text.draw(g.xMid, l[6], "Baumaßnahme:");
    m_text.draw(kostenstelleX, l[6], "Kostenstelle:");
    m_text.setBold(false);
    m_text.drawFitted(g.xMid, l[7], m_kopf.projekt.Name, c[3] + rand, c[8] - rand);
    m_text.drawFitted(g.xMid, l[8], m_kopf.bauleistung.Name, c[3] + rand, c[8] - rand);
    const std::string* auftraggeber[3] = {&m_kopf.auftraggeber.AG1, &m_kopf.auftraggeber.AG2,
                                          &m_kopf.auftraggeber.AG3};
    for (int i = 0; i < 3; ++i)
        m_text.drawFitted(auftraggeberX, l[7 + i], *auftraggeber[i], g.xLeft + rand, c[3] - rand);
    m_text.drawFitted(kostenstelleX, l[7], m_kopf.bauleistung.Kostenstelle, c[7] + rand, c[10] - rand);

    dick();
    rahmen(g.xLeft, g.yTop, g.xRight, g.yBottom);
    duenn();
    waagerecht(l[5]);
    if (!mitBild)
        senkrecht(c[2], g.yTop, l[5]);
    // The rule after the pictures follows the last one's drawn right edge, or its box edge when
    // nothing was drawn.
    senkrecht(letztesBild.right, g.yTop, l[5]);
    m_text.drawFooter(c[1], g.yBottom + 10);
}

// Reads m_columns and m_lines as set by an earlier column setup; xa lies one column right of c[2]
// and xc halfway between xa and c[8], centring the letterhead between the logos.
void CDruck::aufmassKopf() {
    const Seitengeometrie& g = m_g;
    const CTabulatorArray& c = m_columns;
    const CTabulatorArray& l = m_lines;
    const bool mitBild = !einstellungen().kopfbild.empty();
    const int xa = c[2] + m_columnWidth;
    const int xc = (xa + c[8]) / 2;

    Rect letztesBild;
    if (!mitBild) {
        // A taller letterhead is lifted half a line, any other an eighth.
        const int anheben = einstellungen().briefkopf.hoeher() ? g.lineHeight / 2 : g.lineHeight / 8;
        briefkopf(xc, l[1] + anheben, l[3] + g.lineHeight / 2, xa, c[8]);
        bildInBox("Logor.bmp", {c[8], g.yTop, g.xRight, l[4]}, false, true);
        letztesBild = bildInBox("Logo.bmp", {g.xLeft, g.yTop, xa, l[4]}, false, true);
    } else {
        letztesBild = bildInBox(einstellungen().kopfbild, {g.xLeft, l[0], g.x113, l[4]}, true, false);
    }

    m_text.setAlign(Align::Centre);
    m_text.setSize(8);
    m_text.setBold(false);
    m_text.drawFitted((g.x113 + g.xRight) / 2, l[1] - g.lineHeight / 3, m_kopf.qsnr,
                      g.x113 + g.lineHeight / 4, g.xRight - g.lineHeight / 4);

    dick();
    rahmen(g.xLeft, g.yTop, g.xRight, g.yBottom);
    duenn();
    waagerecht(l[4]);
    if (!mitBild)
        senkrecht(xa, g.yTop, l[4]);
    senkrecht(letztesBild.right, g.yTop, l[4]);
    // The footer sits 100 units above the bottom frame, where the evaluation header puts it 10
    // above.
    m_text.drawFooter(c[1], g.yBottom + 100);
}

void CDruck::seitennummer(int x, int y, int seite, int seiten, int groesse) {
    m_text.setSize(groesse);
    m_text.setBold(false);
    m_text.setAlign(Align::Centre);
    m_text.draw(x, y, "Blatt-Nr.: " + std::to_string(seite) + " von " + std::to_string(seiten));
}

void CDruck::unterschriftslinien(int ortDatumBreite) {
    const CTabulatorArray& c = m_columns;
    const int lh = m_g.lineHeight;
    // The rules lie a line height divided by 1.8 above the bottom frame; the outer two can each be
    // switched off in the options. The place and date rule starts midway between columns 3 and 4
    // and runs at least ortDatumBreite: a start of 1000, a column midpoint of 1200 and a width of
    // 300 end it at 1300.
    const int y = m_g.yBottom + static_cast<int>(lh / 1.8);
    punktiert(1);
    if (!optionen().ohneAufgestelltAN)
        waagerecht(y, m_g.xLeft + lh / 2, c[2]);
    const int ortLinks = (c[3] + c[4]) / 2;
    waagerecht(y, ortLinks, std::max((c[6] + c[7]) / 2, ortLinks + ortDatumBreite));
    if (!optionen().ohneGeprueftAG)
        waagerecht(y, c[7], m_g.xRight - lh / 2);
}

} // namespace tessarin
