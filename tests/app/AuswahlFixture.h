#pragma once

#include "app/Auswahlzustand.h"
#include "store/StoreFixture.h"

#include <cstdlib>
#include <ctime>

namespace tessarin::test {

// An empty database with a selection on it, in German local time (no tzdata needed), and
// helpers that store projects, work items and sheets.
class AuswahlFixture : public StoreFixture {
protected:
    void SetUp() override {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        StoreFixture::SetUp();
    }

    CBaumassnahme projekt(const std::string& name, int32_t id = kNoId) {
        CBaumassnahme bm;
        bm.Baumassnahme_ID = id;
        bm.Name = name;
        EXPECT_TRUE(cdb.add(bm));
        return bm;
    }

    CBauleistung bauleistung(int32_t baumassnahmeId, int32_t id = kNoId, const std::string& name = "") {
        CBauleistung bl;
        bl.Bauleistung_ID = id;
        bl.Baumassnahme_ID = baumassnahmeId;
        bl.Name = name;
        EXPECT_TRUE(cdb.add(bl));
        return bl;
    }

    CAufmassblatt blatt(int32_t bauleistungId, int16_t nummer) {
        CAufmassblatt ab;
        ab.Bauleistung_ID = bauleistungId;
        ab.LfdNr = nummer;
        EXPECT_TRUE(cdb.add(ab));
        return ab;
    }

    // A reference-list entry stored as it is.
    template <class Rec> void eintragen(Rec eintrag) { EXPECT_TRUE(cdb.add(eintrag)); }

    // Two contractors and two clients, stored out of identifier order.
    void parteienEintragen() {
        eintragen(CAuftragnehmer{5, "Asphalt AG", "Werk Nord", "Halle"});
        eintragen(CAuftragnehmer{1, "Bau GmbH", "", ""});
        eintragen(CAuftraggeber{3, "Land", "Straßenbauamt", "Abteilung 2"});
        eintragen(CAuftraggeber{2, "Stadt", "Tiefbauamt", ""});
    }

    Auswahlzustand auswahl{cdb};
};

} // namespace tessarin::test
