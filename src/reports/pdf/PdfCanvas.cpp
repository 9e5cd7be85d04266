/*
 * Writes one PDF page's content stream, and measures and sets its texts through the resources'
 * fonts at the layout resolution. The cm written by the constructor maps logical units to points,
 * so later operators take logical coordinates, while text metrics come in dots and are divided by
 * m_punkteJeEinheit. messen fills m_glyphen, and text turns that list into one TJ array. m_zustand
 * mirrors the fill colour, line width and dash state written so far, so that unchanged state is
 * not written again, and it is rolled back when a clipped text's Q restores the state.
 */
#include "reports/pdf/PdfCanvas.h"

#include "reports/pdf/PdfDatei.h"
#include "reports/pdf/PdfRessourcen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessarin::reports::pdf {

namespace {

// Points per millimetre; divided by the logical units per millimetre, it gives the scale of the
// content.
constexpr double kPunkteJeMm = 72 / 25.4;

// Four upper-case hex digits per glyph (the glyph's low 16 bits), one two-byte code of a hex
// string.
void glyphAnfuegen(std::string& hex, uint32_t glyphe) {
    static constexpr char kZiffern[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        hex += kZiffern[(glyphe >> shift) & 0xF];
}

} // namespace

// A text laid out in one font at one size: its advance, ascent and descent in dots. Its glyphs
// and where each starts are in m_glyphen.
struct PdfCanvas::Messung {
    PdfRessourcen::Schriftwahl wahl;
    int pixel = 0;
    double breite = 0;
    double oberlaenge = 0;
    double unterlaenge = 0;
};

// m_punkteJeEinheit counts layout dots, not PDF points: with factor 1 (0.1 mm units) it is 1200 /
// 25.4 / 10 ≈ 4.72 dots per unit.
PdfCanvas::PdfCanvas(PdfRessourcen& ressourcen, Units units, double ursprungX, double ursprungY)
    : m_ressourcen(ressourcen), m_units(units),
      m_punkteJeEinheit(kPunkteJeZoll / 25.4 / (10.0 * unitFactor(units))) {
    const double punkteJeEinheit = kPunkteJeMm / (10.0 * unitFactor(units));
    m_inhalt.reserve(1 << 16);
    m_inhalt = zahl(punkteJeEinheit, 6) + " 0 0 " + zahl(punkteJeEinheit, 6) + " " + zahl(ursprungX) + " " +
               zahl(ursprungY) + " cm\n";
}

int PdfCanvas::pixel(const Font& font) const {
    // A 3.5 mm font (height 35 units at factor 1) becomes lround(35 × 4.72) = 165 dots; the sign
    // of the height is dropped, and the result is never below 1 dot.
    return std::max(1, static_cast<int>(std::lround(std::abs(font.height) * m_punkteJeEinheit)));
}

PdfCanvas::Messung PdfCanvas::messen(std::string_view text, const Font& font, int charExtra) {
    Messung m;
    m_glyphen.clear();
    m.wahl = m_ressourcen.schrift(font);
    m.pixel = pixel(font);
    // Without a font the measurement stays all zero and m_glyphen stays empty, and text then draws
    // nothing.
    if (!m.wahl.schrift)
        return m;
    PdfSchrift& schrift = *m.wahl.schrift;
    // The font gives its metrics in 1/64 dot, hence the divisions by 64.
    m.oberlaenge = schrift.oberlaenge(m.pixel) / 64.0;
    m.unterlaenge = schrift.unterlaenge(m.pixel) / 64.0;
    if (charExtra == 0) {
        const GesetzterText& gesetzt = schrift.setzen(text, m.pixel);
        for (const Glyphe& g : gesetzt.glyphen)
            m_glyphen.emplace_back(g.id, g.x / 64.0);
        m.breite = gesetzt.breite / 64.0;
        return m;
    }
    // With extra spacing every character stands on its own, its own advance plus the extra.
    const double extra = charExtra * m_punkteJeEinheit;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's pattern tells how many bytes make up one character; each character is
        // set alone, and its glyphs are offset by the width reached so far.
        const size_t laenge = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::string_view zeichen = text.substr(i, laenge);
        i += laenge;
        const GesetzterText& gesetzt = schrift.setzen(zeichen, m.pixel);
        for (const Glyphe& g : gesetzt.glyphen)
            m_glyphen.emplace_back(g.id, m.breite + g.x / 64.0);
        m.breite += gesetzt.breite / 64.0 + extra;
    }
    return m;
}

