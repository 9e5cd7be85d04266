#pragma once

#include "reports/Berichtsauftrag.h"
#include "reports/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tessarin {
class CDib;
}

namespace tessarin::reports {

// The pages of a print job recorded as they are first asked for, so a preview can show page 1 of
// thousands at once and paint any page again at any zoom without reading the store: each page
// is laid out once onto a recording and replayed onto whatever canvas shows it. Texts are
// measured through `messung`, a canvas with the font metrics of the device the pages are meant
// for, so the layout is the one paper gets. A page keeps its commands compactly (its texts in
// one buffer, every pen, text style, colour and bitmap once for the whole job), since a long
// report records thousands of them.
class Seitenaufzeichnung {
public:
    // `messung` must outlive the recording and draw in the job's unit.
    Seitenaufzeichnung(Berichtsauftrag auftrag, const Rect& bereich, Canvas& messung);
    ~Seitenaufzeichnung();
    Seitenaufzeichnung(const Seitenaufzeichnung&) = delete;
    Seitenaufzeichnung& operator=(const Seitenaufzeichnung&) = delete;

    const Berichtsauftrag& auftrag() const { return m_auftrag; }
    int seiten() const { return m_auftrag.seiten; }
    // The printable rectangle the pages are laid out in.
    const Rect& bereich() const { return m_bereich; }

    // Draws page `seite` (1-based) on `ziel`, laying it out first when it is asked for the first
    // time. False for a page outside the job and for one whose data could not be read: the store
    // has said why, once, since such a page is not asked for again.
    bool abspielen(int seite, Canvas& ziel);
    bool aufgezeichnet(int seite) const;
    // How many pages are recorded, and the memory they hold.
    int aufgezeichneteSeiten() const { return m_anzahl; }
    size_t bytes() const;

private:
    struct Seite;
    struct Vorrat;
    class Aufnahme;

    Berichtsauftrag m_auftrag;
    Rect m_bereich;
    Canvas& m_messung;
    std::unique_ptr<Vorrat> m_vorrat;
    // Per page: not yet asked for (null), recorded, or failed (a page without commands and
    // marked so).
    std::vector<std::unique_ptr<Seite>> m_seiten;
    int m_anzahl = 0;
};

} // namespace tessarin::reports
