// The compensation dialog's model on an evaluation held in memory: what it shows on opening,
// the extra rows, and what OK stores in either mode.
#include "app/AusgleichDialogLogik.h"

#include "evaluation/CAuswertung.h"
#include "support/SpeicherQuelle.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

// Surface course 4.6 over a binder of 3.7: the surface course makes up 0.3 cm of the binder.
class AusgleichDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Both points carry the same thicknesses and neither sets TS2, so TS2 is the absent layer
        // the manual-mode test expects to be blank and locked.
        quelle.messpunkt(1, 1.0f, {.DS = 4.6f, .BS = 3.7f, .TS1 = 10.0f});
        quelle.messpunkt(2, 1.025f, {.DS = 4.6f, .BS = 3.7f, .TS1 = 10.0f});
    }

    // The sheet as the view sets it up after its evaluation, and the dialog opened on it.
    AusgleichDialogLogik& oeffnen() {
        // The evaluation must succeed before einrichten reads it into the sheet, and the dialog is
        // built afterwards, so whatever a test sets on quelle.bauleistung beforehand reaches all
        // three.
        EXPECT_TRUE(auswertung.auswerten(quelle, quelle.bauleistung.Bauleistung_ID));
        ausgleich.einrichten(auswertung, quelle);
        dialog = std::make_unique<AusgleichDialogLogik>(ausgleich, quelle.bauleistung, quelle);
        dialog->oeffnen();
        return *dialog;
    }

    // OK, storing into the source as the store would.
    bool ok() {
        // The callback copies the edited work item back into the source and reports success, so
        // each test reads what OK wrote from quelle.bauleistung.
        return dialog->bestaetigen([this](CBauleistung& bl) {
            quelle.bauleistung = bl;
            return true;
        });
    }

    test::SpeicherQuelle quelle;
    CAuswertung auswertung;
    Ausgleichsberechnung ausgleich;
    std::unique_ptr<AusgleichDialogLogik> dialog;
};

TEST_F(AusgleichDialog, ManualModeOpensWithTheProposalAndOkStoresIt) {
    quelle.bauleistung.autom_Berechnung = false;
    // Stored manual values unlike the proposal; the checks after OK show they are replaced by the
    // shown 4.20 and 4.00, not kept.
    quelle.bauleistung.AD_Deckschicht = 9.99f;
    quelle.bauleistung.AD_Abi1 = 1.11f;
    AusgleichDialogLogik& d = oeffnen();
    EXPECT_FALSE(d.automatisch());
    EXPECT_EQ(d.schicht(kAusglDS).name, "SMA 8 N");
    EXPECT_EQ(d.schicht(kAusglDS).soll, "4.0");
    EXPECT_EQ(d.schicht(kAusglDS).ist, "4.60");
    EXPECT_EQ(d.schicht(kAusglDS).plus, "0.60");
    // The binder is 0.30 short at 3.70, and its billing thickness 4.00 is those 3.70 plus the 0.30
    // that the protocol line moves over from the surface course.
    EXPECT_EQ(d.schicht(kAusglBS).minus, "0.30");
    EXPECT_EQ(d.schicht(kAusglBS).abrechnung, "4.00");
    EXPECT_EQ(d.schicht(kAusglDS).abrechnung, "4.20");
    EXPECT_EQ(d.protokoll()[0], "Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70");
    // Absent layers show nothing and cannot be typed into.
    EXPECT_EQ(d.schicht(kAusglTS2).abrechnung, "");
    EXPECT_FALSE(d.abrechnungBearbeitbar(kAusglTS2));
    EXPECT_TRUE(d.abrechnungBearbeitbar(kAusglDS));

    ASSERT_TRUE(ok());
    EXPECT_FLOAT_EQ(quelle.bauleistung.AD_Deckschicht, 4.2f);
    EXPECT_FLOAT_EQ(quelle.bauleistung.AD_Abi1, 4.0f);
    EXPECT_EQ(quelle.bauleistung.AD_Bemerk1, d.protokoll()[0]);
    // The sheet is loaded again from what was stored.
    EXPECT_DOUBLE_EQ(ausgleich.schicht(kAusglDS).Abrechnungsdicke, 4.2f);
}

