#pragma once

#include "reports/CFormatText.h"
#include "reports/CTabulatorArray.h"
#include "reports/Canvas.h"
#include "reports/Druckumgebung.h"
#include "reports/Kopfdaten.h"
#include "reports/Seitengeometrie.h"

#include <string>

namespace tessarin {

// One page of a report: its geometry and grids, the pens, the drawing primitives, both report
// headers, the footer and the page number. The report bodies draw on top of it. One object is
// made per page and discarded after it.
class CDruck {
public:
    CDruck(reports::Canvas& canvas, Druckumgebung& umgebung, const Kopfdaten& kopf);

    void seiteEinrichten(const reports::Rect& druckbereich, int zeilen, bool festesRaster);
    // Moves the frame up (dy > 0) with its bottom, keeping the number of lines.
    void rahmenVerschieben(int dy);

    // The three column grids; each refills the column and the line array.
    void elfSpalten();
    void auswertungsSpalten();
    void aufmassSpalten();

    // The pen for the following lines.
    void dick() { m_pen = {m_g.penThick, reports::PenStyle::Solid}; }
    void duenn() { m_pen = {m_g.penThin, reports::PenStyle::Solid}; }
    void haar() { m_pen = {m_g.penHair, reports::PenStyle::Solid}; }
    void punktiert(int breite) { m_pen = {breite, reports::PenStyle::Dot}; }

    void rahmen(int x1, int y1, int x2, int y2);
    // Both x (or both y) given as -1 mean the whole frame width (or height).
    void waagerecht(int y, int x1 = -1, int x2 = -1);
    void senkrecht(int x, int y1 = -1, int y2 = -1);
    void linie(int x1, int y1, int x2, int y2);
    void schattieren(int x1, int y1, int x2, int y2, reports::Rgb farbe);
    // Scales a bitmap file into the box keeping its proportions; gives the drawn rectangle, or
    // the box when nothing could be drawn.
    reports::Rect bildInBox(const std::string& datei, const reports::Rect& box, bool pfadAbsolut,
                            bool zentrieren);
    void adressblock(int x, int y, const std::string& zeile1, const std::string& zeile2,
                     const std::string& zeile3);

    // Header of the evaluation, compensation and deduction reports (lines 0 to 9 of the
    // 11-column grid), with the footer.
    void auswertungsKopf();
    // Header band of the measurement sheet (lines 0 to 4 of its grid), with the footer.
    void aufmassKopf();
    // "Blatt-Nr.: p von N", centred; size 8 unless the report says otherwise.
    void seitennummer(int x, int y, int seite, int seiten, int groesse = 8);
    // The dotted signature lines at the foot of the evaluation-type reports, on the current
    // grid: under "Aufgestellt AN:" and "Geprüft AG:" unless they are switched off, and under
    // the place and date, at least as wide as that text.
    void unterschriftslinien(int ortDatumBreite);

    const Seitengeometrie& g() const { return m_g; }
    int columnWidth() const { return m_columnWidth; }
    const CTabulatorArray& columns() const { return m_columns; }
    const CTabulatorArray& lines() const { return m_lines; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points) { m_fontSize = points; }
    CFormatText& text() { return m_text; }
    reports::Canvas& canvas() { return m_canvas; }
    const Kopfdaten& kopf() const { return m_kopf; }
    const Druckeinstellungen& einstellungen() const { return m_umgebung.einstellungen; }
    const Druckoptionen& optionen() const { return m_umgebung.einstellungen.optionen; }

private:
    // "Logo.bmp" or "Logor.bmp" in the first place that has it (see Druckeinstellungen).
    std::string logoPfad(const std::string& datei) const;
    // Lines 0..count from yTop down, the ones from index 5 on 2 raw units lower.
    void linienMitAbstand(int anzahl);
    // The letterhead lines at their two heights, centred at x between the header rules at
    // `links` and `rechts`.
    void briefkopf(int x, int y1, int y2, int links, int rechts);

    reports::Canvas& m_canvas;
    Druckumgebung& m_umgebung;
    const Kopfdaten& m_kopf;
    CFormatText m_text;
    Seitengeometrie m_g;
    int m_columnWidth = 0;
    int m_fontSize = 9;
    CTabulatorArray m_columns;
    CTabulatorArray m_lines;
    reports::Pen m_pen;
};

} // namespace tessarin
