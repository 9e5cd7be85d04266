#pragma once

#include "evaluation/Spalten.h"

#include <array>
#include <cstdint>

namespace tessarin {

// One flag per column slot, packed into a byte. A row carries five of them; packed, they leave
// everything the passes over the rows read within one cache line of the row.
class Spaltenmerker {
public:
    class Bezug {
    public:
        Bezug(uint8_t& bits, uint8_t maske) : m_bits(bits), m_maske(maske) {}
        operator bool() const { return (m_bits & m_maske) != 0; }
        Bezug& operator=(bool gesetzt) {
            m_bits = static_cast<uint8_t>(gesetzt ? m_bits | m_maske : m_bits & ~m_maske);
            return *this;
        }
        Bezug& operator=(const Bezug& anderer) { return *this = static_cast<bool>(anderer); }

    private:
        uint8_t& m_bits;
        uint8_t m_maske;
    };

    bool operator[](int spalte) const { return (m_bits >> spalte) & 1u; }
    Bezug operator[](int spalte) { return {m_bits, static_cast<uint8_t>(1u << spalte)}; }
    bool operator==(const Spaltenmerker&) const = default;

    std::array<bool, kSpalten> folge() const {
        std::array<bool, kSpalten> flags{};
        for (int s = 0; s < kSpalten; ++s)
            flags[s] = (*this)[s];
        return flags;
    }

private:
    uint8_t m_bits = 0;
};

} // namespace tessarin
