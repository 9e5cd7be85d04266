#pragma once

#include "reports/Canvas.h"
#include "reports/pdf/PdfSchrift.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace tessarin {
class CDib;
}

namespace tessarin::reports::pdf {

class PdfDatei;

// A bitmap's pixels, row by row from the top, three bytes (red, green, blue) a pixel.
struct Rasterbild {
    int breite = 0;
    int hoehe = 0;
    std::vector<uint8_t> rgb;
};
// Decodes a bitmap; nothing when it cannot, and then nothing is drawn.
using Bildwandler = std::function<std::optional<Rasterbild>(const CDib&)>;

// The fonts and images the pages of one file share: an image goes into the file the first time it
// is drawn, a font at the end, as the subset of the glyphs all pages used.
class PdfRessourcen {
public:
    PdfRessourcen(PdfDatei& datei, Bildwandler bildwandler);
    ~PdfRessourcen();

    struct Schriftwahl {
        PdfSchrift* schrift = nullptr; // null: no font of the family is installed
        int nummer = 0;                // the page resource /F<nummer>
    };
    Schriftwahl schrift(const Font& font);
    // The page resource /Im<n> of the bitmap; nothing when it cannot be decoded.
    std::optional<int> bild(const CDib& dib);

    // The font objects and the dictionary the pages name as their resources.
    void schreiben(int ressourcenObjekt);
    // The families no font was found for.
    const std::vector<std::string>& fehlendeSchriften() const { return m_fehlend; }

private:
    void schriftSchreiben(int index);

    PdfDatei& m_datei;
    Bildwandler m_bildwandler;
    struct Eintrag {
        std::unique_ptr<PdfSchrift> schrift;
        int objekt = 0;
    };
    std::vector<Eintrag> m_schriften;
    std::map<std::tuple<std::string, int, bool>, int> m_schriftIndex;
    std::optional<std::pair<Font, Schriftwahl>> m_letzte;
    std::unordered_map<size_t, std::optional<int>> m_bilder;
    std::vector<int> m_bildObjekte;
    std::vector<std::string> m_fehlend;
};

} // namespace tessarin::reports::pdf
