/*
 * Tests what CAuswertung reports after auswerten: column summaries in three index orders, cell
 * texts and flags, value counts per deduction position, and the evaluation header. It also tests
 * the construction code that Schichtaufbau derives from the layer kinds. The shared work item
 * gives each layer its own target, so any index mapping can be checked by the target text it
 * returns.
 */
#include "evaluation/CAuswertung.h"
#include "evaluation/Schichtaufbau.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::SpeicherQuelle;

namespace {

// A work item with every layer and distinct targets, so each column is recognisable by its
// target: TS1 10, TS2 8, BS 4, DS 3, FS 20, Decke 7, Decke + TS 25.
SpeicherQuelle alleSchichten() {
    SpeicherQuelle quelle;
    CBauleistung& bl = quelle.bauleistung;
    bl.Tragschicht2_ID = 4, bl.Soll_Tragschicht2 = 8.0f;
    bl.Fundschicht_ID = 1, bl.Soll_Fundschicht = 20.0f;
    bl.Soll_Deckschicht = 3.0f;
    quelle.messpunkt(1, 1.0f, {.DS = 3.0f, .BS = 4.0f, .TS2 = 8.0f, .TS1 = 10.0f, .FS = 20.0f});
    // Point 2 has no TS2 and no FS value, which is why those counts, and the count for Decke + TS,
    // come to 1 further down.
    quelle.messpunkt(2, 1.025f, {.DS = 3.0f, .BS = 4.0f, .TS1 = 10.0f});
    return quelle;
}

} // namespace

TEST(Auskunft, SummaryByTheThreeIndexOrders) {
    SpeicherQuelle quelle = alleSchichten();
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    // These indices follow the deduction positions (TS1, BS, DS, Decke, Decke + TS, TS2), so they
    // appear at summary indices 3 and 1.
    a.einzelabzugAktivSetzen(2, true); // DS
    a.einzelabzugAktivSetzen(5, true); // TS2

    const char* schichtfolge[] = {"10.0", "8.0", "4.0", "3.0", "20.0", "7.0", "25.0"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a.zusammenfassung(i).werte.Solldicke, schichtfolge[i]) << i;
    EXPECT_TRUE(a.zusammenfassung(1).einzelabzugAktiv);
    EXPECT_TRUE(a.zusammenfassung(3).einzelabzugAktiv);
    EXPECT_FALSE(a.zusammenfassung(2).einzelabzugAktiv);
    EXPECT_FALSE(a.zusammenfassung(4).einzelabzugAktiv); // FS has no deduction position
    // Indices outside 0 to 6 give an empty summary rather than failing.
    for (int ohne : {-1, 7}) {
        SpaltenAuskunft leer = a.zusammenfassung(ohne);
        EXPECT_EQ(leer.werte.Solldicke, "");
        EXPECT_FALSE(leer.einzelabzugAktiv);
    }

    // The six-order leaves out FS, and its index 6 gives 10.0 again, as index 0 does. The report
    // order puts FS first.
    const char* sechserfolge[] = {"10.0", "8.0", "4.0", "3.0", "7.0", "25.0", "10.0"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(a.zusammenfassungSechserfolge(i).werte.Solldicke, sechserfolge[i]) << i;
    const char* berichtsfolge[] = {"20.0", "10.0", "8.0", "4.0", "3.0", "7.0", "25.0", "10.0"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a.zusammenfassungBerichtsspalte(i).werte.Solldicke, berichtsfolge[i]) << i;
}

TEST(Auskunft, CellsAndCountsPerDeductionPosition) {
    SpeicherQuelle quelle = alleSchichten();
    quelle.messungen[1].Schicht[0] = 2.0f; // DS of point 2 below its limit
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));

    // zelle takes a row, then a column in summary order, so (1, 3) is point 2's DS. Column 7 and
    // row 2 are out of range and give empty text.
    ZellAuskunft ds = a.zelle(1, 3);
    EXPECT_EQ(ds.text, "2.0");
    EXPECT_TRUE(ds.unter_Grenzdicke);
    ZellAuskunft ts2 = a.zelle(1, 1);
    EXPECT_EQ(ts2.text, "");
    EXPECT_TRUE(ts2.kein_Wert);
    EXPECT_EQ(a.zelle(0, 4).text, "20.0");
    EXPECT_EQ(a.zelle(0, 7).text, "");
    EXPECT_EQ(a.zelle(2, 0).text, "");

    // TS1, BS, DS, Decke, Decke + TS, TS2, FS
    const int erwartet[] = {2, 2, 2, 2, 1, 1, 1};
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(a.anzahlWerte(p), erwartet[p]) << p;
    EXPECT_EQ(a.anzahlWerte(7), 0);
}

TEST(Auskunft, HeaderOfTheEvaluation) {
    SpeicherQuelle quelle;
    quelle.bauleistung.PlusNotation = true;
    quelle.bauleistung.Auswertungsort = "Kiel";
    CAuswertung a;
    ASSERT_TRUE(a.auswerten(quelle, 1));
    EXPECT_EQ(a.kopf().Vorschriftentext, "ZTV Asphalt - StB 07 / 13 (Fassung: 13)");
    EXPECT_EQ(a.kopf().Stationsformat, StationForm::Plus);
    EXPECT_EQ(a.kopf().Bauweise, 11);
    EXPECT_EQ(a.kopf().Auswertungsort, "Kiel");
    // Without a billing area, AbrBer_ID is -1.
    EXPECT_EQ(a.kopf().AbrBer_ID, -1);

    // A work item that cannot be read leaves the evaluation empty, also after an earlier one.
    EXPECT_FALSE(a.auswerten(quelle, 2));
    EXPECT_EQ(a.kopf().Vorschriftentext, "");
    EXPECT_EQ(a.kopf().Auswertungsort, "");
    EXPECT_EQ(a.spalte(kSpalteDS).Solldicke, "");
    EXPECT_TRUE(a.zeilen().empty());
}

TEST(Auskunft, ConstructionCodeFromTheBaseCourseKinds) {
    struct Fall {
        int16_t ds, bs, ts1, ts2;
        int code;
    };
    // Tragschicht 4 is an asphalt base course (kind 2), 8 a combined course (kind 3), 0 none (kind 1).
    const Fall faelle[] = {{12, 0, 4, 0, 2}, {12, 3, 0, 0, 4}, {12, 3, 4, 0, 11}, {12, 3, 8, 0, 0},
                           {0, 0, 8, 0, 3},  {0, 3, 0, 4, 8},  {0, 3, 8, 8, 0}};
    for (const Fall& f : faelle) {
        CBauleistung bl;
        bl.Deckschicht_ID = f.ds, bl.Binderschicht_ID = f.bs, bl.Tragschicht_ID = f.ts1,
        bl.Tragschicht2_ID = f.ts2;
        EXPECT_EQ(Schichtaufbau(bl).bauweise(), f.code)
            << f.ds << " " << f.bs << " " << f.ts1 << " " << f.ts2;
    }
}
