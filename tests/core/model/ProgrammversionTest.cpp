#include "core/model/Programmversion.h"

#include <gtest/gtest.h>

using namespace tessarin;

// Other installations and the reports read these texts; they must not drift from the version.
TEST(Programmversion, SignatureAndWindowTitlesCarryTheVersion) {
    EXPECT_EQ(kProgrammKennung, "Tessarin 2.6.23");
    EXPECT_EQ(fensterTitel("Auswahl"), "Tessarin 2.6.23 - Auswahl");
    EXPECT_EQ(fensterTitel("Neue Baumaßnahme"), "Tessarin 2.6.23 - Neue Baumaßnahme");
    EXPECT_EQ(fensterTitel(""), "Tessarin 2.6.23 - ");
}
