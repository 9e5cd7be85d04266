// The page count that `report` shows on a terminal while it writes a long PDF.
#include "cli/Seitenanzeige.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin::cli;
using namespace std::chrono_literals;

namespace {

// A clock that stands still until the test moves it.
struct Uhr {
    std::chrono::steady_clock::time_point jetzt{};
    Seitenanzeige::Uhr funktion() {
        return [this] { return jetzt; };
    }
};

} // namespace

TEST(Seitenanzeige, ALongJobOnATerminalShowsItsPagesInOneLineThatIsBlankedAtTheEnd) {
    std::ostringstream err;
    Uhr uhr;
    {
        Seitenanzeige anzeige(err, true, uhr.funktion());
        EXPECT_TRUE(anzeige(1, 12));
        EXPECT_EQ(err.str(), "") << "the first half second shows nothing";
        uhr.jetzt += 600ms;
        anzeige(2, 12);
        uhr.jetzt += 50ms;
        anzeige(3, 12); // too soon after the last one
        uhr.jetzt += 100ms;
        anzeige(10, 12);
        uhr.jetzt += 10ms;
        anzeige(12, 12); // the last page always shows
    }
    EXPECT_EQ(err.str(), "Seite 2 von 12\rSeite 10 von 12\rSeite 12 von 12\r               \r");
}

TEST(Seitenanzeige, AShortJobOrAnOutputThatIsNoTerminalShowsNothing) {
    struct Fall {
        bool terminal;
        std::chrono::milliseconds dauer;
    };
    for (const Fall fall : {Fall{true, 400ms}, Fall{false, 5000ms}}) {
        std::ostringstream err;
        Uhr uhr;
        {
            Seitenanzeige anzeige(err, fall.terminal, uhr.funktion());
            for (int seite = 1; seite <= 100; ++seite) {
                uhr.jetzt += fall.dauer / 100;
                EXPECT_TRUE(anzeige(seite, 100));
            }
        }
        EXPECT_EQ(err.str(), "") << fall.terminal << " " << fall.dauer.count();
    }
}
