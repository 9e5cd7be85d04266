/*
 * Turns an evaluation into thickness chart series and draws them as stacked panels. diagrammreihen
 * reads the target, the limits and the shown values of each layer column that has a target.
 * dickendiagrammZeichnen splits the area into one or two columns of panels. feldZeichnen scales
 * each series into its panel and draws the axes, the target and limit lines, the points and a
 * legend. The series are only read, never recomputed, so the chart shows exactly what the
 * evaluation shows.
 */
#include "reports/Dickendiagramm.h"

#include "core/model/NumberText.h"
#include "evaluation/CAuswertung.h"
#include "evaluation/ReadBack.h"
#include "reports/CFormatText.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

namespace {

using reports::Align;
using reports::Canvas;
using reports::Pen;
using reports::PenStyle;
using reports::Point;
using reports::Rect;
using reports::Rgb;
using reports::TextStyle;

struct Reihenspalte {
    int spalte;
    const char* titel;
};

// The order here is the order of the panels from the top.
constexpr Reihenspalte kReihen[] = {
    {kSpalteDS, "Deckschicht"},       {kSpalteBS, "Binderschicht"},
    {kSpalteDecke, "Decke"},          {kSpalteTS2, "Tragschicht 2"},
    {kSpalteTS1, "Tragschicht 1"},    {kSpalteDeckePlusTS, "Decke + Tragschicht"},
    {kSpalteFS, "Fundationsschicht"},
};

constexpr Rgb kPunkt{40, 40, 40};
constexpr Rgb kUnterGrenze{220, 0, 0};

TextStyle schrift(const Canvas& canvas, int punkte, Align align, bool fett = false) {
    TextStyle style;
    style.font.height = fontHeight(canvas.units(), punkte);
    style.font.weight = fett ? 700 : 400;
    style.align = align;
    return style;
}

// Round steps of 1, 2 or 5 times a power of ten, about `anzahl` of them over the span.
double schritt(double spanne, int anzahl) {
    // For a span of 12 over 4 steps the raw step is 3, the decade 1, and 5 is the first factor
    // that covers it; a span of 3.7 gives 0.925 and thus a step of 1.
    const double roh = spanne / anzahl;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (double faktor : {1.0, 2.0, 5.0})
        if (roh <= faktor * zehner)
            return faktor * zehner;
    return 10 * zehner;
}

void feldZeichnen(Canvas& canvas, const Rect& feld, const Diagrammreihe& reihe) {
    // Line step in the page's units; the plot leaves three lines above for title and legend and
    // two below for the station labels.
    const int zeile = 43;
    canvas.text({feld.left, feld.top}, reihe.titel, schrift(canvas, 9, Align::Left, true));
    // The 120 units on the left hold the value labels; with y upward, top minus three lines lies
    // below the title.
    const Rect plot{feld.left + 120, feld.top - 3 * zeile, feld.right - 20, feld.bottom + 2 * zeile};
    if (reihe.punkte.empty()) {
        canvas.text({feld.left + 120, feld.top - 2 * zeile}, "keine Messwerte",
                    schrift(canvas, 8, Align::Left));
        return;
    }
    // A panel too low for a plot shows the titles alone; it has values all the same.
    if (plot.top <= plot.bottom)
        return;
    auto [kleinsteStation, groessteStation] = std::minmax_element(
        reihe.punkte.begin(), reihe.punkte.end(),
        [](const Diagrammpunkt& a, const Diagrammpunkt& b) { return a.station < b.station; });
    double x0 = kleinsteStation->station;
    double x1 = groessteStation->station;
    // A single station would make the x scale divide by zero.
    if (x1 <= x0)
        x1 = x0 + 0.001;
    // Starting from the target keeps its line inside the plot; limits only widen the range
    // downward.
    double y0 = reihe.soll;
    double y1 = reihe.soll;
    for (const Diagrammpunkt& p : reihe.punkte) {
        y0 = std::min(y0, p.wert);
        y1 = std::max(y1, p.wert);
    }
    for (double grenze : {reihe.grenzeEinzel, reihe.grenzeMittel})
        if (grenze > 0)
            y0 = std::min(y0, grenze);
    // Values 4 to 8 with target 6 give a span of 4, a margin of 0.5 (10 % is only 0.4), so the
    // range is 3.5 to 8.5; the floor at 0 keeps the axis from going negative.
    const double rand = std::max(0.5, (y1 - y0) * 0.1);
    y0 = std::max(0.0, y0 - rand);
    y1 += rand;

    const auto x = [&](double station) {
        return plot.left +
               static_cast<int>(std::lround((station - x0) / (x1 - x0) * (plot.right - plot.left)));
    };
    // Maps y0 to the plot's bottom and y1 to its top, matching the upward y of the canvas.
    const auto y = [&](double wert) {
        return plot.bottom +
               static_cast<int>(std::lround((wert - y0) / (y1 - y0) * (plot.top - plot.bottom)));
    };

    // Frame and value axis with round steps.
    const Pen duenn{0, PenStyle::Solid};
    canvas.line({plot.left, plot.top}, {plot.right, plot.top}, duenn);
    canvas.line({plot.right, plot.top}, {plot.right, plot.bottom}, duenn);
    canvas.line({plot.right, plot.bottom}, {plot.left, plot.bottom}, duenn);
    canvas.line({plot.left, plot.bottom}, {plot.left, plot.top}, duenn);
    const TextStyle achse = schrift(canvas, 7, Align::Right);
    const double ds = schritt(y1 - y0, 4);
    // Ticks start at the first multiple of the step at or above y0; labels get one decimal only
    // when the step is below 1.
    for (double w = std::ceil(y0 / ds) * ds; w <= y1; w += ds) {
        canvas.line({plot.left - 10, y(w)}, {plot.left, y(w)}, duenn);
        // Lifted 15 units because a text hangs below its reference point, so the label sits beside
        // its tick.
        canvas.text({plot.left - 14, y(w) + 15}, withDecimalSeparator(formatFixed(w, ds < 1 ? 1 : 0), ','),
                    achse);
    }
    const TextStyle stationen = schrift(canvas, 7, Align::Centre);
    const double dx = schritt(x1 - x0, 6);
    // The small tolerance keeps a tick that lands exactly on x1 from being lost to floating-point
    // drift in the sum.
    for (double s = std::ceil(x0 / dx) * dx; s <= x1 + 1e-9; s += dx) {
        canvas.line({x(s), plot.bottom}, {x(s), plot.bottom - 10}, duenn);
        canvas.text({x(s), plot.bottom - 14}, formatStation(s, reihe.stationsform), stationen);
    }
    canvas.text({plot.left - 14, plot.top + zeile}, "cm", achse);

    // Target and limits across the whole range.
    canvas.line({plot.left, y(reihe.soll)}, {plot.right, y(reihe.soll)}, Pen{4, PenStyle::Solid});
    if (reihe.grenzeEinzel > 0)
        canvas.line({plot.left, y(reihe.grenzeEinzel)}, {plot.right, y(reihe.grenzeEinzel)},
                    Pen{2, PenStyle::Dot});
    if (reihe.grenzeMittel > 0)
        canvas.line({plot.left, y(reihe.grenzeMittel)}, {plot.right, y(reihe.grenzeMittel)},
                    Pen{0, PenStyle::Solid});

    // The single values; those below a limit larger and red.
    for (const Diagrammpunkt& p : reihe.punkte) {
        // Half the square's side; a point below the limit is twice as large.
        const int r = p.unterGrenze ? 6 : 3;
        // With y upward, the rectangle's top is y plus r.
        canvas.fill({x(p.station) - r, y(p.wert) + r, x(p.station) + r, y(p.wert) - r},
                    p.unterGrenze ? kUnterGrenze : kPunkt);
    }

    // Legend on the line below the heading.
    const TextStyle legende = schrift(canvas, 7, Align::Left);
    int lx = feld.left + 120;
    const int ly = feld.top - zeile - 18;
    // Each entry draws a 60-unit sample line and its text 70 units in, then advances past that
    // text plus a 40-unit gap.
    const auto eintrag = [&](const std::string& text, const Pen& pen) {
        canvas.line({lx, ly}, {lx + 60, ly}, pen);
        canvas.text({lx + 70, feld.top - zeile}, text, legende);
        lx += 110 + canvas.textExtent(text, legende.font, 0).cx;
    };
    eintrag("Soll " + withDecimalSeparator(formatFixed(reihe.soll, 2), ','), Pen{4, PenStyle::Solid});
    if (reihe.grenzeEinzel > 0)
        eintrag("Grenzwert Einzelwert " + withDecimalSeparator(formatFixed(reihe.grenzeEinzel, 2), ','),
                Pen{2, PenStyle::Dot});
    if (reihe.grenzeMittel > 0)
        eintrag("Grenzwert Mittelwert " + withDecimalSeparator(formatFixed(reihe.grenzeMittel, 2), ','),
                Pen{0, PenStyle::Solid});
}

} // namespace

