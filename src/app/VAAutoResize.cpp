#include "app/VAAutoResize.h"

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

unsigned VAAutoResize::flagsFuer(int id) const {
    switch (id) {
    case 1000: // sheet list and its group box
    case 1229:
        return 0x04C;
    case 1001: // project list and its group box
    case 1231:
        return 0x104;
    case 1005: // project buttons
    case 1006:
    case 1012:
        return 0x001;
    case 1007: // work item and sheet buttons
    case 1008:
    case 1009:
    case 1010:
    case 1013:
    case 1014:
    case 1019:
        return 0x141;
    case 1011: // "Auswertung" and the work item list
    case 1016:
        return 0x140;
    case 1017: // work item summary and its group box
    case 1230:
        return 0x144;
    case 1018: // project summary
        return 0x101;
    }
    return 0;
}

} // namespace tessarin
