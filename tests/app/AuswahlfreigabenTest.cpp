/*
 * Checks auswahlfreigaben, which turns the current selection, a flag and a schema text into a set
 * of enabled actions. The levelling import is enabled only for five schema texts, compared without
 * regard to case, and only while a work item is selected. The other flags are checked as rows are
 * added: first a selection, then one sheet.
 */
#include "app/Auswahlfreigaben.h"

#include "AuswahlFixture.h"

using namespace tessarin;
using namespace tessarin::test;

// Only the exact spacing " ; " matches: "li;re", a schema with three middle parts and the empty
// text are all refused. The six accepted rows cover five schemas, because "li ; re" appears in two
// cases.
TEST_F(AuswahlFixture, LevellingImportOnlyForTheFiveSchemasWhateverTheirCase) {
    struct Fall {
        const char* schema;
        bool freigegeben;
    };
    const Fall faelle[] = {
        {"li ; re", true},
        {"LI ; RE", true},
        {"Li ; Mi ; Re", true},
        {"li ; mi1 ; mi2 ; re", true},
        {"RE1 ; RE2 ; RE3 ; RE4", true},
        {"li1 ; li2 ; li3 ; li4", true},
        {"li ; mi1 ; mi2 ; mi3 ; re", false},
        {"li;re", false},
        {"", false},
    };
    // Work item 0 counts as selected, so only kNoId turns the import off.
    auswahl.setBauleistung(0);
    for (const Fall& fall : faelle)
        EXPECT_EQ(auswahlfreigaben(auswahl, true, fall.schema).nivellementImportieren, fall.freigegeben)
            << fall.schema;
    // Even a schema that matched above is refused once no work item is selected.
    auswahl.setBauleistung(kNoId);
    EXPECT_FALSE(auswahlfreigaben(auswahl, true, "li ; re").nivellementImportieren);
}

TEST_F(AuswahlFixture, EvaluationPrintingNewSheetAndExportNeedSheetsAWorkItemAndAProjectRow) {
    // An empty database: nothing but the import works.
    EXPECT_EQ(auswahlfreigaben(auswahl, false, ""), Auswahlfreigaben{});

    // A project and work item 0 with no third id, but still no sheet.
    auswahl.setAuswahl(Auswahl{0, 0, kNoId});
    EXPECT_EQ(auswahlfreigaben(auswahl, true, ""), (Auswahlfreigaben{false, false, true, true, false}));
    // With one sheet and the flag false, the first two flags turn on and the fourth goes off
    // again.
    auswahl.setBlattAnzahl(1);
    EXPECT_EQ(auswahlfreigaben(auswahl, false, ""), (Auswahlfreigaben{true, true, true, false, false}));
}
