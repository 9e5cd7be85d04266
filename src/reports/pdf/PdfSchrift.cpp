/*
 * Finds a font file through fontconfig, opens it with harfbuzz, and measures and shapes text in
 * 26.6 dot units, recording which glyphs were used and for which characters. setzen shapes through
 * a sub-font for each pixel size, whose advance function repeats the fixed-point rounding below,
 * and caches each result by size and text. The recorded glyphs feed breiteTausendstel, benutzt and
 * teilmenge, so the subset is complete only once all texts are set.
 */
#include "reports/pdf/PdfSchrift.h"

#include "reports/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <harfbuzz/hb-ot.h>
#include <harfbuzz/hb-subset.h>
#include <harfbuzz/hb.h>

namespace tessarin::reports::pdf {

namespace {

// The rasteriser's fixed-point arithmetic (16.16 scale factors, rounded products), so that
// advances and line heights come out on the very fractions the printer path measures.
int64_t festDivision(int64_t a, int64_t b) {
    // a / b as 16.16, rounded half away from zero. 768 / 2048 gives ((768 << 16) + 1024) / 2048 =
    // 24576, which is 0.375.
    const bool negativ = (a < 0) != (b < 0);
    const int64_t q = ((std::llabs(a) << 16) + std::llabs(b) / 2) / std::llabs(b);
    return negativ ? -q : q;
}

int64_t festProdukt(int64_t a, int64_t b) {
    const bool negativ = (a < 0) != (b < 0);
    // a × b, with the 16 fractional bits of one factor dropped and the result rounded half away
    // from zero.
    const int64_t c = (std::llabs(a) * std::llabs(b) + 0x8000) >> 16;
    return negativ ? -c : c;
}

struct Groesse {
    hb_font_t* einheiten;
    int64_t massstab; // 16.16, 26.6 dots per font unit
};

// The advance as a printer's font engine gives it for unhinted text: the linear advance in 16.16
// dots, cut down to 26.6.
hb_position_t vorschub(hb_font_t*, void* daten, hb_codepoint_t glyphe, void*) {
    const auto* g = static_cast<const Groesse*>(daten);
    // At 12 pixels and 2048 units per em, massstab is 24576. An advance of 1139 units gives (1139
    // × 24576 + 32) / 64 = 437376, which is 6.674 dots in 16.16; >> 10 leaves 427 in 26.6.
    const int64_t einheiten = hb_font_get_glyph_h_advance(g->einheiten, glyphe);
    const int64_t linear = (einheiten * g->massstab + 32) / 64;
    return static_cast<hb_position_t>(linear >> 10);
}

hb_font_funcs_t* vorschubFunktionen() {
    // The table is created once and made immutable, and every sub-font shares it; the scale for
    // each size comes in through that font's own data.
    static hb_font_funcs_t* const funktionen = [] {
        hb_font_funcs_t* f = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(f, vorschub, nullptr, nullptr);
        hb_font_funcs_make_immutable(f);
        return f;
    }();
    return funktionen;
}

int tausendstel(int einheiten, int jeEm) {
    return static_cast<int>(std::lround(einheiten * 1000.0 / jeEm));
}

hb_position_t metrik(hb_font_t* font, hb_ot_metrics_tag_t tag) {
    hb_position_t wert = 0;
    hb_ot_metrics_get_position(font, tag, &wert);
    return wert;
}

int16_t i16(hb_blob_t* tabelle, unsigned at) {
    unsigned laenge = 0;
    const char* daten = hb_blob_get_data(tabelle, &laenge);
    // Reads a big-endian signed 16-bit value; a missing table, or one too short for the offset,
    // reads as 0.
    if (at + 2 > laenge)
        return 0;
    return static_cast<int16_t>((static_cast<unsigned char>(daten[at]) << 8) |
                                static_cast<unsigned char>(daten[at + 1]));
}

} // namespace

std::unique_ptr<PdfSchrift> PdfSchrift::finden(const std::string& familie, int gewicht, bool kursiv) {
    // The weight is clamped to 100–900 and turned into fontconfig's scale. Both substitution steps
    // run before FcFontMatch, which then picks the closest installed font.
    FcPattern* muster = FcPatternCreate();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie.c_str()));
    FcPatternAddInteger(muster, FC_WEIGHT, FcWeightFromOpenType(std::clamp(gewicht, 100, 900)));
    FcPatternAddInteger(muster, FC_SLANT, kursiv ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, muster, FcMatchPattern);
    FcDefaultSubstitute(muster);
    FcResult ergebnis = FcResultNoMatch;
    FcPattern* passend = FcFontMatch(nullptr, muster, &ergebnis);
    FcPatternDestroy(muster);
    if (!passend)
        return nullptr;
    FcChar8* datei = nullptr;
    int index = 0;
    std::unique_ptr<PdfSchrift> schrift;
    if (FcPatternGetString(passend, FC_FILE, 0, &datei) == FcResultMatch) {
        FcPatternGetInteger(passend, FC_INDEX, 0, &index);
        schrift = oeffnen(reinterpret_cast<const char*>(datei), static_cast<unsigned>(index));
    }
    FcPatternDestroy(passend);
    return schrift;
}

