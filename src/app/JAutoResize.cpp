/*
 * The flags of each control turn the change in the form's size into shifts of its edges. sammeln
 * fixes the reference size and rectangles once, and anordnen applies the difference to them for
 * every new size.
 */
#include "app/JAutoResize.h"

namespace tessarin {

Rechteck verschoben(Rechteck r, unsigned flags, int dx, int dy) {
    using namespace resize;
    if (flags & kMoveX) {
        r.links += dx;
        r.rechts += dx;
    }
    if (flags & kMoveY) {
        r.oben += dy;
        r.unten += dy;
    }
    if (flags & kRight)
        r.rechts += dx;
    if (flags & kBottom)
        r.unten += dy;
    if (flags & kTop)
        r.oben += dy;
    if (flags & kTopHalf)
        r.oben += dy / 2;
    if (flags & kTopThird)
        r.oben += dy / 3;
    if (flags & kBottomHalf)
        r.unten += dy / 2;
    if (flags & kLeft)
        r.links += dx;
    if (flags & kRightAgain)
        r.rechts += dx;
    return r;
}

void JAutoResize::sammeln(int breite, int hoehe, const std::vector<Platz>& controls) {
    if (gesammelt() || breite <= 0)
        return;
    m_breite = breite;
    m_hoehe = hoehe;
    for (const Platz& control : controls)
        if (const unsigned flags = flagsFuer(control.id))
            m_eintraege.push_back({control.id, flags, control.rechteck});
}

std::vector<JAutoResize::Platz> JAutoResize::anordnen(int breite, int hoehe) const {
    std::vector<Platz> plaetze;
    plaetze.reserve(m_eintraege.size());
    for (const Eintrag& e : m_eintraege)
        plaetze.push_back({e.id, verschoben(e.rechteck, e.flags, breite - m_breite, hoehe - m_hoehe)});
    return plaetze;
}

} // namespace tessarin
