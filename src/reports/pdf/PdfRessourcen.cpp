/*
 * Collects the fonts and images that pages draw with and writes them into the file. A font is
 * keyed by family, weight and slant; it gets its resource number and object number at once, but
 * its objects are written only by schreiben, because the subset must hold every glyph any page
 * used. An image is decoded and written as an RGB stream on its first use and found by a hash of
 * its bytes afterwards. The names /F<i> and /Im<n> are positions in m_schriften and m_bildObjekte.
 */
#include "reports/pdf/PdfRessourcen.h"

#include "reports/CDib.h"
#include "reports/Schriftersatz.h"
#include "reports/pdf/PdfDatei.h"

#include <string_view>

namespace tessarin::reports::pdf {

namespace {

// The six capital letters before the name of a subset font, different for each font of a file.
std::string teilmengenKennung(int index) {
    // Index 0 gives TSRNAA and 27 gives TSRNBB; the pair repeats after 676 fonts.
    std::string kennung = "TSRN";
    kennung += static_cast<char>('A' + index / 26 % 26);
    kennung += static_cast<char>('A' + index % 26);
    return kennung;
}

// The widths of the used glyphs, runs of consecutive ids together.
std::string breiten(const PdfSchrift& schrift) {
    // Builds the W array of a CID font: each run starts with its first id and lists its widths in
    // brackets. Glyphs 3, 4, 5 and 9 give [3[w w w]9[w]], and no glyphs give []. benutzt is
    // ordered by id, so runs are found in one pass.
    std::string w = "[";
    uint32_t naechste = UINT32_MAX;
    for (const auto& [glyphe, text] : schrift.benutzt()) {
        if (glyphe != naechste)
            w += (naechste == UINT32_MAX ? "" : "]") + std::to_string(glyphe) + "[";
        else
            w += ' ';
        w += std::to_string(schrift.breiteTausendstel(glyphe));
        naechste = glyphe + 1;
    }
    return w + (naechste == UINT32_MAX ? "]" : "]]");
}

std::string glyphHex(uint32_t glyphe) {
    char hex[8];
    // Masked to four hex digits, the two bytes of the code space declared below.
    std::snprintf(hex, sizeof hex, "%04X", glyphe & 0xFFFF);
    return hex;
}

// What lets a reader copy and search the text: the characters behind each glyph id.
std::string zeichentabelle(const PdfSchrift& schrift) {
    std::string cmap = "/CIDInit/ProcSet findresource begin 12 dict begin begincmap"
                       "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def"
                       "/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n"
                       "1 begincodespacerange<0000><FFFF>endcodespacerange\n";
    std::vector<std::string> eintraege;
    for (const auto& [glyphe, text] : schrift.benutzt())
        if (!text.empty())
            eintraege.push_back("<" + glyphHex(glyphe) + "><" + utf16Hex(text) + ">\n");
    // Entries go out in blocks of at most 100, so 250 entries give blocks of 100, 100 and 50.
    for (size_t i = 0; i < eintraege.size(); i += 100) {
        const size_t bis = std::min(eintraege.size(), i + 100);
        cmap += std::to_string(bis - i) + " beginbfchar\n";
        for (size_t k = i; k < bis; ++k)
            cmap += eintraege[k];
        cmap += "endbfchar\n";
    }
    return cmap + "endcmap CMapName currentdict/CMap defineresource pop end end\n";
}

} // namespace

PdfRessourcen::PdfRessourcen(PdfDatei& datei, Bildwandler bildwandler)
    : m_datei(datei), m_bildwandler(std::move(bildwandler)) {}

PdfRessourcen::~PdfRessourcen() = default;

PdfRessourcen::Schriftwahl PdfRessourcen::schrift(const Font& font) {
    // A page draws run after run of texts in one font.
    if (m_letzte && m_letzte->first == font)
        return m_letzte->second;
    const std::string familie = schriftfamilie(font.face);
    const auto schluessel = std::make_tuple(familie, font.weight, font.italic);
    auto [stelle, neu] = m_schriftIndex.try_emplace(schluessel, static_cast<int>(m_schriften.size()));
    if (neu) {
        // A family with no installed font still gets an entry, so later requests with the same key
        // find it at once. The entry keeps object 0, and its family is recorded once for each
        // family, weight and slant.
        m_schriften.push_back({PdfSchrift::finden(familie, font.weight, font.italic), 0});
        if (m_schriften.back().schrift)
            m_schriften.back().objekt = m_datei.reservieren();
        else
            m_fehlend.push_back(familie);
    }
    const Eintrag& eintrag = m_schriften[static_cast<size_t>(stelle->second)];
    // nummer is the entry's index, which schreiben turns into /F<index>.
    m_letzte.emplace(font, Schriftwahl{eintrag.schrift.get(), stelle->second});
    return m_letzte->second;
}

std::optional<int> PdfRessourcen::bild(const CDib& dib) {
    std::string_view kopf(reinterpret_cast<const char*>(dib.kopf().data()), dib.kopf().size());
    std::string_view bits(reinterpret_cast<const char*>(dib.bits().data()), dib.bits().size());
    // Identical header and bits give the same key, so a bitmap drawn on many pages is written
    // once.
    const size_t schluessel = std::hash<std::string_view>{}(kopf)*31 + std::hash<std::string_view>{}(bits);
    auto [stelle, neu] = m_bilder.try_emplace(schluessel);
    if (neu) {
        // A failed decode also stays in the map as nothing, so the converter is not asked again
        // for the same bitmap.
        std::optional<Rasterbild> raster = m_bildwandler ? m_bildwandler(dib) : std::nullopt;
        // The pixel bytes must match the size: 4 by 2 pixels need exactly 24 bytes.
        if (raster && raster->breite > 0 && raster->hoehe > 0 &&
            raster->rgb.size() == static_cast<size_t>(raster->breite) * raster->hoehe * 3) {
            const int objekt = m_datei.reservieren();
            m_datei.strom(
                objekt,
                "/Type/XObject/Subtype/Image/Width " + std::to_string(raster->breite) + "/Height " +
                    std::to_string(raster->hoehe) + "/ColorSpace/DeviceRGB/BitsPerComponent 8",
                std::string_view(reinterpret_cast<const char*>(raster->rgb.data()), raster->rgb.size()));
            m_bildObjekte.push_back(objekt);
            // The resource number is the image's position in m_bildObjekte, listed by schreiben as
            // /Im<n>.
            stelle->second = static_cast<int>(m_bildObjekte.size()) - 1;
        }
    }
    return stelle->second;
}

void PdfRessourcen::schriftSchreiben(int index) {
    const Eintrag& eintrag = m_schriften[static_cast<size_t>(index)];
    const PdfSchrift& schrift = *eintrag.schrift;
    // For example, /TSRNAA+ goes before the font's PostScript name, which keeps two fonts of one
    // file apart.
    const std::string name = "/" + teilmengenKennung(index) + "+" + schrift.postscriptName();
    const int cidSchrift = m_datei.reservieren();
    const int beschreibung = m_datei.reservieren();
    const int programm = m_datei.reservieren();
    const int zeichen = m_datei.reservieren();

    // With Identity-H and CIDToGIDMap Identity, the two-byte codes in the content are the glyph
    // ids themselves, and the subset keeps those ids.
    m_datei.objekt(eintrag.objekt, "<</Type/Font/Subtype/Type0/BaseFont" + name +
                                       "/Encoding/Identity-H/DescendantFonts[" + std::to_string(cidSchrift) +
                                       " 0 R]/ToUnicode " + std::to_string(zeichen) + " 0 R>>");
    m_datei.objekt(cidSchrift, "<</Type/Font/Subtype/CIDFontType2/BaseFont" + name +
                                   "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                                   "/FontDescriptor " +
                                   std::to_string(beschreibung) + " 0 R/CIDToGIDMap/Identity/W" +
                                   breiten(schrift) + ">>");
    const PdfSchrift::Kennwerte k = schrift.kennwerte();
    // Symbolic (4): the glyphs are addressed by id, not by a standard encoding.
    const int merkmale = 4 | (k.festeBreite ? 1 : 0) | (k.kursivwinkel != 0 ? 64 : 0);
    m_datei.objekt(beschreibung,
                   "<</Type/FontDescriptor/FontName" + name + "/Flags " + std::to_string(merkmale) +
                       "/FontBBox[" + std::to_string(k.xMin) + " " + std::to_string(k.yMin) + " " +
                       std::to_string(k.xMax) + " " + std::to_string(k.yMax) + "]/ItalicAngle " +
                       zahl(k.kursivwinkel) + "/Ascent " + std::to_string(k.oberlaenge) + "/Descent " +
                       std::to_string(k.unterlaenge) + "/CapHeight " + std::to_string(k.versalhoehe) +
                       "/StemV 80/FontFile2 " + std::to_string(programm) + " 0 R>>");
    const std::string teil = schrift.teilmenge();
    // Length1 is the unpacked size of the font program, because strom deflates the data.
    m_datei.strom(programm, "/Length1 " + std::to_string(teil.size()), teil);
    m_datei.strom(zeichen, "", zeichentabelle(schrift));
}

void PdfRessourcen::schreiben(int ressourcenObjekt) {
    std::string woerterbuch = "<</ProcSet[/PDF/Text/ImageC]/Font<<";
    // Entries without a font are skipped, so their /F names are absent from the dictionary.
    for (size_t i = 0; i < m_schriften.size(); ++i)
        if (m_schriften[i].schrift) {
            schriftSchreiben(static_cast<int>(i));
            woerterbuch += "/F" + std::to_string(i) + " " + std::to_string(m_schriften[i].objekt) + " 0 R";
        }
    woerterbuch += ">>/XObject<<";
    for (size_t i = 0; i < m_bildObjekte.size(); ++i)
        woerterbuch += "/Im" + std::to_string(i) + " " + std::to_string(m_bildObjekte[i]) + " 0 R";
    m_datei.objekt(ressourcenObjekt, woerterbuch + ">>>>");
}

} // namespace tessarin::reports::pdf
