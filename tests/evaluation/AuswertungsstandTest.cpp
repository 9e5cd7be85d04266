// The sequence the evaluation view and the CLI share: evaluation, compensation, billing area and
// deduction, read from one source.
#include "evaluation/Auswertungsstand.h"

#include "support/ScriptedMessenger.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;
using tessarin::test::ScriptedMessenger;
using tessarin::test::SpeicherQuelle;

namespace {

// Work item 1 with a surface value below its single-value limit at point 1 (12.5 m²), and
// billing area 0 over point 2; billing area 1 belongs to another work item.
SpeicherQuelle baustelle() {
    SpeicherQuelle quelle;
    quelle.bauleistung.autom_Berechnung = true;
    quelle.messpunkt(1, 1.0f, {.DS = 2.8f, .BS = 4.0f, .TS1 = 10.0f});
    quelle.punkte.back().Flaeche_DS = 12.5f;
    quelle.messpunkt(2, 1.025f, {.DS = 5.2f, .BS = 4.0f, .TS1 = 10.0f});
    CAbrBereich bereich;
    bereich.Bauleistung_ID = 1, bereich.AbrBer_ID = 0;
    bereich.LfdNr_von = 2, bereich.LfdNr_bis = 2;
    quelle.bereiche.push_back(bereich);
    bereich.Bauleistung_ID = 2, bereich.AbrBer_ID = 1;
    quelle.bereiche.push_back(bereich);
    return quelle;
}

CAbzugsberechnung deckschichtAbzug() {
    CAbzugsberechnung record;
    record.Bauleistung_ID = 1;
    record.AEP_DS = 10.0f;
    record.Einzel_DS = record.Mittel_DS = true;
    record.Flaeche_DS = 500.0f;
    return record;
}

} // namespace

TEST(Auswertungsstand, RefusesWhatDoesNotExist) {
    struct Fall {
        int32_t bauleistung;
        std::optional<int> bereich;
        const char* meldung;
    };
    const Fall faelle[] = {
        {2, std::nullopt, "Die Bauleistung 2 gibt es nicht."},
        {1, 5, "Die Bauleistung 1 hat keinen Abrechnungsbereich 5."},
        {1, 1, "Die Bauleistung 1 hat keinen Abrechnungsbereich 1."},
        // Cut to 16 bits it would be area 0 of this work item.
        {1, 65536, "Die Bauleistung 1 hat keinen Abrechnungsbereich 65536."},
    };
    for (const Fall& fall : faelle) {
        SpeicherQuelle quelle = baustelle();
        ScriptedMessenger messenger;
        Auswertungsstand stand;
        EXPECT_FALSE(auswertungsstandBilden(quelle, messenger, fall.bauleistung, fall.bereich, stand))
            << fall.meldung;
        ASSERT_EQ(messenger.shown().size(), 1u) << fall.meldung;
        EXPECT_EQ(messenger.shown()[0].text, fall.meldung);
        EXPECT_EQ(messenger.shown()[0].icon, Icon::Error);
        EXPECT_EQ(stand.abzug, nullptr) << fall.meldung;
    }
}

TEST(Auswertungsstand, DeductionOnlyWithTheStoredRecordAndAfterTheBillingArea) {
    SpeicherQuelle quelle = baustelle();
    ScriptedMessenger messenger;
    Auswertungsstand stand;
    // Without a record the deduction is there, but nothing is priced or deducted.
    ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, 1, std::nullopt, stand));
    ASSERT_NE(stand.abzug, nullptr);
    EXPECT_EQ(stand.abzug->rechnung().gesamtabzug(), "");
    EXPECT_TRUE(stand.abzug->rechnung().abzugszeilen().empty());

    quelle.abzuege.push_back(deckschichtAbzug());
    ASSERT_TRUE(auswertungsstandBilden(quelle, messenger, 1, 0, stand));
    EXPECT_EQ(stand.abzug->rechnung().gesamtabzug(), "23.44");
    // The area narrows the mean; the billing thickness stays that of the whole work item, whose
    // mean 4.00 the compensation saw.
    EXPECT_EQ(stand.auswertung.kopf().AbrBer_ID, 0);
    EXPECT_EQ(stand.auswertung.spalte(kSpalteDS).Istdicke, "5.20");
    EXPECT_EQ(stand.auswertung.spalte(kSpalteDS).Abrechnungsdicke, "4.00");

    // Asked for the evaluation alone, the state keeps no deduction of the evaluation before.
    ASSERT_TRUE(
        auswertungsstandBilden(quelle, messenger, 1, std::nullopt, stand, Auswertungsumfang::OhneAbzug));
    EXPECT_EQ(stand.abzug, nullptr);
    EXPECT_EQ(stand.auswertung.spalte(kSpalteDS).Istdicke, "4.00");
    EXPECT_TRUE(messenger.shown().empty());
}
