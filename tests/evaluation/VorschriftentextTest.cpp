/*
 * Tests vorschriftentext, which builds the rules line from a ZTVT edition, a ZTV Asphalt edition
 * and the kind of special evaluation. The current asphalt edition stands alone, while older ones
 * are headed by "gemäß" and name the base-course rule first. A special evaluation appends its
 * requirements.
 */
#include "evaluation/Vorschriftentext.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

CZTVT stb95() {
    CZTVT t;
    t.Vorschrift = "ZTVT - StB 95";
    t.Fassung = "98";
    return t;
}

CZTVA asphalt(const char* vorschrift, const char* fassung) {
    CZTVA a;
    a.Vorschrift = vorschrift;
    a.Fassung = fassung;
    return a;
}

} // namespace

TEST(Vorschriftentext, CurrentEditionStandsAlone) {
    // The base-course rule is left out, and its edition does not appear.
    EXPECT_EQ(vorschriftentext(stb95(), asphalt("ZTV Asphalt - StB 07 / 13", "13"), kSpKeine),
              "ZTV Asphalt - StB 07 / 13 (Fassung: 13)");
}

TEST(Vorschriftentext, OlderEditionNamesTheBaseCourseRuleFirst) {
    const CZTVA a = asphalt("ZTV Asphalt - StB 01", "98");
    // Both editions are 98, so a single "Fassungen" names it once.
    EXPECT_EQ(vorschriftentext(stb95(), a, kSpKeine),
              "gemäß ZTVT - StB 95 und ZTV Asphalt - StB 01 (Fassungen: 98)");
    EXPECT_EQ(vorschriftentext(stb95(), a, kSpSchleswigHolstein),
              "gemäß ZTVT - StB 95 und ZTV Asphalt - StB 01 (Fassungen: 98) und Anforderungen gemäß SH");
}

TEST(Vorschriftentext, DifferentEditionsAreNamedEach) {
    // Each rule gets its own "Fassung" when the editions differ.
    EXPECT_EQ(vorschriftentext(stb95(), asphalt("ZTV BEA", "09/13"), kSpSachsenAnhalt),
              "gemäß ZTVT - StB 95 (Fassung: 98) und ZTV BEA (Fassung: 09/13) und Anforderungen gemäß LSA");
    // Editions that cannot be read are empty: only the headword remains.
    EXPECT_EQ(vorschriftentext(CZTVT{}, CZTVA{}, kSpAutobahnGmbH),
              "gemäß  und  und Anforderungen gemäß Autobahn GmbH");
}