TEST_F(AusgleichDialog, TypedBillingThicknessIsReadWithACommaAndStored) {
    quelle.bauleistung.autom_Berechnung = false;
    AusgleichDialogLogik& d = oeffnen();
    // The comma is taken as the decimal separator, and the shown value is rewritten with a point
    // and two places.
    d.abrechnungsdickeGeaendert(kAusglDS, "4,35");
    EXPECT_EQ(d.schicht(kAusglDS).abrechnung, "4.35");
    // A zero shows as a blank field and is stored as 0 in AD_Tragschicht, the field the TS1 row
    // maps to.
    d.abrechnungsdickeGeaendert(kAusglTS1, "0");
    EXPECT_EQ(d.schicht(kAusglTS1).abrechnung, "");
    d.protokollzeileGeaendert(11, "von Hand");
    ASSERT_TRUE(ok());
    EXPECT_FLOAT_EQ(quelle.bauleistung.AD_Deckschicht, 4.35f);
    EXPECT_FLOAT_EQ(quelle.bauleistung.AD_Tragschicht, 0.0f);
    EXPECT_EQ(quelle.bauleistung.AD_Bemerk12, "von Hand");
    EXPECT_DOUBLE_EQ(ausgleich.schicht(kAusglDS).Abrechnungsdicke, 4.35f);
}

TEST_F(AusgleichDialog, AutomaticModeOnOkClearsTheStoredManualValues) {
    CBauleistung& bl = quelle.bauleistung;
    bl.autom_Berechnung = false;
    // Every manual field gets a non-zero or non-empty value so the comparison after OK can show
    // that each one was cleared.
    bl.AD_Abi1 = 1, bl.AD_Abi2 = 2, bl.AD_Deckschicht = 3, bl.AD_Tragschicht = 4, bl.AD_Tragschicht2 = 5;
    bl.AD_Fundchicht = 6, bl.AD_OB1 = 7, bl.AD_OB2 = 8, bl.Ist_OB1 = 9, bl.Ist_OB2 = 10;
    bl.Soll_OB1 = 11, bl.Soll_OB2 = 12, bl.Name_OB1 = "x", bl.Name_OB2 = "y";
    bl.AD_Bemerk1 = "a", bl.AD_Bemerk7 = "b", bl.AD_Bemerk12 = "c";
    AusgleichDialogLogik& d = oeffnen();
    d.automatischSetzen(true);
    EXPECT_FALSE(d.manuellBearbeitbar());
    d.ort = "Halle";
    // Place and date are not manual values; they are set after switching mode and must survive OK
    // unchanged.
    d.datum = 86400 * 365;
    ASSERT_TRUE(ok());
    // The copy is taken after OK and only the manual fields are cleared in it, so the equality
    // fails only if OK left one of them set.
    CBauleistung leer = bl;
    leer.AD_Abi1 = leer.AD_Abi2 = leer.AD_Deckschicht = leer.AD_Tragschicht = leer.AD_Tragschicht2 = 0;
    leer.AD_Fundchicht = leer.AD_OB1 = leer.AD_OB2 = leer.Ist_OB1 = leer.Ist_OB2 = leer.Soll_OB1 =
        leer.Soll_OB2 = 0;
    leer.Name_OB1.clear(), leer.Name_OB2.clear();
    leer.AD_Bemerk1.clear(), leer.AD_Bemerk7.clear(), leer.AD_Bemerk12.clear();
    EXPECT_EQ(bl, leer);
    EXPECT_TRUE(bl.autom_Berechnung);
    EXPECT_EQ(bl.AD_Ort, "Halle");
    EXPECT_EQ(bl.AD_Datum, 86400 * 365);
}