std::unique_ptr<PdfSchrift> PdfSchrift::oeffnen(const std::string& datei, unsigned index) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(datei.c_str());
    if (!blob)
        return nullptr;
    hb_face_t* face = hb_face_create(blob, index);
    // Only outlines in a "glyf" table can go into the PDF as a TrueType font program.
    hb_blob_t* glyf = hb_face_reference_table(face, HB_TAG('g', 'l', 'y', 'f'));
    // A face without glyf outlines, or with zero units per em, is refused; this also keeps every
    // later division by m_einheiten away from zero.
    const bool truetype = hb_blob_get_length(glyf) > 0 && hb_face_get_upem(face) > 0;
    hb_blob_destroy(glyf);
    if (!truetype) {
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return nullptr;
    }
    // From here the new object owns the blob and the face; its destructor frees them.
    return std::unique_ptr<PdfSchrift>(new PdfSchrift(blob, face));
}

PdfSchrift::PdfSchrift(hb_blob_t* blob, hb_face_t* face)
    : m_blob(blob), m_face(face), m_einheitenFont(hb_font_create(face)),
      m_einheiten(static_cast<int>(hb_face_get_upem(face))) {}

PdfSchrift::~PdfSchrift() {
    for (auto& [pixel, font] : m_fonts)
        hb_font_destroy(font);
    hb_font_destroy(m_einheitenFont);
    hb_face_destroy(m_face);
    hb_blob_destroy(m_blob);
}

Laenge26 PdfSchrift::skaliert(int32_t einheiten, int pixel) const {
    // At 12 pixels and 2048 units, the scale is 24576, so an ascender of 1900 units gives (1900 ×
    // 24576 + 0x8000) >> 16 = 713, which is 11.14 dots.
    return static_cast<Laenge26>(festProdukt(einheiten, festDivision(int64_t{pixel} * 64, m_einheiten)));
}

hb_font_t* PdfSchrift::font(int pixel) {
    auto [stelle, neu] = m_fonts.try_emplace(pixel, nullptr);
    if (neu) {
        // The sub-font inherits the design-size font's functions, and only the horizontal advance
        // is replaced; the Groesse given to it is freed by the destroy callback.
        hb_font_t* font = hb_font_create_sub_font(m_einheitenFont);
        auto* groesse = new Groesse{m_einheitenFont, festDivision(int64_t{pixel} * 64, m_einheiten)};
        hb_font_set_funcs(font, vorschubFunktionen(), groesse,
                          [](void* daten) { delete static_cast<Groesse*>(daten); });
        hb_font_set_scale(font, pixel * 64, pixel * 64);
        stelle->second = font;
    }
    return stelle->second;
}

Laenge26 PdfSchrift::oberlaenge(int pixel) const {
    return skaliert(metrik(m_einheitenFont, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER), pixel);
}

Laenge26 PdfSchrift::unterlaenge(int pixel) const {
    // The font gives the descender as a negative value below the baseline; negating it gives a
    // positive depth.
    return -skaliert(metrik(m_einheitenFont, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER), pixel);
}

std::pair<Laenge26, Laenge26> PdfSchrift::unterstreichung(int pixel) const {
    return {skaliert(metrik(m_einheitenFont, HB_OT_METRICS_TAG_UNDERLINE_OFFSET), pixel),
            skaliert(metrik(m_einheitenFont, HB_OT_METRICS_TAG_UNDERLINE_SIZE), pixel)};
}

std::pair<Laenge26, Laenge26> PdfSchrift::durchstreichung(int pixel) const {
    return {skaliert(metrik(m_einheitenFont, HB_OT_METRICS_TAG_STRIKEOUT_OFFSET), pixel),
            skaliert(metrik(m_einheitenFont, HB_OT_METRICS_TAG_STRIKEOUT_SIZE), pixel)};
}

