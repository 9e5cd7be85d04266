#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessarin {

// Column or line positions of a report page, with an x and a y inset. A grid builder refills
// the positions; the insets stay until a builder sets them, so a grid built after the
// 11-column grid keeps that grid's insets.
class CTabulatorArray {
public:
    void clear() { m_positions.clear(); }
    void add(int32_t position) { m_positions.push_back(position); }
    int size() const { return static_cast<int>(m_positions.size()); }

    // An index outside the array is a programming error and throws std::out_of_range.
    int32_t operator[](int i) const { return m_positions.at(static_cast<size_t>(i)); }

    int32_t xInset() const { return m_xInset; }
    int32_t yInset() const { return m_yInset; }
    void setInsets(int32_t x, int32_t y) {
        m_xInset = x;
        m_yInset = y;
    }

    int32_t inset(int i) const { return (*this)[i] + m_xInset; }
    int32_t outset(int i) const { return (*this)[i] - m_yInset; }
    // a - (100 - p) * (a - position[i + k]) / 100 with a = position[i].
    int32_t interpolate(int i, int k, int p) const;
    int32_t midpoint(int i, int k) const;

private:
    std::vector<int32_t> m_positions;
    int32_t m_xInset = 100;
    int32_t m_yInset = 100;
};

} // namespace tessarin
