#include "core/model/LayerThickness.h"

#include "core/model/NumberText.h"

#include <algorithm>

namespace tessarin {
namespace {

constexpr uint32_t kNoBest = 65535;

bool valid(float value) { return value > 0; }

struct Column {
    uint32_t set;
    float value;
};

// The scan shared by both refinements: a column is taken when it overlaps c and either spans
// exactly c or spans fewer extra layers than the best column so far.
bool takes(uint32_t set, uint32_t c, uint32_t best, uint32_t& extra) {
    if ((set & c) == 0)
        return false;
    extra = set & ~c;
    return set == c || extra < best;
}

} // namespace

float schichtDicke(uint32_t wanted, const uint8_t (&columnSets)[kValueColumns],
                   const float (&values)[kValueColumns]) {
    Column columns[kValueColumns];
    for (int i = 0; i < kValueColumns; ++i)
        columns[i] = {columnSets[i], values[i]};
    const uint32_t m = wanted;

    // 1. A column that spans exactly the wanted layers, else the one with the fewest extra layers.
    uint32_t best = kNoBest;
    uint32_t c = m;
    float r = 0;
    for (const Column& col : columns) {
        if ((col.set & m) == 0)
            continue;
        uint32_t extra = col.set & ~m;
        if (extra == 0)
            return col.value;
        if (extra < best) {
            best = extra;
            r = col.value;
            c = col.set ^ m;
        }
    }
    // 2.
    if (c == m)
        return 0;
    // 3. A column that spans exactly the extra layers: subtract it.
    if (valid(r)) {
        for (const Column& col : columns)
            if (col.set == c && valid(col.value))
                return std::max(r - col.value, 0.0f);
    }
    // 4. First refinement.
    best = kNoBest;
    uint32_t d = c;
    float q = r;
    for (const Column& col : columns) {
        uint32_t extra = 0;
        if (!takes(col.set, c, best, extra))
            continue;
        d = col.set ^ c;
        if (!valid(col.value))
            return col.value;
        if (!valid(r))
            return r;
        q = r - col.value;
        if (d == 0)
            return std::max(q, 0.0f);
        best = extra;
    }
    // 5.
    if (d == c)
        return 0;
    // 6. Second refinement: add back what the first refinement took too much.
    best = kNoBest;
    r = q;
    c = d;
    for (const Column& col : columns) {
        uint32_t extra = 0;
        if (!takes(col.set, c, best, extra))
            continue;
        d = col.set ^ c;
        if (!valid(col.value))
            return col.value;
        if (!valid(r))
            return r;
        q = col.value + r;
        if (d == 0)
            return q;
        best = extra;
    }
    // 7.
    return 0;
}

DeckschichtWert deckschichtKappen(float value, int32_t spAuswertung, int16_t deckschichtId) {
    auto cap = [&](float limit, float tolerance) -> DeckschichtWert {
        if (value > tolerance)
            return {limit, true};
        return {value, false};
    };
    if (spAuswertung == kSpSchleswigHolstein)
        return cap(4.8f, 4.80001f);
    if (spAuswertung == kSpSachsenAnhalt) {
        if (deckschichtId == 10) // SMA 11 S
            return cap(5.5f, 5.50001f);
        if (deckschichtId == 11) // SMA 8 S
            return cap(4.5f, 4.50001f);
    }
    return {value, false};
}

std::string schichtWertText(float value, bool capped) {
    if (capped)
        return "* " + withDecimalSeparator(formatFixed(value, 1), ',');
    if (value == kMissingValue)
        return "#";
    if (value <= 0)
        return {};
    return formatFixed(value, 1);
}

} // namespace tessarin
