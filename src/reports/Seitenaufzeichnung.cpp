#include "reports/Seitenaufzeichnung.h"

#include "reports/CDib.h"

#include <limits>
#include <utility>

namespace tessarin::reports {

namespace {

enum class Art : uint8_t { Linie, Flaeche, Text, Bild };

constexpr uint32_t kOhneClip = std::numeric_limits<uint32_t>::max();

// One drawing call. `index` names its pen, colour, text style or bitmap in the job's store;
// a line runs from `a` to `b`, a fill or bitmap covers the rectangle with the corners `a` (left,
// top) and `b` (right, bottom), a text starts at `a` with its characters at `anfang` in the
// page's text buffer.
struct Befehl {
    Art art;
    uint32_t index;
    Point a;
    Point b;
    uint32_t anfang = 0;
    uint32_t laenge = 0;
    uint32_t clip = kOhneClip;
};

// The index of `wert` in `liste`, appended when it is not there yet. The lists stay short (a
// report draws with a few dozen styles), and a page asks for the same one many times in a row.
template <class T> uint32_t einmal(std::vector<T>& liste, uint32_t& zuletzt, const T& wert) {
    if (zuletzt < liste.size() && liste[zuletzt] == wert)
        return zuletzt;
    for (uint32_t i = 0; i < liste.size(); ++i)
        if (liste[i] == wert)
            return zuletzt = i;
    liste.push_back(wert);
    return zuletzt = static_cast<uint32_t>(liste.size() - 1);
}

bool gleich(const CDib& a, const CDib& b) {
    return a.breite() == b.breite() && a.hoehe() == b.hoehe() && a.kopf() == b.kopf() && a.bits() == b.bits();
}

} // namespace

struct Seitenaufzeichnung::Seite {
    bool gelesen = false;
    std::vector<Befehl> befehle;
    std::string texte;
    std::vector<Rect> clips;

    size_t bytes() const {
        return sizeof(Seite) + befehle.capacity() * sizeof(Befehl) + texte.capacity() +
               clips.capacity() * sizeof(Rect);
    }
};

// What the pages of one job draw with, each kept once.
struct Seitenaufzeichnung::Vorrat {
    std::vector<Pen> stifte;
    std::vector<Rgb> farben;
    // Without their clip rectangle, which each text keeps for itself.
    std::vector<TextStyle> stile;
    std::vector<std::shared_ptr<const CDib>> bilder;
    uint32_t stift = 0, farbe = 0, stil = 0;

    // The jobs hand the same logo to every page; it is compared by content, since an address
    // alone could be that of another bitmap by the time the next page draws.
    uint32_t bild(const CDib& dib) {
        for (uint32_t i = 0; i < bilder.size(); ++i)
            if (gleich(*bilder[i], dib))
                return i;
        bilder.push_back(std::make_shared<const CDib>(dib));
        return static_cast<uint32_t>(bilder.size() - 1);
    }

    size_t bytes() const {
        size_t summe = sizeof(Vorrat) + stifte.capacity() * sizeof(Pen) + farben.capacity() * sizeof(Rgb) +
                       stile.capacity() * sizeof(TextStyle);
        for (const auto& b : bilder)
            summe += sizeof(CDib) + b->kopf().size() + b->bits().size();
        return summe;
    }
};

// The canvas a page is laid out on: it keeps every call and measures through the job's
// measuring canvas.
class Seitenaufzeichnung::Aufnahme : public Canvas {
public:
    Aufnahme(Seite& seite, Vorrat& vorrat, Canvas& messung)
        : m_seite(seite), m_vorrat(vorrat), m_messung(messung) {}

