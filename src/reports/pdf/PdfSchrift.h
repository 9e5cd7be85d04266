#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace tessarin::reports::pdf {

// Lengths on the device are in 1/64 dot ("26.6"), the unit the font rasteriser of the printer path
// measures in; a text laid out here is placed on the same fractions of a dot as a printed one.
using Laenge26 = int32_t;

struct Glyphe {
    uint32_t id = 0;
    // Where the glyph is drawn, from the start of the text's baseline.
    Laenge26 x = 0;
    Laenge26 y = 0;
};

struct GesetzterText {
    std::vector<Glyphe> glyphen;
    Laenge26 breite = 0;
};

// One font file: the metrics and the shaping (kerning included) of its texts at a pixel size, and
// the glyphs used so far, which go into the PDF as a subset with their characters.
class PdfSchrift {
public:
    // The file that fontconfig gives for the family, weight (100–900) and slant; null when there
    // is none or it cannot be read as a TrueType font.
    static std::unique_ptr<PdfSchrift> finden(const std::string& familie, int gewicht, bool kursiv);
    static std::unique_ptr<PdfSchrift> oeffnen(const std::string& datei, unsigned index);
    ~PdfSchrift();
    PdfSchrift(const PdfSchrift&) = delete;
    PdfSchrift& operator=(const PdfSchrift&) = delete;

    Laenge26 oberlaenge(int pixel) const;
    Laenge26 unterlaenge(int pixel) const;
    // Underline and strike-out line: distance above the baseline and thickness.
    std::pair<Laenge26, Laenge26> unterstreichung(int pixel) const;
    std::pair<Laenge26, Laenge26> durchstreichung(int pixel) const;

    // The text shaped at the pixel size; its glyphs count as used.
    const GesetzterText& setzen(std::string_view text, int pixel);

    // What the PDF's font objects need.
    int einheitenJeEm() const { return m_einheiten; }
    // Advance of a glyph in thousandths of the em, as the font's width table says.
    int breiteTausendstel(uint32_t glyphe) const;
    // The glyphs used so far with the characters they show.
    const std::map<uint32_t, std::u32string>& benutzt() const { return m_benutzt; }
    std::string postscriptName() const;
    struct Kennwerte {
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0; // thousandths of the em
        int oberlaenge = 0, unterlaenge = 0, versalhoehe = 0;
        double kursivwinkel = 0;
        bool festeBreite = false;
    };
    Kennwerte kennwerte() const;
    // The font program of the used glyphs only (their ids kept); empty when subsetting fails.
    std::string teilmenge() const;

private:
    PdfSchrift(hb_blob_t* blob, hb_face_t* face);
    hb_font_t* font(int pixel);
    Laenge26 skaliert(int32_t einheiten, int pixel) const;

    hb_blob_t* m_blob;
    hb_face_t* m_face;
    hb_font_t* m_einheitenFont; // at the em's own units: the design values
    int m_einheiten;
    std::unordered_map<int, hb_font_t*> m_fonts;
    std::unordered_map<std::string, GesetzterText> m_gesetzt; // by pixel size and text
    std::string m_schluessel;
    std::map<uint32_t, std::u32string> m_benutzt;
};

} // namespace tessarin::reports::pdf