TEST_F(AusgleichDialog, ExtraRowShowsTheDifferenceInOneColumn) {
    quelle.bauleistung.autom_Berechnung = false;
    AusgleichDialogLogik& d = oeffnen();
    struct Fall {
        const char* soll;
        const char* ist;
        const char* plus;
        const char* minus;
    };
    // Row 1: Soll 4.00 against Ist 3.50 puts 0.50 under minus, Ist 4.30 against 4 puts 0.30 under
    // plus, equal values fill neither column, and an Ist of 0 or an empty Soll leaves both blank.
    for (const Fall& f : {Fall{"4,00", "3.50", "", "0.50"}, Fall{"4", "4,30", "0.30", ""},
                          Fall{"4", "4", "", ""}, Fall{"4", "0", "", ""}, Fall{"", "3", "", ""}}) {
        d.zusatzGeaendert(1, Zusatzfeld::Soll, f.soll);
        d.zusatzGeaendert(1, Zusatzfeld::Ist, f.ist);
        EXPECT_EQ(d.zusatz(1).plus, f.plus) << f.soll << " / " << f.ist;
        EXPECT_EQ(d.zusatz(1).minus, f.minus) << f.soll << " / " << f.ist;
    }
    d.zusatzGeaendert(0, Zusatzfeld::Name, "Schutzschicht");
    d.zusatzGeaendert(0, Zusatzfeld::Abrechnung, "2,5");
    // The loop left row 1 with an empty Soll, which is why Soll_OB1 is stored as 0 below.
    d.zusatzGeaendert(1, Zusatzfeld::Ist, "3,5");
    ASSERT_TRUE(ok());
    // The first extra row is stored as OB2, the second as OB1.
    EXPECT_EQ(quelle.bauleistung.Name_OB2, "Schutzschicht");
    EXPECT_FLOAT_EQ(quelle.bauleistung.AD_OB2, 2.5f);
    EXPECT_FLOAT_EQ(quelle.bauleistung.Ist_OB1, 3.5f);
    EXPECT_FLOAT_EQ(quelle.bauleistung.Soll_OB1, 0.0f);
}

TEST_F(AusgleichDialog, SachsenAnhaltAlwaysCompensatesWithAllLayersAbove) {
    quelle.bauleistung.SpAuswertung = kSpSachsenAnhalt;
    quelle.bauleistung.Ausgleich_nur1Schicht = true;
    AusgleichDialogLogik& d = oeffnen();
    // Under this evaluation type the one-layer option cannot be chosen and reads false though the
    // stored flag was true; choosing it is ignored and OK writes false back.
    EXPECT_FALSE(d.nurNaechsteWaehlbar());
    EXPECT_FALSE(d.nurNaechsteSchicht());
    d.nurNaechsteSchichtWaehlen(true);
    EXPECT_FALSE(d.nurNaechsteSchicht());
    ASSERT_TRUE(ok());
    EXPECT_FALSE(quelle.bauleistung.Ausgleich_nur1Schicht);
}

TEST_F(AusgleichDialog, SurfaceCourseBelowTheMinimumOfItsMixAddsAProtocolLine) {
    quelle.bauleistung.Deckschicht_ID = 23; // AC 16 D S: at least 4 cm
    quelle.messungen.clear();
    quelle.punkte.clear();
    quelle.messpunkt(1, 1.0f, {.DS = 3.5f, .BS = 4.0f, .TS1 = 10.0f});
    AusgleichDialogLogik& d = oeffnen();
    EXPECT_EQ(d.protokoll()[0],
              "Die Mindestdicke der Deckschicht  \"AC 16 D S\" (4.00 cm) ist unterschritten");
    // Computing again does not add the lines twice.
    const auto vorher = d.protokoll();
    d.neuBerechnen();
    EXPECT_EQ(d.protokoll(), vorher);
}

} // namespace
