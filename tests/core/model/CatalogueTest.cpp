/*
 * Checks the fixed mix catalogues for the surface, binder and base course tables, and the list of
 * offered layer combinations. It also checks the defaults of fresh records, the rule for a large
 * lot, and the number and date texts that do not depend on the locale. For an unknown identifier,
 * a catalogue lookup gives an empty name or 0 instead of failing.
 */
#include "core/model/BaumassnahmeRecords.h"
#include "core/model/LayerCodes.h"
#include "core/model/Mischgutkataloge.h"
#include "core/model/NumberText.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace tessarin;

TEST(Catalogues, LookupsByIdentifierAndName) {
    CTable_Deckschicht ds;
    EXPECT_EQ(ds.count(), 59);
    EXPECT_EQ(ds.name(10), "SMA 11 S");
    EXPECT_EQ(ds.marker(26), 12);
    EXPECT_EQ(ds.grain(26), 16);
    EXPECT_EQ(ds.idOfName("PA 8"), 21);
    // 0 is what idOfName gives when no name matches.
    EXPECT_EQ(ds.idOfName("pa 8"), 0); // names compare exactly
    EXPECT_EQ(ds.name(99), "");
    EXPECT_EQ(ds.grain(99), 0);

    CTable_Binderschicht bs;
    EXPECT_EQ(bs.count(), 9);
    EXPECT_EQ(bs.name(7), "SMA 22 B S");

    CTable_Tragschicht ts;
    EXPECT_EQ(ts.count(), 15);
    EXPECT_EQ(ts.kind(0), kArtLeer);
    EXPECT_EQ(ts.kind(8), kArtAsphalttragdeckschicht);
    EXPECT_EQ(ts.marker(8), 0);
    EXPECT_EQ(ts.marker(14), 1);
    EXPECT_EQ(ts.kind(42), 0);
}

TEST(Catalogues, IterationPastTheEndYieldsNothing) {
    CTable_Binderschicht bs;
    ASSERT_TRUE(bs.moveTo(8));
    EXPECT_EQ(bs.current()->name, "SMA 16 B S");
    // With nine entries, moveTo(9) fails and leaves the cursor past the end, where current() is
    // null.
    EXPECT_FALSE(bs.moveTo(9));
    EXPECT_TRUE(bs.isPastEnd());
    EXPECT_EQ(bs.current(), nullptr);
    // A negative position fails in the same way.
    EXPECT_FALSE(bs.moveTo(-1));
    EXPECT_EQ(bs.current(), nullptr);
}

TEST(LayerCodes, CombinationsInOfferedOrder) {
    ASSERT_EQ(kSchichtKombinationen.size(), 19u);
    EXPECT_EQ(kSchichtKombinationen[0].text, "nicht gemessen");
    EXPECT_EQ(kSchichtKombinationen[6].text, "DS+BS+TS2+1+FS");
    // 31 sets all five layer bits: DS 1, BS 2, TS1 4, TS2 8 and FS 16.
    EXPECT_EQ(kSchichtKombinationen[6].value, 31);
    // 13 is 1 + 4 + 8, so the text names DS, TS2 and TS1.
    EXPECT_EQ(schichtKombinationText(13), "DS+TS2+TS1");
    // schichtKombinationIndex gives the position of a value in the offered list. FS alone (16) is
    // the last entry, at 18.
    EXPECT_EQ(schichtKombinationIndex(16), 18);
    EXPECT_EQ(schichtKombinationText(5), ""); // DS+TS1 is not offered
}

TEST(Records, FreshRecordsReferToNothing) {
    CBauleistung bl;
    EXPECT_EQ(bl.Bauleistung_ID, -1);
    EXPECT_EQ(bl.ZTV_Asphalt_ID, -1);
    EXPECT_EQ(bl.Deckschicht_ID, 0); // no layer until a mix type is chosen
    CMessung row;
    // -99999999 marks a row whose position to the axis has not been set.
    EXPECT_EQ(row.LageZurAchse, -99999999);
    CAufmassblatt aufmassblatt;
    EXPECT_EQ(aufmassblatt.Aufmassblatt_ID, -1);
}

TEST(Records, LargeLotIsDerivedFromItsType) {
    CBauleistung bl;
    // Type 2 counts as large whatever its area.
    bl.BaulosTyp = 2;
    EXPECT_TRUE(bl.derivedGrossesBaulos());
    bl.BaulosTyp = 3;
    bl.BaulosM2 = 6000;
    // Type 3 is large only above 6000 m²: exactly 6000 gives false, and 6000.5 gives true.
    EXPECT_FALSE(bl.derivedGrossesBaulos());
    bl.BaulosM2 = 6000.5f;
    EXPECT_TRUE(bl.derivedGrossesBaulos());
    bl.BaulosTyp = 1;
    EXPECT_FALSE(bl.derivedGrossesBaulos());
}

TEST(NumberText, FixedTextsIgnoreTheLocale) {
    EXPECT_EQ(formatFixed(3.96f, 1), "4.0");
    EXPECT_EQ(formatFixed(0.125, 2), "0.12"); // exact binary value, like printf
    EXPECT_EQ(formatFixed(-1, 1), "-1.0");
    // withDecimalSeparator swaps the point for the given character.
    EXPECT_EQ(withDecimalSeparator("3.75", ','), "3,75");
    // Only points between digits: an abbreviation or a sentence's end keeps its point.
    EXPECT_EQ(withDecimalComma("Ausgleich: 0.30 cm von 'Deckschicht' 4.60, Nr. 3."),
              "Ausgleich: 0,30 cm von 'Deckschicht' 4,60, Nr. 3.");
    // readNumber skips leading blanks, reads the longest number at the start and ignores what
    // follows. A text without a leading number gives no value.
    EXPECT_EQ(readNumber(" 12.5abc"), 12.5);
    EXPECT_EQ(readNumber("+3"), 3.0);
    EXPECT_EQ(readNumber("-.5"), -0.5);
    EXPECT_FALSE(readNumber("abc"));
    EXPECT_FALSE(readNumber(""));
}

TEST(NumberText, DatesWithZeroAsTheNeutralDate) {
    // The POSIX rule sets Central European time with its summer time, so dateText works in local
    // time. tzset applies the new TZ.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); // no tzdata needed
    tzset();
    // Time 0 gives the neutral date 01.01.2000, not the Unix epoch.
    EXPECT_EQ(dateText(0), "01.01.2000");
    EXPECT_EQ(dateText(1599609600), "09.09.2020"); // 2020-09-09 00:00 UTC
    EXPECT_EQ(dateText(1609455600), "01.01.2021"); // 2020-12-31 23:00 UTC is New Year in Berlin
}
