#pragma once

#include <vector>

namespace tessarin {

// A control's rectangle in its form's client coordinates (right and bottom exclusive).
struct Rechteck {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;

    bool operator==(const Rechteck&) const = default;
};

// How a control follows when its form grows by dx and dy (integer divisions).
namespace resize {
inline constexpr unsigned kMoveX = 0x001;      // left and right += dx
inline constexpr unsigned kMoveY = 0x002;      // top and bottom += dy
inline constexpr unsigned kRight = 0x004;      // right += dx
inline constexpr unsigned kBottom = 0x008;     // bottom += dy
inline constexpr unsigned kTop = 0x020;        // top += dy
inline constexpr unsigned kTopHalf = 0x040;    // top += dy / 2
inline constexpr unsigned kTopThird = 0x080;   // top += dy / 3
inline constexpr unsigned kBottomHalf = 0x100; // bottom += dy / 2
inline constexpr unsigned kLeft = 0x200;       // left += dx
inline constexpr unsigned kRightAgain = 0x400; // right += dx, on top of kRight
} // namespace resize

Rechteck verschoben(Rechteck rechteck, unsigned flags, int dx, int dy);

// Moves and stretches the controls of a form when it is resized. The rectangles and the form's
// size are taken once, at the first size with a width; every later size places each control at
// its taken rectangle changed by its flags.
class JAutoResize {
public:
    struct Eintrag {
        int id;
        unsigned flags;
        Rechteck rechteck;
    };
    struct Platz {
        int id;
        Rechteck rechteck;
    };

    virtual ~JAutoResize() = default;

    bool gesammelt() const { return !m_eintraege.empty(); }
    // The form's controls at their places in a form of this size; those without flags are
    // left out. Does nothing once the controls are known, or while the width is 0.
    void sammeln(int breite, int hoehe, const std::vector<Platz>& controls);
    // Where every collected control goes in a form of this size.
    std::vector<Platz> anordnen(int breite, int hoehe) const;

protected:
    virtual unsigned flagsFuer(int id) const = 0;

private:
    int m_breite = 0;
    int m_hoehe = 0;
    std::vector<Eintrag> m_eintraege;
};

} // namespace tessarin
