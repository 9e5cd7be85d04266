#pragma once

#include "core/model/EingebauteRegelwerke.h"
#include "core/model/LayerCodes.h"
#include "store/StoreFixture.h"

#include <vector>

namespace tessarin::test {

// A point of the stored work item: running number, station and the three layer values.
struct Messwert {
    float lfdNr, station, ds, bs, ts1;
};

// A database with one work item (DS 4, BS 4, TS1 10 on ZTV Asphalt - StB 07 / 13, computed
// automatically) whose points are measured on one sheet.
class AuswertungsansichtFixture : public StoreFixture {
protected:
    void bauleistungAnlegen(const std::vector<Messwert>& punkte) {
        CBaumassnahme projekt;
        ASSERT_TRUE(cdb.add(projekt));
        bl.Baumassnahme_ID = projekt.Baumassnahme_ID;
        bl.ZTV_Asphalt_ID =
            static_cast<int16_t>(cdb.findOrAdd(eingebauteZTVA("ZTV Asphalt - StB 07 / 13").daten));
        bl.ZTVT_ID = static_cast<int16_t>(cdb.findOrAdd(eingebauteZTVT("ZTVT - StB 95")));
        bl.Deckschicht_ID = 12, bl.Binderschicht_ID = 3, bl.Tragschicht_ID = 4;
        bl.Soll_Deckschicht = 4.0f, bl.Soll_Abi1 = 4.0f, bl.Soll_Tragschicht = 10.0f;
        bl.Station_Anfang = 1.0f, bl.Station_Ende = 1.5f;
        bl.PlusNotation = true;
        bl.autom_Berechnung = true;
        bl.Kostenstelle = "KS 1";
        ASSERT_TRUE(cdb.add(bl));
        CAufmassblatt blatt;
        blatt.Bauleistung_ID = bl.Bauleistung_ID;
        blatt.MessType[0] = kDS, blatt.MessType[1] = kBS, blatt.MessType[2] = kTS1;
        ASSERT_TRUE(cdb.add(blatt));
        for (const Messwert& w : punkte) {
            CMesspunkt p;
            p.Bauleistung_ID = bl.Bauleistung_ID;
            p.LfdNr = w.lfdNr;
            p.Station = w.station;
            ASSERT_TRUE(cdb.add(p));
            CMessung m;
            m.Aufmassblatt_ID = blatt.Aufmassblatt_ID;
            m.LfdNr = w.lfdNr;
            m.Schicht[0] = w.ds, m.Schicht[1] = w.bs, m.Schicht[2] = w.ts1;
            ASSERT_TRUE(cdb.add(m));
        }
    }

    CBauleistung bl;
};

} // namespace tessarin::test
