#include "core/model/LayerThickness.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <optional>

namespace tessarin {
namespace {

constexpr uint32_t kNoBest = 65535;

bool valid(float value) {
    return value > 0;
}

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

// What a refinement scan leaves: a value to return at once, or the layers still unaccounted
// for (`sets`) with the value reached so far.
struct Refinement {
    std::optional<float> result;
    bool combined; // the result is a combination, not a missing value passed on
    uint32_t sets;
    float value;
};

// Scans the columns that overlap c; each taken column is combined with r. A missing value on
// either side ends the scan with that value, and a column that accounts for every layer ends
// it with the combination; the caller decides how that last value is bounded.
template <class Combine>
Refinement refine(const Column (&columns)[kValueColumns], uint32_t c, float r, Combine combine) {
    uint32_t best = kNoBest;
    Refinement state{std::nullopt, false, c, r};
    for (const Column& col : columns) {
        uint32_t extra = 0;
        if (!takes(col.set, c, best, extra))
            continue;
        state.sets = col.set ^ c;
        if (!valid(col.value))
            return {col.value, false, state.sets, state.value};
        if (!valid(r))
            return {r, false, state.sets, state.value};
        state.value = combine(r, col.value);
        if (state.sets == 0)
            return {state.value, true, 0, state.value};
        best = extra;
    }
    return state;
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
    // 4. First refinement: take away the columns that make up the extra layers.
    Refinement first = refine(columns, c, r, [](float rest, float v) { return rest - v; });
    if (first.result)
        return first.combined ? std::max(*first.result, 0.0f) : *first.result;
    // 5.
    if (first.sets == c)
        return 0;
    // 6. Second refinement: add back what the first refinement took too much.
    Refinement second =
        refine(columns, first.sets, first.value, [](float rest, float v) { return v + rest; });
    if (second.result)
        return *second.result;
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
