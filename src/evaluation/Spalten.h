#pragma once

#include <array>
#include <string>

namespace tessarin {

// The eight column slots of an evaluation. Slot 2 is a spare that no row ever fills; it only
// carries the target of Soll_Abi2.
enum Spalte : int {
    kSpalteTS1 = 0,
    kSpalteBS = 1,
    kSpalteReserve = 2,
    kSpalteDS = 3,
    kSpalteDecke = 4,       // BS + DS
    kSpalteDeckePlusTS = 5, // TS1 + TS2 + BS + DS
    kSpalteTS2 = 6,
    kSpalteFS = 7,
};

inline constexpr int kSpalten = 8;

// The summary of one column. Numbers are held as the texts the report prints and are read back
// where they are used again.
struct Spaltenwerte {
    std::string Solldicke;
    std::string Faktor_Einzel;
    std::string Grenzdicke_Einzel;
    std::string Summe;
    std::string Istdicke;
    std::string Abrechnungsdicke; // written by the compensation
    std::string Grenzdicke_Abrechnung;
    std::string Faktor_Abrechnung;
    int Anzahl = 0;
};

using Spaltentabelle = std::array<Spaltenwerte, kSpalten>;

} // namespace tessarin
