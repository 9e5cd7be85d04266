#include "app/VAAutoResize.h"

#include <gtest/gtest.h>

namespace tessarin {
namespace {

TEST(VAAutoResize, EveryFlagMovesItsEdgeByItsShareOfTheGrowth) {
    const Rechteck r{10, 20, 110, 220};
    struct Fall {
        unsigned flags;
        Rechteck erwartet;
    };
    // dx = 30, dy = 31: the halves and thirds are integer divisions (15 and 10).
    const Fall faelle[] = {
        {0x001, {40, 20, 140, 220}}, {0x002, {10, 51, 110, 251}},
        {0x004, {10, 20, 140, 220}}, {0x008, {10, 20, 110, 251}},
        {0x020, {10, 51, 110, 220}}, {0x040, {10, 35, 110, 220}},
        {0x080, {10, 30, 110, 220}}, {0x100, {10, 20, 110, 235}},
        {0x200, {40, 20, 110, 220}}, {0x400, {10, 20, 140, 220}},
        {0x600, {40, 20, 140, 220}}, {0x04C, {10, 35, 140, 251}},
        {0x141, {40, 35, 140, 235}}, {0x000, r},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(verschoben(r, f.flags, 30, 31), f.erwartet) << std::hex << f.flags;
    // Shrinking divides towards zero as well.
    EXPECT_EQ(verschoben(r, 0x040, 0, -31), (Rechteck{10, 5, 110, 220}));
}

TEST(VAAutoResize, PlacesTheSelectionViewsControlsByTheirTable) {
    VAAutoResize layout;
    layout.sammeln(0, 0, {{1001, {0, 0, 10, 10}}}); // not shown yet: nothing is taken
    EXPECT_FALSE(layout.gesammelt());
    layout.sammeln(800, 600,
                   {{1001, {10, 10, 500, 200}},
                    {1018, {510, 10, 790, 150}},
                    {1016, {10, 230, 300, 250}},
                    {1019, {700, 500, 790, 520}},
                    {1231, {0, 0, 800, 210}},
                    {4711, {0, 0, 50, 50}}});
    layout.sammeln(1, 1, {}); // taken once only
    ASSERT_TRUE(layout.gesammelt());

    const std::vector<JAutoResize::Platz> plaetze = layout.anordnen(900, 700);
    ASSERT_EQ(plaetze.size(), 5u); // the control without an entry in the table stays where it is
    auto platz = [&](int id) {
        for (const auto& p : plaetze)
            if (p.id == id)
                return p.rechteck;
        ADD_FAILURE() << id;
        return Rechteck{};
    };
    EXPECT_EQ(platz(1001), (Rechteck{10, 10, 600, 250}));
    EXPECT_EQ(platz(1018), (Rechteck{610, 10, 890, 200}));
    EXPECT_EQ(platz(1016), (Rechteck{10, 280, 300, 300}));
    EXPECT_EQ(platz(1019), (Rechteck{800, 550, 890, 570}));
    EXPECT_EQ(platz(1231), (Rechteck{0, 0, 900, 260}));
    // Back at the size they were taken at, every control is where it was.
    EXPECT_EQ(layout.anordnen(800, 600)[0].rechteck, (Rechteck{10, 10, 500, 200}));
}

} // namespace
} // namespace tessarin
