// The preview's paging and zoom rules.
#include "reports/Vorschaulage.h"

#include <gtest/gtest.h>

using namespace tessarin::reports;

namespace {

// A4 on a screen of 4 pixels per millimetre: a page of 840 × 1188 pixels at its real size.
Vorschaulage a4(int seiten) {
    Vorschaulage lage(seiten, 210, 297, 4);
    lage.setFenster(1000, 800);
    return lage;
}

} // namespace

TEST(Vorschaulage, StepsPagesOneOrTwoAtATimeWithinTheJob) {
    Vorschaulage lage = a4(5);
    EXPECT_TRUE(lage.amAnfang());
    lage.vorigeSeite();
    EXPECT_EQ(lage.seite(), 1);
    lage.naechsteSeite();
    lage.naechsteSeite();
    EXPECT_EQ(lage.seite(), 3);
    lage.letzteSeite();
    EXPECT_EQ(lage.seite(), 5);
    EXPECT_TRUE(lage.amEnde());
    lage.naechsteSeite();
    EXPECT_EQ(lage.seite(), 5);

    // Two side by side: the pair starts on an odd page, the last one stands alone.
    lage.gehe(4);
    lage.setSpalten(2);
    EXPECT_EQ(lage.seite(), 3);
    ASSERT_EQ(lage.plaetze().size(), 2u);
    EXPECT_EQ(lage.plaetze()[1].seite, 4);
    lage.naechsteSeite();
    EXPECT_EQ(lage.seite(), 5);
    EXPECT_TRUE(lage.amEnde());
    EXPECT_EQ(lage.plaetze().size(), 1u);
    lage.vorigeSeite();
    EXPECT_EQ(lage.seite(), 3);
    lage.ersteSeite();
    EXPECT_EQ(lage.seite(), 1);
    EXPECT_FALSE(lage.amEnde());
    lage.gehe(99);
    EXPECT_EQ(lage.seite(), 5);
}

TEST(Vorschaulage, ReadsATypedPageNumberOrSaysWhatIsWrong) {
    const Vorschaulage lage = a4(3260);
    const std::string bereich = "Bitte eine Seitenzahl von 1 bis 3260 eingeben.";
    struct Fall {
        const char* eingabe;
        std::optional<int> seite;
        std::string fehler;
    };
    for (const Fall& fall : {Fall{"17", 17, ""}, Fall{" 3260 ", 3260, ""}, Fall{"1", 1, ""},
                             Fall{"0", std::nullopt, "Die Seite 0 gibt es nicht. " + bereich},
                             Fall{"3261", std::nullopt, "Die Seite 3261 gibt es nicht. " + bereich},
                             Fall{"", std::nullopt, bereich}, Fall{"zwölf", std::nullopt, bereich},
                             Fall{"-3", std::nullopt, bereich}, Fall{"1,5", std::nullopt, bereich},
                             Fall{"99999999999999", std::nullopt, bereich}}) {
        const Seitennummer nummer = lage.seitennummer(fall.eingabe);
        EXPECT_EQ(nummer.seite, fall.seite) << fall.eingabe;
        EXPECT_EQ(nummer.fehler, fall.fehler) << fall.eingabe;
    }
}

TEST(Vorschaulage, FitsTheWidthOrTheWholePageAndZoomsInSteps) {
    Vorschaulage lage = a4(3);
    // The page's width fills the window but for the space at its sides.
    lage.setZoomart(Zoomart::Seitenbreite);
    EXPECT_EQ(lage.seitenbreite(), 1000 - 2 * Vorschaulage::kAbstand);
    EXPECT_GT(lage.flaechenhoehe(), 800);
    // The whole page fits the height; it stands in the middle of the window's width.
    lage.setZoomart(Zoomart::GanzeSeite);
    EXPECT_EQ(lage.seitenhoehe(), 800 - 2 * Vorschaulage::kAbstand);
    EXPECT_EQ(lage.flaechenbreite(), 1000);
    EXPECT_EQ(lage.flaechenhoehe(), 800);
    const Seitenplatz platz = lage.plaetze().at(0);
    EXPECT_EQ(platz.x, (1000 - lage.seitenbreite()) / 2);
    EXPECT_EQ(platz.y, Vorschaulage::kAbstand);
    // Two pages fit side by side in the width.
    lage.setSpalten(2);
    lage.setZoomart(Zoomart::Seitenbreite);
    EXPECT_EQ(lage.flaechenbreite(), 1000);
    EXPECT_NEAR(lage.plaetze()[1].x + lage.seitenbreite(), 1000 - Vorschaulage::kAbstand, 1);

    // From a fitted size (0.65 here) the steps go to the next step above or below.
    lage.setSpalten(1);
    lage.setZoomart(Zoomart::GanzeSeite);
    EXPECT_NEAR(lage.faktor(), 776.0 / 1188, 1e-9);
    lage.vergroessern();
    EXPECT_EQ(lage.zoomart(), Zoomart::Faktor);
    EXPECT_DOUBLE_EQ(lage.faktor(), 0.75);
    EXPECT_EQ(lage.seitenbreite(), 630);
    lage.vergroessern();
    EXPECT_DOUBLE_EQ(lage.faktor(), 1.0);
    lage.verkleinern();
    lage.verkleinern();
    EXPECT_DOUBLE_EQ(lage.faktor(), 0.5);
    // A larger page than the window makes the drawing area larger.
    lage.setFaktor(4);
    lage.vergroessern();
    EXPECT_DOUBLE_EQ(lage.faktor(), Vorschaulage::stufen().back());
    EXPECT_EQ(lage.flaechenbreite(), 4 * 840 + 2 * Vorschaulage::kAbstand);
    lage.setFaktor(0.01);
    lage.verkleinern();
    EXPECT_DOUBLE_EQ(lage.faktor(), Vorschaulage::stufen().front());
}