void PdfCanvas::anweisung(std::initializer_list<double> werte, std::string_view op) {
    for (const double wert : werte) {
        zahlAnfuegen(m_inhalt, wert);
        m_inhalt += ' ';
    }
    m_inhalt += op;
}

void PdfCanvas::fuellfarbe(Rgb farbe) {
    if (farbe == m_zustand.fuellung)
        return;
    m_zustand.fuellung = farbe;
    m_inhalt +=
        zahl(farbe.r / 255.0, 3) + " " + zahl(farbe.g / 255.0, 3) + " " + zahl(farbe.b / 255.0, 3) + " rg\n";
}

void PdfCanvas::rechteck(double links, double unten, double breite, double hoehe) {
    anweisung({links, unten, breite, hoehe}, "re\n");
}

void PdfCanvas::line(Point from, Point to, const Pen& pen) {
    const bool punktiert = pen.style == PenStyle::Dot;
    // Width and dash style are written only when they change; the initial width of -1 in m_zustand
    // makes the first line write them.
    if (pen.width != m_zustand.linienbreite || punktiert != m_zustand.punktiert) {
        m_zustand.linienbreite = pen.width;
        m_zustand.punktiert = punktiert;
        // Width 0 is the thinnest line the device draws. Dots are as long as the line is wide
        // with gaps of twice that, cut flat; solid lines end round.
        m_inhalt += std::to_string(pen.width) + " w ";
        if (punktiert) {
            // A dot of a width-0 pen is one layout dot, expressed in logical units.
            const double punkt = pen.width > 0 ? pen.width : 1 / m_punkteJeEinheit;
            m_inhalt += "0 J[";
            anweisung({punkt, 2 * punkt}, "]0 d\n");
        } else {
            m_inhalt += "1 J[]0 d\n";
        }
    }
    anweisung({static_cast<double>(from.x), static_cast<double>(from.y)}, "m ");
    anweisung({static_cast<double>(to.x), static_cast<double>(to.y)}, "l S\n");
}

void PdfCanvas::fill(const Rect& rect, Rgb colour) {
    fuellfarbe(colour);
    // Either order of the corners gives the same area.
    rechteck(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
             std::abs(rect.right - rect.left), std::abs(rect.top - rect.bottom));
    m_inhalt += "f\n";
}

