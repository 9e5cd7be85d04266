#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessarin {
class CDib;
}

namespace tessarin::reports {

// The logical unit of a page. The evaluation-type reports draw in 0.1 mm, the measurement sheets
// and the work item page in 0.01 mm; the value is the factor that turns a 0.1 mm constant into
// the unit. On every canvas y grows upward: the top of the page has the larger y.
enum class Units { TenthMm = 1, HundredthMm = 10 };

inline int unitFactor(Units units) {
    return static_cast<int>(units);
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle in logical units; with y growing upward its top lies above its bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
};

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The reference point of a text is its top edge; the alignment says whether x is its left end,
// its right end or its middle.
enum class Align { Left, Right, Centre };

enum class PenStyle { Solid, Dot };

// Width in logical units; 0 is the thinnest line the device can draw.
struct Pen {
    int width = 0;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Font {
    std::string face = "Arial";
    // Negative: the character height (em size) in logical units, not the cell height.
    int height = 0;
    int weight = 400; // 700 is bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Tenths of a degree; 0 and 3600 both run horizontally.
    int escapement = 0;
    bool fixedPitch = false;
    bool operator==(const Font&) const = default;
};

struct TextStyle {
    Font font;
    Align align = Align::Left;
    // Extra space after every character, in logical units.
    int charExtra = 0;
    // Output outside this rectangle is cut off.
    std::optional<Rect> clip;
    // Black on an opaque white box, so the text interrupts the lines under it.
    bool opaque = false;
    bool operator==(const TextStyle&) const = default;
};

// What the report code draws on: the printer or PDF, the preview, the screen, or a recording for
// the tests. Black is the only ink; colour appears only in fills.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Units units() const = 0;
    virtual void line(Point from, Point to, const Pen& pen) = 0;
    virtual void fill(const Rect& rect, Rgb colour) = 0;
    virtual void text(Point at, std::string_view text, const TextStyle& style) = 0;
    // Width and cell height of a text in logical units.
    virtual Size textExtent(std::string_view text, const Font& font, int charExtra) = 0;
    // Stretches the whole bitmap into the rectangle.
    virtual void bitmap(const CDib& dib, const Rect& rect) = 0;
};

} // namespace tessarin::reports