std::vector<Diagrammreihe> diagrammreihen(const CAuswertung& auswertung) {
    std::vector<Diagrammreihe> reihen;
    const auto& kopf = auswertung.kopf();
    const CAuswZeilenListe& zeilen = auswertung.zeilen();
    for (const Reihenspalte& r : kReihen) {
        const Spaltenwerte& w = auswertung.spalte(r.spalte);
        // A column without a target gets no panel at all.
        if (w.Solldicke.empty())
            continue;
        Diagrammreihe reihe;
        reihe.titel = r.titel;
        reihe.stationsform = kopf.Stationsformat;
        reihe.soll = readBack(w.Solldicke);
        reihe.grenzeEinzel = readBack(w.Grenzdicke_Einzel);
        reihe.grenzeMittel = readBack(w.Grenzdicke_Abrechnung);
        // Bounded by both the evaluated range and the rows that exist, so a range past the end is
        // cut short.
        for (int i = kopf.ersteZeile; i <= kopf.letzteZeile && i < zeilen.size(); ++i) {
            const CAuswertungszeile& z = zeilen[i];
            // Object rows and rows without a value in this column give no point.
            if (z.Objektzeile || !z.hatWertText(r.spalte))
                continue;
            reihe.punkte.push_back({z.Station, z.gezeigterWert(r.spalte), z.unter_Grenzdicke[r.spalte]});
        }
        reihen.push_back(std::move(reihe));
    }
    return reihen;
}