void PdfCanvas::text(Point at, std::string_view text, const TextStyle& style) {
    const Messung m = messen(text, style.font, style.charExtra);
    if (!m.wahl.schrift)
        return;
    const double e = m_punkteJeEinheit;
    double links = at.x;
    if (style.align == Align::Right)
        links -= m.breite / e;
    else if (style.align == Align::Centre)
        links -= m.breite / e / 2;
    // at is the top of the text and y grows upwards, so the baseline lies one ascent below it.
    const double grundlinie = at.y - m.oberlaenge / e;

    // Saved because the Q that ends a clip restores the PDF's graphics state, and the mirror must
    // follow it.
    const Zustand vorher = m_zustand;
    if (style.clip) {
        const Rect& c = *style.clip;
        m_inhalt += "q ";
        rechteck(std::min(c.left, c.right), std::min(c.top, c.bottom), std::abs(c.right - c.left),
                 std::abs(c.top - c.bottom));
        m_inhalt += "W n\n";
    }
    // An opaque text first whites out its box (ascent plus descent high), going down from at.y.
    if (style.opaque) {
        fuellfarbe({255, 255, 255});
        const double hoehe = (m.oberlaenge + m.unterlaenge) / e;
        rechteck(links, at.y - hoehe, m.breite / e, hoehe);
        m_inhalt += "f\n";
    }
    fuellfarbe({0, 0, 0});

    // The glyphs advance by the font's widths; where the layout puts one elsewhere (kerning, the
    // extra spacing, the rounding of the widths) a displacement in thousandths of the em moves it.
    const double groesse = m.pixel / e;
    const PdfSchrift& schrift = *m.wahl.schrift;
    m_inhalt += "BT/F";
    m_inhalt += std::to_string(m.wahl.nummer);
    m_inhalt += ' ';
    // The font size in logical units, since the cm matrix scales these to points.
    zahlAnfuegen(m_inhalt, groesse, 4);
    m_inhalt += " Tf ";
    anweisung({links, grundlinie}, "Td[<");
    double stift = 0;
    for (const auto& [glyphe, x] : m_glyphen) {
        const double abweichung = x / e - stift;
        // A positive TJ number moves the next glyph left, hence the sign: a glyph 2 units right of
        // the pen at size 35 gives lround(-2000 / 35) = -57.
        const long verschiebung = std::lround(-abweichung * 1000 / groesse);
        // Deviations of up to 0.3 dot are left alone, so rounding noise writes no numbers.
        if (std::abs(abweichung) * e > 0.3 && verschiebung != 0) {
            m_inhalt += '>';
            m_inhalt += std::to_string(verschiebung);
            m_inhalt += '<';
            // Moves the tracked pen to where the displacement put the glyph, so the errors do not
            // add up along the line.
            stift -= verschiebung * groesse / 1000;
        }
        glyphAnfuegen(m_inhalt, glyphe);
        // Advances by the width the viewer will use rather than by the layout's advance; the gap
        // between the two is what the displacements correct.
        stift += schrift.breiteTausendstel(glyphe) * groesse / 1000;
    }
    m_inhalt += ">]TJ ET\n";

    auto strich = [&](std::pair<Laenge26, Laenge26> lage) {
        // Position and thickness come in 1/64 dot relative to the baseline; the bar is at least
        // one dot thick, centred on that position and as wide as the text.
        const double dicke = std::max<double>(lage.second / 64.0, 1) / e;
        rechteck(links, grundlinie + lage.first / 64.0 / e - dicke / 2, m.breite / e, dicke);
        m_inhalt += "f\n";
    };
    if (style.font.underline)
        strich(m.wahl.schrift->unterstreichung(m.pixel));
    if (style.font.strikeOut)
        strich(m.wahl.schrift->durchstreichung(m.pixel));
    if (style.clip) {
        m_inhalt += "Q\n";
        m_zustand = vorher;
    }
}

Size PdfCanvas::textExtent(std::string_view text, const Font& font, int charExtra) {
    const Messung m = messen(text, font, charExtra);
    // Width and height (ascent plus descent) rounded from dots to logical units.
    return {static_cast<int>(std::lround(m.breite / m_punkteJeEinheit)),
            static_cast<int>(std::lround((m.oberlaenge + m.unterlaenge) / m_punkteJeEinheit))};
}

void PdfCanvas::bitmap(const CDib& dib, const Rect& rect) {
    const std::optional<int> bild = m_ressourcen.bild(dib);
    if (!bild)
        return;
    m_inhalt += "q ";
    // The cm maps the image's unit square onto the rectangle, and q/Q keeps that transform from
    // reaching later drawing.
    anweisung({static_cast<double>(std::abs(rect.right - rect.left)), 0, 0,
               static_cast<double>(std::abs(rect.top - rect.bottom)),
               static_cast<double>(std::min(rect.left, rect.right)),
               static_cast<double>(std::min(rect.top, rect.bottom))},
              "cm/Im" + std::to_string(*bild) + " Do Q\n");
}

} // namespace tessarin::reports::pdf
