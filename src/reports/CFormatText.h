#pragma once

#include "reports/Canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarin {

// Text output of one report page: the font attributes and the alignment live here, every
// drawn text builds its font from them. Sizes are in points; the height in logical units is
// 0.36 mm per point on a 0.01 mm page and 0.3 mm per point on a 0.1 mm page, so a report in
// 0.1 mm units prints slightly smaller letters.
class CFormatText {
public:
    // `dezimaltrenner` is the decimal separator of the user's locale.
    CFormatText(reports::Canvas& canvas, char dezimaltrenner);

    void setSize(int points);
    int size() const { return m_size; }
    void setWeight(int weight) { m_font.weight = weight; }
    void setBold(bool bold) { setWeight(bold ? 700 : 400); }
    void setAlign(reports::Align align) { m_align = align; }
    reports::Align align() const { return m_align; }
    void setFace(std::string face) { m_font.face = std::move(face); }
    void setCharExtra(int units) { m_charExtra = units; }
    const reports::Font& font() const { return m_font; }

    void draw(int x, int y, std::string_view text);
    reports::Size extent(std::string_view text);
    // Every "." and "," becomes the locale's decimal separator.
    void drawLocale(int x, int y, std::string_view text);
    // "%.*f" with the separator replaced in the leading number only.
    void drawNumber(int x, int y, double value, int decimals);
    // The first text, then a non-empty second one small (size 8, left) at x plus half the
    // first text's width; afterwards size 12 and centred.
    void drawLabel(int x, int y, std::string_view text, std::string_view suffix);
    // A layer combination over up to three lines at size 7 (see splitAtPlus); afterwards size 8.
    void drawSplit(int x, int y1, int y2, int y3, std::string_view text);
    // Cut off outside the rectangle; a centred text stands in its middle.
    void drawClipped(const reports::Rect& rect, std::string_view text);
    void drawRight(int x, int y, std::string_view text);
    // Draws the text at (x, y) with the current alignment so that it stays between `links` and
    // `rechts` (the inner edges of its cell): a text too wide is drawn smaller, down to 6 pt, and
    // what is still too wide is cut and ends in "…". The size stays as it was set.
    void drawFitted(int x, int y, std::string_view text, int links, int rechts);
    // Three blanks and the program's signature ("Tessarin 2.6.23") in small bold Courier New on
    // white, so it interrupts the frame line.
    void drawFooter(int x, int y);

    // The width the current alignment leaves a text at x between `links` and `rechts`.
    int platzInZelle(int x, int links, int rechts) const;

    std::string localeText(std::string_view text) const;
    // The separator replaced up to the first tab or the first character at or above "A".
    std::string leadingNumberText(std::string_view text) const;

private:
    reports::TextStyle style() const;

    reports::Canvas& m_canvas;
    char m_dezimaltrenner;
    reports::Font m_font;
    int m_size = 0;
    reports::Align m_align = reports::Align::Left;
    int m_charExtra = 0;
};

// The font height of a size in points on a page of these units (negative: character height).
int fontHeight(reports::Units units, int points);

// Splits a layer combination at "+" into up to three parts. A "+" splits only when at least four
// characters precede it since the last split, so "DS+BS+TS2" gives "DS+BS" and "TS2"; the third
// part keeps the rest as it is.
std::vector<std::string> splitAtPlus(std::string_view text);

} // namespace tessarin