void dickendiagrammZeichnen(Canvas& canvas, const Rect& bereich, const std::vector<Diagrammreihe>& reihen) {
    const int titel = 80;
    canvas.text({(bereich.left + bereich.right) / 2, bereich.top}, "Schichtdicken entlang der Station",
                schrift(canvas, 12, Align::Centre, true));
    if (reihen.empty())
        return;
    const int oben = bereich.top - titel;
    const int anzahl = static_cast<int>(reihen.size());
    // A low area (a panel on screen) takes the series in two columns, so each keeps some height.
    const int spalten = anzahl > 2 && (oben - bereich.bottom) / anzahl < 400 ? 2 : 1;
    const int zeilen = (anzahl + spalten - 1) / spalten;
    const int hoehe = (oben - bereich.bottom) / zeilen;
    const int breite = (bereich.right - bereich.left) / spalten;
    for (int i = 0; i < anzahl; ++i) {
        const int top = oben - (i / spalten) * hoehe;
        const int left = bereich.left + (i % spalten) * breite;
        // In two columns the left panels keep a 40-unit gap to the right ones, and every panel
        // ends 20 units above the next.
        feldZeichnen(canvas, {left, top, left + breite - (spalten > 1 ? 40 : 0), top - hoehe + 20},
                     reihen[i]);
    }
}

} // namespace tessarin
