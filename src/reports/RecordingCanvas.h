#pragma once

#include "reports/Canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarin::reports {

// A canvas that keeps everything drawn on it, so a test can say "this text at this point in this
// font" instead of comparing pixels. Texts measure a fixed advance of half the character height
// per character (plus the character spacing), so layouts that measure text are predictable.
class RecordingCanvas : public Canvas {
public:
    struct Text {
        Point at;
        std::string text;
        TextStyle style;
    };
    struct Line {
        Point from;
        Point to;
        Pen pen;
    };
    struct Fill {
        Rect rect;
        Rgb colour;
    };
    struct Bitmap {
        Rect rect;
        int width = 0;
        int height = 0;
    };

    explicit RecordingCanvas(Units units) : m_units(units) {}

    Units units() const override { return m_units; }
    void line(Point from, Point to, const Pen& pen) override { lines.push_back({from, to, pen}); }
    void fill(const Rect& rect, Rgb colour) override { fills.push_back({rect, colour}); }
    void text(Point at, std::string_view text, const TextStyle& style) override;
    Size textExtent(std::string_view text, const Font& font, int charExtra) override;
    void bitmap(const CDib& dib, const Rect& rect) override;

    // Every drawn text equal to `text`, in drawing order.
    std::vector<const Text*> find(std::string_view text) const;
    // The one drawn text equal to `text`; none, or more than one, gives nullptr.
    const Text* only(std::string_view text) const;
    bool drew(std::string_view text) const { return !find(text).empty(); }

    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Fill> fills;
    std::vector<Bitmap> bitmaps;

private:
    Units m_units;
};

} // namespace tessarin::reports
