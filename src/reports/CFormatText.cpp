/*
 * Text drawing for one report page, built from a single font and alignment state that every draw
 * call turns into a fresh text style. The size and alignment setters change that state, and some
 * helpers leave it changed afterwards: drawLabel ends at size 12 centred and drawSplit at size 8.
 * Other helpers take their text through a conversion first: decimal separators are swapped for the
 * locale's, a text is shrunk or cut to fit its cell, or a layer combination is split over several
 * lines. The footer bypasses the shared state entirely.
 */
#include "reports/CFormatText.h"

#include "core/model/NumberText.h"
#include "core/model/Programmversion.h"
#include "reports/Utf8Text.h"

#include <algorithm>

namespace tessarin {

using reports::Align;

namespace {

constexpr std::string_view kFusszeilenEinzug = "   ";
// The indent followed by the program signature, joined at compile time into one constant.
constexpr std::string_view kFusszeile = verkettet<kFusszeilenEinzug, kProgrammKennung>;

// Below 6 pt a printed text can no longer be read; a text that still does not fit is cut instead.
constexpr int kKleinsteGroesse = 6;
// A multi-byte UTF-8 character, so its width must be measured, not counted.
constexpr std::string_view kAuslassung = "…";

} // namespace

int fontHeight(reports::Units units, int points) {
    // For example, 12 pt gives -432 on a 0.01 mm page and -36 on a 0.1 mm page.
    return units == reports::Units::HundredthMm ? -36 * points : -3 * points;
}

// The loop stops once two parts exist, so the remainder lands unsplit in the last one:
// "Decke+TS2+FS" gives "Decke" and "TS2+FS", because only three characters precede the second "+".
std::vector<std::string> splitAtPlus(std::string_view text) {
    std::vector<std::string> teile;
    size_t start = 0;
    for (size_t i = 0; i < text.size() && teile.size() < 2; ++i) {
        if (text[i] == '+' && i - start >= 4) {
            teile.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    teile.emplace_back(text.substr(start));
    return teile;
}

CFormatText::CFormatText(reports::Canvas& canvas, char dezimaltrenner)
    : m_canvas(canvas), m_dezimaltrenner(dezimaltrenner) {}

void CFormatText::setSize(int points) {
    m_size = points;
    m_font.height = fontHeight(m_canvas.units(), points);
}

reports::TextStyle CFormatText::style() const {
    reports::TextStyle s;
    s.font = m_font;
    s.align = m_align;
    s.charExtra = m_charExtra;
    return s;
}

void CFormatText::draw(int x, int y, std::string_view text) {
    m_canvas.text({x, y}, text, style());
}

reports::Size CFormatText::extent(std::string_view text) {
    return m_canvas.textExtent(text, m_font, m_charExtra);
}

std::string CFormatText::localeText(std::string_view text) const {
    std::string ergebnis(text);
    for (char& c : ergebnis)
        if (c == '.' || c == ',')
            c = m_dezimaltrenner;
    return ergebnis;
}

std::string CFormatText::leadingNumberText(std::string_view text) const {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        // The unsigned comparison also stops at any UTF-8 lead byte, so a unit like "m²" after the
        // number keeps its dots and commas.
        if (c == '\t' || static_cast<unsigned char>(c) >= 'A')
            break;
        if (c == '.' || c == ',')
            c = m_dezimaltrenner;
    }
    return ergebnis;
}

void CFormatText::drawLocale(int x, int y, std::string_view text) {
    draw(x, y, localeText(text));
}

void CFormatText::drawNumber(int x, int y, double value, int decimals) {
    draw(x, y, leadingNumberText(formatFixed(value, decimals)));
}

// With a centred first text, x plus half its width is its right end, so the suffix follows it
// directly.
void CFormatText::drawLabel(int x, int y, std::string_view text, std::string_view suffix) {
    draw(x, y, text);
    if (suffix.empty())
        return;
    const int breite = extent(text).cx;
    setSize(8);
    setAlign(Align::Left);
    draw(x + breite / 2, y, suffix);
    setSize(12);
    setAlign(Align::Centre);
}

void CFormatText::drawSplit(int x, int y1, int y2, int y3, std::string_view text) {
    const std::vector<std::string> teile = splitAtPlus(text);
    const int y[3] = {y1, y2, y3};
    setSize(7);
    for (size_t i = 0; i < teile.size(); ++i)
        draw(x, y[i], teile[i]);
    setSize(8);
}

void CFormatText::drawClipped(const reports::Rect& rect, std::string_view text) {
    reports::TextStyle s = style();
    s.clip = rect;
    int x = rect.left;
    // The reference point moves with the alignment, so the same rectangle serves all three
    // alignments.
    if (m_align == Align::Centre)
        x = rect.left + (rect.right - rect.left) / 2;
    else if (m_align == Align::Right)
        x = rect.right;
    m_canvas.text({x, rect.top}, text, s);
}

// The caller's alignment is restored, so this can be mixed into runs of centred text.
void CFormatText::drawRight(int x, int y, std::string_view text) {
    const Align vorher = m_align;
    m_align = Align::Right;
    draw(x, y, text);
    m_align = vorher;
}

int CFormatText::platzInZelle(int x, int links, int rechts) const {
    switch (m_align) {
    case Align::Left:
        return rechts - x;
    case Align::Right:
        return x - links;
    case Align::Centre:
        break;
    }
    // Centred text grows both ways, so the nearer edge limits it: x 500 between 400 and 650 leaves
    // 2 * 100 = 200.
    return 2 * std::min(x - links, rechts - x);
}

void CFormatText::drawFitted(int x, int y, std::string_view text, int links, int rechts) {
    const int platz = platzInZelle(x, links, rechts);
    if (extent(text).cx <= platz) {
        draw(x, y, text);
        return;
    }
    const int groesse = m_size;
    // The size is lowered one point at a time until the text fits or reaches 6 pt.
    while (m_size > kKleinsteGroesse && extent(text).cx > platz)
        setSize(m_size - 1);
    std::string gekuerzt(text);
    if (extent(gekuerzt).cx > platz) {
        const auto mitAuslassung = [](std::string teil) { return teil + std::string(kAuslassung); };
        // Characters come off the end until the shortened text plus the mark fits.
        while (!gekuerzt.empty() && extent(mitAuslassung(gekuerzt)).cx > platz)
            letztesZeichenAbtrennen(gekuerzt);
        // Trailing blanks are dropped so the mark follows the last word directly.
        while (!gekuerzt.empty() && gekuerzt.back() == ' ')
            gekuerzt.pop_back();
        // A cell too narrow even for the mark stays empty rather than spill over its lines.
        if (!gekuerzt.empty() || extent(kAuslassung).cx <= platz)
            gekuerzt = mitAuslassung(gekuerzt);
    }
    if (!gekuerzt.empty())
        draw(x, y, gekuerzt);
    // Restores the caller's size, since the shrinking above changed m_size.
    if (groesse > 0)
        setSize(groesse);
}

void CFormatText::drawFooter(int x, int y) {
    // A separate style leaves m_font, the size and the alignment untouched, so the page's text
    // state stays as it was.
    reports::TextStyle s;
    s.font.face = "Courier New";
    s.font.weight = 700;
    s.font.height = fontHeight(m_canvas.units(), 6);
    s.font.escapement = 3600;
    s.font.fixedPitch = true;
    s.align = Align::Left;
    s.opaque = true;
    m_canvas.text({x, y}, kFusszeile, s);
}

} // namespace tessarin
