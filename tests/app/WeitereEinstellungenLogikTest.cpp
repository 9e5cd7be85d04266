/*
 * Checks the logic behind the further settings of a work item: the chosen asphalt rule edition can
 * lock the base course rule to its own, and the lot type with its area decides the large-lot flag.
 * Before each test the fixture puts five asphalt editions and two base course rules into the
 * database. Each test then builds a WeitereEinstellungenLogik from a CBauleistung, changes it
 * through its setters and reads the outcome back from ergebnis().
 */
#include "app/WeitereEinstellungenLogik.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

namespace {

class WeitereEinstellungenTest : public AuswahlFixture {
protected:
    void SetUp() override {
        AuswahlFixture::SetUp();
        // Adds one asphalt edition. Its def_ZTVT_ID is the base course rule that the edition names
        // as its own.
        const auto edition = [this](int16_t id, const char* vorschrift, const char* fassung, bool eigene,
                                    int16_t ztvt) {
            CZTVAData e;
            e.ZTV_Asphalt_ID = id;
            e.Vorschrift = vorschrift;
            e.Fassung = fassung;
            e.eigene_Def = eigene;
            e.def_ZTVT_ID = ztvt;
            eintragen(e);
        };
        // All five editions name rule 2, but in the test below only the "07" edition locks it. The
        // older edition, the other regulation, the own definition and the edition without a
        // version text all leave the rule free.
        edition(0, "ZTV Asphalt-StB", "07", false, 2);
        edition(1, "ZTV Asphalt-StB", "98", false, 2);
        edition(2, "ZTV BEA", "13", false, 2);
        edition(3, "Eigene", "1", true, 2);
        edition(4, "ZTV Asphalt-StB", "", false, 2);
        for (int16_t id : {1, 2}) {
            CZTVTData t;
            t.ZTVT_ID = id;
            t.Vorschrift = "ZTVT-StB";
            // Rule 2 has no version text, so its list entry is just "ZTVT-StB" with no "(Fassung
            // ...)" part.
            t.Fassung = id == 1 ? "95" : "";
            eintragen(t);
        }
    }
};

} // namespace

TEST_F(WeitereEinstellungenTest, CurrentAsphaltEditionsLockTheirBaseCourseRule) {
    CBauleistung bl;
    bl.ZTV_Asphalt_ID = 0;
    bl.ZTVT_ID = 1;
    WeitereEinstellungenLogik logik(cdb, bl);
    // Opening applies the rule of the current edition.
    EXPECT_TRUE(logik.ztvtGesperrt());
    // The work item came in with rule 1, but edition 0 locks rule 2, so opening alone already
    // overwrites it.
    EXPECT_EQ(logik.ergebnis().ZTVT_ID, 2);
    EXPECT_EQ(logik.ztva().eintraege()[0].text, "ZTV Asphalt-StB (Fassung 07)");
    EXPECT_EQ(logik.ztvt().eintraege()[1].text, "ZTVT-StB");

    // Edition 0 comes last so the lock is seen to come back after four choices that lifted it.
    const std::vector<std::pair<int, bool>> faelle{{1, false}, {2, false}, {3, false}, {4, false}, {0, true}};
    for (auto [index, gesperrt] : faelle) {
        // Picks rule 1 (list index 0) first. A locking edition must then overwrite it with 2, and
        // a free one must keep 1.
        logik.ztvt().waehle(0);
        logik.waehleZtva(index);
        EXPECT_EQ(logik.ztvtGesperrt(), gesperrt) << index;
        EXPECT_EQ(logik.ergebnis().ZTVT_ID, gesperrt ? 2 : 1) << index;
    }
}

TEST_F(WeitereEinstellungenTest, LotSizeDecidesTheLargeLotFlag) {
    struct Fall {
        int typ;
        const char* flaeche;
        bool gross;
    };
    for (const Fall& fall : std::vector<Fall>{
             {1, "9000", false}, {2, "0", true}, {3, "6000", false}, {3, "6000,5", true}, {0, "", false}}) {
        WeitereEinstellungenLogik logik(cdb, CBauleistung{});
        logik.setBaulosTyp(fall.typ);
        // Every area in these cases is accepted, the empty text for type 0 included.
        EXPECT_TRUE(logik.setFlaeche(fall.flaeche, messenger));
        EXPECT_EQ(logik.flaecheFrei(), fall.typ == 3);
        EXPECT_EQ(logik.ergebnis().GrossesBaulos, fall.gross) << fall.typ << " " << fall.flaeche;
        EXPECT_EQ(logik.ergebnis().BaulosTyp, fall.typ);
    }
    // What the entry rule refuses is told and leaves the area as it was.
    CBauleistung ca;
    ca.BaulosTyp = 3;
    ca.BaulosM2 = 6000.25f; // came through an import: kept while the field shows it unchanged
    WeitereEinstellungenLogik flaeche(cdb, ca);
    // The field shows the stored 6000.25 rounded to one decimal.
    EXPECT_EQ(flaeche.flaecheText(), "6000.2");
    // Entering exactly the shown text counts as no change, so the more precise stored value
    // survives.
    EXPECT_TRUE(flaeche.setFlaeche("6000.2", messenger));
    EXPECT_FLOAT_EQ(flaeche.ergebnis().BaulosM2, 6000.25f);
    // For five texts the entry rule refuses, the one message told is that rule's own refusal, and
    // the stored area stays 6000.25.
    for (const char* text : {"abc", "70 000", "6000,55", "-1", "1e9"}) {
        messenger.clear();
        EXPECT_FALSE(flaeche.setFlaeche(text, messenger)) << text;
        EXPECT_EQ(messenger.texts(), std::vector<std::string>{baulosflaecheLesen(text).refusal});
        EXPECT_FLOAT_EQ(flaeche.ergebnis().BaulosM2, 6000.25f);
    }
    EXPECT_EQ(baulosflaecheLesen("6000,5").shown, "6000.5");
    // An area of zero is shown as an empty field.
    EXPECT_EQ(baulosflaecheLesen("0").shown, "");

    WeitereEinstellungenLogik logik(cdb, CBauleistung{});
    // setFlag changes single bits only. 0x10 is set and then cleared again, so only 0x4 remains.
    logik.setFlag(0x4, true);
    logik.setFlag(0x10, true);
    logik.setFlag(0x10, false);
    EXPECT_EQ(logik.ergebnis().Flags, 0x4);
}
