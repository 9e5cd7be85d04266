#pragma once

#include "reports/Canvas.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarin::reports::pdf {

class PdfRessourcen;

// Texts are laid out at this resolution, as on the printer path: font sizes come out in whole
// dots, advances in 1/64 dot, so a page measures its texts the same whether printed or saved.
inline constexpr double kPunkteJeZoll = 1200;

// The canvas of one PDF page: its drawing as the page's content, in the job's logical units
// (`ursprung` maps logical (0, 0), the top left corner of the printable area, onto the page in
// points). Lines, fills, texts as glyphs of embedded fonts (so the text stays searchable), bitmaps.
class PdfCanvas : public Canvas {
public:
    PdfCanvas(PdfRessourcen& ressourcen, Units units, double ursprungX, double ursprungY);

    Units units() const override { return m_units; }
    void line(Point from, Point to, const Pen& pen) override;
    void fill(const Rect& rect, Rgb colour) override;
    void text(Point at, std::string_view text, const TextStyle& style) override;
    Size textExtent(std::string_view text, const Font& font, int charExtra) override;
    void bitmap(const CDib& dib, const Rect& rect) override;

    const std::string& inhalt() const { return m_inhalt; }

private:
    struct Messung;
    Messung messen(std::string_view text, const Font& font, int charExtra);
    int pixel(const Font& font) const;
    // The numbers, each followed by a blank, then the operator.
    void anweisung(std::initializer_list<double> werte, std::string_view op);
    void fuellfarbe(Rgb farbe);
    void rechteck(double links, double unten, double breite, double hoehe);

    PdfRessourcen& m_ressourcen;
    Units m_units;
    double m_punkteJeEinheit; // dots of the layout resolution per logical unit
    std::string m_inhalt;
    // The glyphs of the text measured last and where each starts, in dots from its start.
    std::vector<std::pair<uint32_t, double>> m_glyphen;
    // The graphics state the content has set so far, so that it is written only when it changes.
    struct Zustand {
        Rgb fuellung{};
        int linienbreite = -1;
        bool punktiert = false;
    } m_zustand;
};

} // namespace tessarin::reports::pdf