    Units units() const override { return m_messung.units(); }
    void line(Point from, Point to, const Pen& pen) override {
        m_seite.befehle.push_back({Art::Linie, einmal(m_vorrat.stifte, m_vorrat.stift, pen), from, to});
    }
    void fill(const Rect& rect, Rgb colour) override {
        m_seite.befehle.push_back({Art::Flaeche,
                                   einmal(m_vorrat.farben, m_vorrat.farbe, colour),
                                   {rect.left, rect.top},
                                   {rect.right, rect.bottom}});
    }
    void text(Point at, std::string_view text, const TextStyle& style) override {
        Befehl befehl{Art::Text, 0, at, {}};
        befehl.anfang = static_cast<uint32_t>(m_seite.texte.size());
        befehl.laenge = static_cast<uint32_t>(text.size());
        m_seite.texte.append(text);
        if (style.clip) {
            befehl.clip = static_cast<uint32_t>(m_seite.clips.size());
            m_seite.clips.push_back(*style.clip);
            TextStyle ohneClip = style;
            ohneClip.clip.reset();
            befehl.index = einmal(m_vorrat.stile, m_vorrat.stil, ohneClip);
        } else {
            befehl.index = einmal(m_vorrat.stile, m_vorrat.stil, style);
        }
        m_seite.befehle.push_back(befehl);
    }
    Size textExtent(std::string_view text, const Font& font, int charExtra) override {
        return m_messung.textExtent(text, font, charExtra);
    }
    void bitmap(const CDib& dib, const Rect& rect) override {
        m_seite.befehle.push_back(
            {Art::Bild, m_vorrat.bild(dib), {rect.left, rect.top}, {rect.right, rect.bottom}});
    }

private:
    Seite& m_seite;
    Vorrat& m_vorrat;
    Canvas& m_messung;
};

Seitenaufzeichnung::Seitenaufzeichnung(Berichtsauftrag auftrag, const Rect& bereich, Canvas& messung)
    : m_auftrag(std::move(auftrag)), m_bereich(bereich), m_messung(messung),
      m_vorrat(std::make_unique<Vorrat>()), m_seiten(static_cast<size_t>(std::max(0, m_auftrag.seiten))) {}

Seitenaufzeichnung::~Seitenaufzeichnung() = default;

bool Seitenaufzeichnung::aufgezeichnet(int seite) const {
    return seite >= 1 && seite <= seiten() && m_seiten[static_cast<size_t>(seite - 1)] != nullptr;
}

bool Seitenaufzeichnung::abspielen(int seite, Canvas& ziel) {
    if (seite < 1 || seite > seiten())
        return false;
    std::unique_ptr<Seite>& platz = m_seiten[static_cast<size_t>(seite - 1)];
    if (!platz) {
        auto neu = std::make_unique<Seite>();
        Aufnahme aufnahme(*neu, *m_vorrat, m_messung);
        neu->gelesen = m_auftrag.seite(aufnahme, m_bereich, seite);
        if (!neu->gelesen)
            *neu = Seite{};
        neu->befehle.shrink_to_fit();
        neu->texte.shrink_to_fit();
        neu->clips.shrink_to_fit();
        platz = std::move(neu);
        ++m_anzahl;
    }
    const Seite& s = *platz;
    if (!s.gelesen)
        return false;
    const std::string_view texte = s.texte;
    for (const Befehl& b : s.befehle) {
        switch (b.art) {
        case Art::Linie:
            ziel.line(b.a, b.b, m_vorrat->stifte[b.index]);
            break;
        case Art::Flaeche:
            ziel.fill({b.a.x, b.a.y, b.b.x, b.b.y}, m_vorrat->farben[b.index]);
            break;
        case Art::Text:
            if (b.clip == kOhneClip) {
                ziel.text(b.a, texte.substr(b.anfang, b.laenge), m_vorrat->stile[b.index]);
            } else {
                TextStyle stil = m_vorrat->stile[b.index];
                stil.clip = s.clips[b.clip];
                ziel.text(b.a, texte.substr(b.anfang, b.laenge), stil);
            }
            break;
        case Art::Bild:
            ziel.bitmap(*m_vorrat->bilder[b.index], {b.a.x, b.a.y, b.b.x, b.b.y});
            break;
        }
    }
    return true;
}

size_t Seitenaufzeichnung::bytes() const {
    size_t summe = m_vorrat->bytes() + m_seiten.capacity() * sizeof(std::unique_ptr<Seite>);
    for (const auto& seite : m_seiten)
        if (seite)
            summe += seite->bytes();
    return summe;
}

} // namespace tessarin::reports
