/*
 * Records every drawing call in public lists in call order, measures text without a font engine,
 * and looks drawn texts up by exact equality.
 */
#include "reports/RecordingCanvas.h"

#include "reports/CDib.h"

#include <cstdlib>

namespace tessarin::reports {

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "Maß" counts 3 although it
// has 4 bytes.
int zeichenAnzahl(std::string_view text) {
    int anzahl = 0;
    for (char c : text)
        anzahl += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return anzahl;
}

} // namespace

void RecordingCanvas::text(Point at, std::string_view text, const TextStyle& style) {
    texts.push_back({at, std::string(text), style});
}

// A font height of -20 gives 20; "Maß" with charExtra 2 then measures 3 * (10 + 2) = 36 wide and
// 20 high.
Size RecordingCanvas::textExtent(std::string_view text, const Font& font, int charExtra) {
    const int hoehe = std::abs(font.height);
    return {zeichenAnzahl(text) * (hoehe / 2 + charExtra), hoehe};
}

void RecordingCanvas::bitmap(const CDib& dib, const Rect& rect) {
    bitmaps.push_back({rect, dib.breite(), dib.hoehe()});
}

std::vector<const RecordingCanvas::Text*> RecordingCanvas::find(std::string_view text) const {
    std::vector<const Text*> gefunden;
    for (const Text& t : texts)
        if (t.text == text)
            gefunden.push_back(&t);
    return gefunden;
}

const RecordingCanvas::Text* RecordingCanvas::only(std::string_view text) const {
    std::vector<const Text*> gefunden = find(text);
    return gefunden.size() == 1 ? gefunden.front() : nullptr;
}

} // namespace tessarin::reports
