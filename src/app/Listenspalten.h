/*
 * Fixed column layouts for the window's project list and sheet list, from left to right, each with
 * heading, alignment and pixel width.
 */
#pragma once

#include <array>
#include <string_view>

namespace tessarin {

enum class Ausrichtung { Links, Mitte, Rechts };

// A column of a list as the window sets it up: heading, alignment and width in pixels.
struct Listenspalte {
    // A string_view into a literal, which lets the arrays below be constexpr.
    std::string_view ueberschrift;
    Ausrichtung ausrichtung;
    int breite;
};

// Five columns of 830 pixels in all; the remarks column takes 400 of them.
inline constexpr std::array<Listenspalte, 5> kProjektSpalten{{
    {" Nr", Ausrichtung::Rechts, 30},
    {"Baumaßnahme", Ausrichtung::Links, 200},
    {"Erstellungsdatum", Ausrichtung::Mitte, 100},
    {"letzte Änderung", Ausrichtung::Mitte, 100},
    {"Bemerkungen", Ausrichtung::Links, 400},
}};

// Nine columns of 1332 pixels in all; the two station columns share width and alignment.
inline constexpr std::array<Listenspalte, 9> kBlattSpalten{{
    {" Nr", Ausrichtung::Rechts, 46},
    {"Station von", Ausrichtung::Mitte, 110},
    {"Station bis", Ausrichtung::Mitte, 110},
    {"Eingaben", Ausrichtung::Links, 200},
    {"Ort", Ausrichtung::Links, 120},
    {"Datum", Ausrichtung::Mitte, 103},
    {"Angelegt am", Ausrichtung::Mitte, 103},
    {"Letzte Änderung", Ausrichtung::Mitte, 140},
    {"Bemerkungen", Ausrichtung::Links, 400},
}};

} // namespace tessarin
