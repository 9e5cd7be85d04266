// The deduction wizard of the evaluation view storing into a real database: the record, the
// defaults and the areas of the measuring points, each read back by the next page and run.
#include "app/Auswertungsansicht.h"
#include "app/AuswertungsansichtFixture.h"
#include "evaluation/Abzugspositionen.h"

#include <gtest/gtest.h>

using namespace tessarin;

namespace {

class DbAbzug : public test::AuswertungsansichtFixture {
protected:
    // Points 2 and 4 have a DS value below its limit 3.00.
    void SetUp() override {
        AuswertungsansichtFixture::SetUp();
        bauleistungAnlegen({{1, 1.0f, 4.2f, 4.0f, 10.0f},
                            {2, 1.025f, 2.8f, 4.0f, 10.0f},
                            {3, 1.05f, 4.2f, 4.0f, 10.0f},
                            {4, 1.075f, 2.6f, 4.0f, 10.0f}});
        // The empty database has no defaults row yet; the first change writes one.
        standard.Einzel_DS = true;
        ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    }
    CMesspunkt punkt(float lfdNr) {
        CMesspunkt p;
        p.Bauleistung_ID = bl.Bauleistung_ID;
        p.LfdNr = lfdNr;
        EXPECT_TRUE(cdb.read(p));
        return p;
    }
    CAbzugsberechnung gespeichert() {
        CAbzugsberechnung r;
        r.Bauleistung_ID = bl.Bauleistung_ID;
        EXPECT_TRUE(cdb.read(r));
        return r;
    }
    Auswertungsansicht ansicht{cdb, messenger};
    CStandard standard;
};

} // namespace

TEST_F(DbAbzug, PagesStoreTheRecordTheDefaultsAndThePointAreas) {
    auto assistent = ansicht.abzugsassistent(standard);
    ASSERT_NE(assistent, nullptr);
    assistent->beginnen(bl.Bauleistung_ID, false, messenger);
    for (int p : kPreispositionen)
        assistent->einheitspreise.preisVerlassen(p, "10");
    ASSERT_TRUE(assistent->weiter(messenger));
    EXPECT_TRUE(gespeichert().Einzel_DS);
    EXPECT_EQ(gespeichert().AEP_DS, 10.0f);

    GesamtflaechenSeite& flaechen = assistent->gesamtflaechen;
    flaechen.gesamtVerlassen("800");
    flaechen.schalten(kPosDS, true);
    ASSERT_TRUE(assistent->weiter(messenger));
    CStandard vorgaben;
    ASSERT_TRUE(cdb.readStandard(vorgaben));
    EXPECT_TRUE(vorgaben.Mittel_DS);

    ASSERT_EQ(assistent->seite(), Abzugsassistent::kTeilflaechen);
    TeilflaechenSeite& teil = assistent->teilflaechen;
    ASSERT_EQ(teil.zeilen().size(), 2u);
    ASSERT_TRUE(teil.zelleVerlassen(0, kPosDS, "12,5"));
    ASSERT_TRUE(teil.zelleVerlassen(1, kPosDS, "7"));
    ASSERT_TRUE(assistent->weiter(messenger)) << ::testing::PrintToString(messenger.texts());
    EXPECT_EQ(punkt(2).Flaeche_DS, 12.5f);
    EXPECT_EQ(punkt(4).Flaeche_DS, 7.0f);
    EXPECT_EQ(punkt(1).Flaeche_DS, 0.0f);

    // Back on page 3 the lines come from the points just written.
    ASSERT_TRUE(assistent->zurueck(messenger));
    ASSERT_EQ(assistent->seite(), Abzugsassistent::kTeilflaechen);
    EXPECT_EQ(teil.zeilen()[0].Flaeche[kPosDS], "12.50");
    ASSERT_TRUE(assistent->weiter(messenger));
    assistent->beenden();
    const std::string gesamt = ansicht.stand().abzug->rechnung().gesamtabzug();
    EXPECT_NE(gesamt, "");
    ansicht.nachAbzugsassistent(true);

    // The next activation computes the same from the store.
    ASSERT_TRUE(ansicht.aktivieren(bl.Bauleistung_ID));
    EXPECT_EQ(ansicht.stand().abzug->rechnung().gesamtabzug(), gesamt);
    EXPECT_TRUE(cdb.isChanged());
}

TEST_F(DbAbzug, ACancelledRunShowsWhatWasStored) {
    auto assistent = ansicht.abzugsassistent(standard);
    assistent->beginnen(bl.Bauleistung_ID, false, messenger);
    for (int p : kPreispositionen)
        assistent->einheitspreise.preisVerlassen(p, "10");
    ASSERT_TRUE(assistent->weiter(messenger));
    // Typed on page 2 but never stored.
    assistent->gesamtflaechen.schalten(kPosDS, true);
    assistent->gesamtflaechen.flaecheVerlassen(kPosDS, "5000");
    assistent->abbrechen();
    ansicht.nachAbzugsassistent(assistent->bestaetigt());
    EXPECT_EQ(ansicht.stand().abzug->abzug(), gespeichert());
    EXPECT_EQ(gespeichert().Flaeche_DS, 0.0f);
}