const GesetzterText& PdfSchrift::setzen(std::string_view text, int pixel) {
    // The key is the raw bytes of the pixel size followed by the text, so one text at two sizes is
    // cached twice. The member buffer is reused for every lookup.
    m_schluessel.assign(reinterpret_cast<const char*>(&pixel), sizeof pixel);
    m_schluessel.append(text);
    if (auto gefunden = m_gesetzt.find(m_schluessel); gefunden != m_gesetzt.end())
        return gefunden->second;
    // Reports repeat their labels on every page but hardly a value; the cache keeps the former
    // without growing with the length of a report.
    if (m_gesetzt.size() > 20000)
        m_gesetzt.clear();

    hb_buffer_t* puffer = hb_buffer_create();
    hb_buffer_add_utf8(puffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(puffer);
    hb_shape(font(pixel), puffer, nullptr, 0);
    unsigned anzahl = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(puffer, &anzahl);
    const hb_glyph_position_t* lage = hb_buffer_get_glyph_positions(puffer, &anzahl);

    GesetzterText gesetzt;
    Laenge26 x = 0;
    for (unsigned i = 0; i < anzahl; ++i) {
        // Offsets move a glyph away from the pen, but only the advance moves the pen, so breite is
        // the sum of the advances.
        gesetzt.glyphen.push_back({info[i].codepoint, x + lage[i].x_offset, lage[i].y_offset});
        x += lage[i].x_advance;
        // A glyph shows the characters of its cluster, up to where the next cluster starts.
        size_t ende = text.size();
        // If the font sets "fit" with an fi ligature at cluster 0 and the t at cluster 2, the
        // ligature maps to "fi". The last cluster runs to the end of the text.
        for (unsigned k = 0; k < anzahl; ++k)
            if (info[k].cluster > info[i].cluster)
                ende = std::min<size_t>(ende, info[k].cluster);
        // try_emplace keeps the characters first seen for a glyph id.
        m_benutzt.try_emplace(info[i].codepoint, utf32(text.substr(info[i].cluster, ende - info[i].cluster)));
    }
    gesetzt.breite = x;
    hb_buffer_destroy(puffer);
    return m_gesetzt.emplace(m_schluessel, std::move(gesetzt)).first->second;
}

int PdfSchrift::breiteTausendstel(uint32_t glyphe) const {
    return tausendstel(hb_font_get_glyph_h_advance(m_einheitenFont, glyphe), m_einheiten);
}

std::string PdfSchrift::postscriptName() const {
    char name[128] = {};
    unsigned laenge = sizeof name;
    hb_ot_name_get_utf8(m_face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &laenge, name);
    std::string ergebnis;
    // A PDF name takes no blanks or delimiters.
    for (const char c : std::string(name))
        if (c > ' ' && c < 127 && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos)
            ergebnis += c;
    return ergebnis.empty() ? "Schrift" : ergebnis;
}

PdfSchrift::Kennwerte PdfSchrift::kennwerte() const {
    Kennwerte k;
    hb_blob_t* head = hb_face_reference_table(m_face, HB_TAG('h', 'e', 'a', 'd'));
    // head stores xMin, yMin, xMax and yMax as signed 16-bit font units at offsets 36 to 42.
    k.xMin = tausendstel(i16(head, 36), m_einheiten);
    k.yMin = tausendstel(i16(head, 38), m_einheiten);
    k.xMax = tausendstel(i16(head, 40), m_einheiten);
    k.yMax = tausendstel(i16(head, 42), m_einheiten);
    hb_blob_destroy(head);
    hb_blob_t* post = hb_face_reference_table(m_face, HB_TAG('p', 'o', 's', 't'));
    // post holds the italic angle as 16.16 at offset 4, so bytes FFF3 8000 give -13 + 0.5 = -12.5
    // degrees.
    k.kursivwinkel = i16(post, 4) + static_cast<uint16_t>(i16(post, 6)) / 65536.0;
    // The 32-bit fixed-pitch field at offset 12 is read as its two halves.
    k.festeBreite = i16(post, 12) != 0 || i16(post, 14) != 0;
    hb_blob_destroy(post);
    k.oberlaenge = tausendstel(metrik(m_einheitenFont, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER), m_einheiten);
    k.unterlaenge = tausendstel(metrik(m_einheitenFont, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER), m_einheiten);
    k.versalhoehe = tausendstel(metrik(m_einheitenFont, HB_OT_METRICS_TAG_CAP_HEIGHT), m_einheiten);
    return k;
}

std::string PdfSchrift::teilmenge() const {
    hb_subset_input_t* eingabe = hb_subset_input_create_or_fail();
    if (!eingabe)
        return {};
    hb_set_t* glyphen = hb_subset_input_glyph_set(eingabe);
    // Glyph 0, the font's .notdef, is always kept.
    hb_set_add(glyphen, 0);
    for (const auto& [glyphe, text] : m_benutzt)
        hb_set_add(glyphen, glyphe);
    // The content refers to the glyphs by their ids in the whole font; hinting, layout tables
    // and the character map serve no purpose in a PDF and stay out.
    hb_subset_input_set_flags(eingabe, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* weglassen = hb_subset_input_set(eingabe, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "kern", "cmap", "name", "post", "gasp", "DSIG", "hdmx",
                            "LTSH", "VDMX", "vhea", "vmtx", "meta", "STAT", "morx", "feat"})
        hb_set_add(weglassen, hb_tag_from_string(tag, 4));
    hb_face_t* teil = hb_subset_or_fail(m_face, eingabe);
    hb_subset_input_destroy(eingabe);
    if (!teil)
        return {};
    hb_blob_t* blob = hb_face_reference_blob(teil);
    unsigned laenge = 0;
    const char* daten = hb_blob_get_data(blob, &laenge);
    // The bytes are copied out before the subset face and its blob are released.
    std::string ergebnis(daten ? daten : "", daten ? laenge : 0);
    hb_blob_destroy(blob);
    hb_face_destroy(teil);
    return ergebnis;
}

} // namespace tessarin::reports::pdf
