// A database of version 1.0 with projects, work items, sheets and rows, brought to 4.0 and
// compared table by table with what every step leaves.
#include "UpdateFixture.h"
#include "app/DbAuswertungsQuelle.h"
#include "core/model/EingebauteRegelwerke.h"
#include "dbmaint/NewDatabase.h"
#include "evaluation/CAuswertung.h"
#include "exchange/EdxExport.h"
#include "exchange/EdxImport.h"
#include "store/BauleistungTables.h"
#include "store/BaumassnahmeTables.h"
#include "store/ReferenceTables.h"
#include "store/SchemaCheck.h"

using namespace tessarin;
using namespace tessarin::test;
using store::ListQuery;

namespace {

// Fields that version 1.0 does not have get this value in the records handed to the old
// database, which leaves them out; what the update gives them is set in the expectations.
constexpr int16_t kNotStored = 77;

// Layer indexes of the evaluation's cells.
constexpr int kSchichtTS2 = 1, kSchichtBS = 2, kSchichtDS = 3;

// The one project. OZ4 and OZ5 are not in 1.0, so they are left out and expected back as "".
CBaumassnahme baumassnahme() {
    CBaumassnahme p;
    p.Baumassnahme_ID = 0;
    p.Auftraggeber_ID = 0;
    p.Auftragnehmer_ID = 0;
    p.OZ1 = "01", p.OZ2 = "02", p.OZ3 = "03", p.OZ4 = "nicht da", p.OZ5 = "nicht da";
    p.Name = "B 27 Ortsumgehung";
    p.angelegt_am = 900000000, p.geaendert_am = 900000100;
    p.Bemerkungen = "alt";
    p.Kostenstelle = "K1";
    return p;
}

// Work items 0 and 1 carry device types 2 and 5, which their sheets receive in the update. Every
// field that 1.0 lacks gets kNotStored or true, so a value carried over by mistake would differ
// from what the update sets.
CBauleistung bauleistung(int32_t id, int16_t geraetetyp) {
    CBauleistung w;
    w.Bauleistung_ID = id;
    w.Baumassnahme_ID = 0;
    w.Auftraggeber_ID = 0, w.Auftragnehmer_ID = 0;
    w.Kostenstelle = "K2";
    w.OZ1 = "1", w.OZ2 = "2", w.OZ3 = "3";
    w.ZTVT_ID = 1, w.ZTV_Asphalt_ID = 0, w.TPD_ID = 0, w.LZA_ID = 0;
    w.Name = "Fahrbahn " + std::to_string(id);
    w.ProfilNr = true;
    w.Station_Anfang = 0.1f, w.Station_Ende = 0.4f;
    w.Soll_Deckschicht = 4, w.Soll_Abi2 = 8, w.Soll_Tragschicht = 10;
    w.Auswertungsort = "Musterdorf", w.Auswertungsdatum = 950000000;
    w.angelegt_am = 900000200, w.geaendert_am = 900000300;
    w.Bemerkungen = "zweispurig";
    w.Binderschicht_ID = 2, w.Deckschicht_ID = 5, w.Tragschicht_ID = 3;
    w.QSNr_ID = 0;
    w.AD_Abi2 = 8, w.AD_Deckschicht = 4, w.AD_Tragschicht = 2.5f;
    w.Station_Abstand = 25;
    w.GrossesBaulos = true, w.autom_Berechnung = true;
    w.Gegenpol_ID = 3, w.Geraetetyp_ID = geraetetyp;
    w.AD_Bemerk1 = "Bemerkung 1", w.AD_Bemerk12 = "Bemerkung 12";
    w.AD_Datum = 950000100, w.AD_Ort = "Prüfstelle";
    w.AD_OB1 = 1.5f, w.Ist_OB1 = 2.5f, w.Name_OB1 = "OB", w.Soll_OB1 = 3.5f;
    w.Ausgleich_nur1Schicht = true;
    // Not in version 1.0:
    w.Messmethode_ID = w.BlOld = w.Tragschicht2_ID = w.Fundschicht_ID = w.LZA_Typ = w.BaulosTyp = kNotStored;
    w.Rautiefe = w.AD_Tragschicht2 = w.AD_Fundchicht = w.Soll_Tragschicht2 = w.Soll_Fundschicht = w.BaulosM2 =
        kNotStored;
    w.RautiefeOK = w.DeckSchicht48 = true;
    w.SpAuswertung = w.Flags = kNotStored;
    w.OZ4 = w.OZ5 = "nicht da";
    return w;
}

// The work item as the update leaves it; the change times stay unchanged.
CBauleistung updated(CBauleistung w) {
    w.Messmethode_ID = 0;                 // "elektromagnetisch"
    w.Rautiefe = 0, w.RautiefeOK = false; // reset, so not checked
    w.BlOld = 1;
    w.Tragschicht2_ID = w.Tragschicht_ID, w.AD_Tragschicht2 = w.AD_Tragschicht;
    w.Soll_Tragschicht2 = w.Soll_Tragschicht; // the base course becomes TS2
    w.Tragschicht_ID = 0, w.Soll_Tragschicht = 0, w.Fundschicht_ID = 0, w.AD_Fundchicht = 0,
    w.Soll_Fundschicht = 0;
    w.OZ4 = w.OZ5 = "";
    w.LZA_Typ = 0, w.DeckSchicht48 = false, w.SpAuswertung = 0;
    w.BaulosTyp = 0, w.BaulosM2 = 0, w.Flags = 0;
    return w;
}

// subItems are the three sub-item ids of the sheet. The texts and column layers the update derives
// from them are passed to updated() in the expectations.
CAufmassblatt aufmassblatt(int32_t id, int32_t bauleistungId, int16_t lfdNr,
                           std::array<int16_t, 3> subItems) {
    CAufmassblatt s;
    s.Aufmassblatt_ID = id;
    s.Bauleistung_ID = bauleistungId;
    s.LfdNr = lfdNr;
    s.Station_Anfang = 0.1f, s.Station_Ende = 0.4f;
    s.Ort = "li";
    s.aufgestellt_am = 950000200, s.angelegt_am = 950000300, s.geaendert_am = 950000400;
    s.Bemerkungen = "Blatt " + std::to_string(id);
    s.Teilleistung1_ID = subItems[0], s.Teilleistung2_ID = subItems[1], s.Teilleistung3_ID = subItems[2];
    // Not in version 1.0:
    s.PruefOK = true;
    s.LastKalDate = kNotStored;
    s.Teilleistung1 = s.Teilleistung2 = s.Teilleistung3 = "nicht da";
    // kValueColumns covers all the value columns; the expected sheet shows five MessType entries.
    for (int i = 0; i < kValueColumns; ++i)
        s.MessType[i] = kNotStored, s.Gegenpol[i] = kNotStored;
    s.GeraeteTyp_ID = kNotStored;
    return s;
}

// Texts and layers fill only the first three columns; the rest, and every Gegenpol column, become
// 0. geraetetyp is the device type of the sheet's work item, or 0 when that work item is gone, as
// with sheet 5.
CAufmassblatt updated(CAufmassblatt s, std::array<const char*, 3> texts, std::array<uint8_t, 3> layers,
                      int16_t geraetetyp) {
    s.PruefOK = false;
    s.LastKalDate = 0;
    s.Teilleistung1 = texts[0], s.Teilleistung2 = texts[1], s.Teilleistung3 = texts[2];
    for (int i = 0; i < kValueColumns; ++i)
        s.MessType[i] = i < 3 ? layers[i] : 0, s.Gegenpol[i] = 0;
    s.GeraeteTyp_ID = geraetetyp;
    return s;
}

// values fill Schicht[0] to Schicht[2]; the fields 1.0 lacks get kNotStored.
CMessung row(int32_t aufmassblattId, float lfdNr, std::array<float, 3> values, const char* remark) {
    CMessung m;
    m.Aufmassblatt_ID = aufmassblattId;
    m.LfdNr = lfdNr;
    std::copy(values.begin(), values.end(), m.Schicht);
    m.Bemerkungen = remark;
    // Not in version 1.0:
    m.Schicht[3] = m.Schicht[4] = kNotStored;
    for (double& height : m.Hoehe)
        height = kNotStored;
    m.LageZurAchse = kNotStored;
    return m;
}

// A row as the update leaves it: the two new layer columns and the heights are 0, and LageZurAchse
// gets kNoLageZurAchse.
CMessung updated(CMessung m) {
    m.Schicht[3] = m.Schicht[4] = 0;
    for (double& height : m.Hoehe)
        height = 0;
    m.LageZurAchse = kNoLageZurAchse;
    return m;
}

// Station is lfdNr / 10, so point 1 lies at 0.1 and point 4 at 0.4. The update takes these as the
// billing-area stations.
CMesspunkt point(int32_t bauleistungId, float lfdNr) {
    CMesspunkt p;
    p.Bauleistung_ID = bauleistungId;
    p.LfdNr = lfdNr;
    p.Station = lfdNr / 10;
    p.LZA = "mi";
    p.Flaeche_BS = 10, p.Flaeche_Decke = 20, p.Flaeche_DS = 30, p.Flaeche_Gesamt = 40, p.Flaeche_TS = 50;
    p.Flaeche_TS2 = kNotStored;
    p.Bemerkungen = "Punkt";
    return p;
}

// from and to are point numbers; the two stations are not in 1.0 and the update derives them from
// the points.
CAbrBereich abrechnungsbereich(int16_t id, float from, float to) {
    CAbrBereich a;
    a.Bauleistung_ID = 0;
    a.AbrBer_ID = id;
    a.LfdNr_von = from, a.LfdNr_bis = to;
    a.Auftraggeber_ID = 0, a.Auftragnehmer_ID = 0;
    a.Kostenstelle = "K3", a.OZ1 = "a", a.OZ2 = "b", a.OZ3 = "c";
    a.angelegt_am = 960000000, a.geaendert_am = 960000100;
    a.Bemerkungen = "Bereich";
    a.Station_Anfang = a.Station_Ende = kNotStored;
    return a;
}

// The deduction record of work item 0; the TS2 fields are not in 1.0.
CAbzugsberechnung deduction() {
    CAbzugsberechnung d;
    d.Bauleistung_ID = 0;
    d.Teilflaeche_berechnen = true;
    d.AEP_TS = 1, d.AEP_BS = 2, d.AEP_DS = 3;
    d.Flaeche_GesamtesLos = 1000, d.Flaeche_TS = 900, d.Flaeche_BS = 800, d.Flaeche_DS = 700,
    d.Flaeche_Decke = 600;
    d.Teilflaeche_GesamtesLos = 100, d.Teilflaeche_DeckePlusTS = 50;
    d.Waehrungs_ID = 2;
    d.Einzel_DS = d.Mittel_BS = d.EP_berechnen = true;
    d.Anz_DS = 4;
    // Not in version 1.0:
    d.AEP_TS2 = d.Flaeche_TS2 = d.Teilflaeche_TS2 = kNotStored;
    d.Einzel_TS2 = d.Mittel_TS2 = true;
    d.Anz_TS2 = kNotStored;
    return d;
}

// The one defaults row. Waehrungs_ID is 2 here, but the expectation after the update is 1.
CStandard defaults() {
    CStandard s;
    s.AG_ID = 0, s.AN_ID = 0, s.ZTVA_ID = 0, s.ZTVT_ID = 1, s.TPD_ID = 0, s.Gegenpol_ID = 3,
    s.Geraetetyp_ID = 2, s.QSNr_ID = 0;
    s.Ausgleich_nur1Schicht = true, s.Grosses_Baulos = true, s.Teilflaeche_berechnen = true;
    s.Waehrungs_ID = 2;
    s.Einzel_BS = s.Mittel_DS = s.EP_berechnen = true;
    // Not in version 1.0:
    s.DeckSchicht48 = true;
    s.SpAuswertung = s.Flags = kNotStored;
    s.BaulosTyp = kNotStored, s.BaulosM2 = kNotStored;
    s.Messmethode_ID = s.OrtAuswertung_ID = s.OrtAufmassblatt_ID = kNotStored;
    s.Aufm_AG = s.Aufm_AN = s.Ausw_AG = s.Ausw_AN = true;
    return s;
}

// The only ZTVA row in the 1.0 file, at id 0; the built-in editions are added after it at 1 to 7.
CZTVAData oldAsphaltEdition() {
    CZTVAData e;
    e.ZTV_Asphalt_ID = 0;
    e.Vorschrift = "ZTV Asphalt - StB 01", e.Fassung = "01";
    e.ED_DE = 20, e.AD_GR_DE = 8, e.AD_KL_DE = 12, e.vergueteter_ME = 4;
    // Not in version 1.0:
    e.def_ZTVT_ID = kNotStored, e.AD_KL_DE3 = e.AD_KL_DE4 = kNotStored;
    return e;
}

// Takes the built-in data of the named edition and sets the id and the ZTVT link the update is
// expected to give it.
CZTVAData builtIn(int16_t id, std::string_view vorschrift, int16_t defZtvt) {
    CZTVAData e = eingebauteZTVA(vorschrift).daten;
    e.ZTV_Asphalt_ID = id;
    e.def_ZTVT_ID = defZtvt;
    return e;
}

// The layer texts DS, BS and TS2 of every point of a work item's evaluation.
std::vector<std::vector<std::string>> evaluatedPoints(CDb& db, int32_t bauleistungId) {
    // Runs the evaluation from the database and keeps only the point rows, skipping rows marked
    // Objektzeile.
    DbAuswertungsQuelle quelle(db);
    CAuswertung auswertung;
    EXPECT_TRUE(auswertung.auswerten(quelle, bauleistungId));
    std::vector<std::vector<std::string>> points;
    // Each kept row gives the texts of its DS, BS and TS2 cells, in that order.
    for (int zeile = 0; zeile < auswertung.zeilen().size(); ++zeile)
        if (!auswertung.zeilen()[zeile].Objektzeile)
            points.push_back({auswertung.zelle(zeile, kSchichtDS).text,
                              auswertung.zelle(zeile, kSchichtBS).text,
                              auswertung.zelle(zeile, kSchichtTS2).text});
    return points;
}

// Answers every name conflict of the import with a default-constructed decision.
class NoConflicts : public edx::NameConflictDecider {
public:
    edx::NameConflictDecision decide(const std::string&) override { return {}; }
};

class UpdateFromVersion10 : public UpdateFixture {
protected:
    // Builds the 1.0 file. OldDatabase closes it when it goes out of scope at the end of SetUp,
    // before any test opens it. Reference rows use "nicht da" for the fields 1.0 lacks.
    void SetUp() override {
        OldDatabase old(path(), 10);
        old.add<store::CTable_AG>(CAuftraggeber{0, "Stadt", "Tiefbauamt", "nicht da"});
        old.add<store::CTable_AN>(CAuftragnehmer{0, "Strabag", "Niederlassung", "nicht da"});
        // The highest existing counter-pole id is 3, so the added list starts at 4.
        old.add<store::CTable_Gegenpol>(CGegenpol{"Eigener Pol", 0});
        old.add<store::CTable_Gegenpol>(CGegenpol{"AL 30x60", 3});
        old.add<store::CTable_Geraetetyp>(CGeraetetyp{"MiniTest", 2, "nicht da", "nicht da", "nicht da"});
        old.add<store::CTable_LZA>(CLZA{0, "li ; mi ; re"});
        old.add<store::CTable_QSNr>(CQSNr{0, "QS-1"});
        old.add<store::CTable_TL1>(CTeilleistung{"AB", 1});
        old.add<store::CTable_TL2>(CTeilleistung{"Abi1", 2});
        old.add<store::CTable_TL3>(CTeilleistung{"ATS", 1});
        old.add<store::CTable_Waehrung>(CWaehrung{1, "DM"});
        old.add<store::CTable_Waehrung>(CWaehrung{2, "EUR"});
        old.add<store::CTable_TPD>(CTPDData{0, "TPD - StB 89", "89", true});
        old.add<store::CTable_TPD>(CTPDData{1, "TPD - StB 89", "95", false});
        old.add<store::CTable_TPD>(CTPDData{2, "Hausvorschrift", "", false});
        // "ZTVT - StB 95" already exists at id 1; the asphalt-superstructure edition is added at
        // 2.
        old.add<store::CTable_ZTVT>(CZTVTData{0, "", "ZTVT - Eigene", true, 1.5f, 5});
        old.add<store::CTable_ZTVT>(CZTVTData{1, "98", "ZTVT - StB 95", false, 2.5f, 10});
        old.add<store::CTable_ZTVA>(oldAsphaltEdition());
        old.add<store::CTable_Standard>(defaults());

        old.add<store::CTable_Baumassnahme>(baumassnahme());
        // Device types 2 and 5 reappear on the sheets of these work items.
        old.add<store::CTable_Bauleistung>(bauleistung(0, 2));
        old.add<store::CTable_Bauleistung>(bauleistung(1, 5));
        for (const CAufmassblatt& s : aufmassblaetter)
            old.add<store::CTable_Aufmassblatt>(s);
        for (const CMessung& m : measurements)
            old.add<store::CTable_Messung>(m);
        // Work item 0 has points 1 to 4 and work item 1 has points 1 to 3, all at station lfdNr /
        // 10.
        for (float lfdNr : {1.f, 2.f, 3.f, 4.f})
            old.add<store::CTable_Messpunkt>(point(0, lfdNr));
        for (float lfdNr : {1.f, 2.f, 3.f})
            old.add<store::CTable_Messpunkt>(point(1, lfdNr));
        old.add<store::CTable_Objekt>(CBLObjekt{0, 0.15f, 0.25f, "li", true, 1, "Brücke"});
        // Area 0 spans points 1 to 4 and area 1 spans points 2 to 9; point 9 does not exist.
        old.add<store::CTable_AbrBer>(abrechnungsbereich(0, 1, 4));
        old.add<store::CTable_AbrBer>(abrechnungsbereich(1, 2, 9));
        old.add<store::CTable_Abzugsberechnung>(deduction());
    }

    // Work item 0 measured every layer on a sheet of its own (the first sheet DS, the second
    // BS, the third TS2); work item 1 has sheets with all three sub-items; one sheet has lost
    // its work item.
    const std::vector<CAufmassblatt> aufmassblaetter{
        aufmassblatt(0, 0, 1, {1, 0, -1}), aufmassblatt(1, 0, 2, {-1, 2, 0}),
        aufmassblatt(2, 0, 3, {0, -1, 1}), aufmassblatt(3, 1, 1, {4, 1, 2}),
        aufmassblatt(4, 1, 2, {9, 3, 3}),  aufmassblatt(5, 77, 1, {5, 0, 0}),
    };
    // Point 1 of work item 0 has rows on sheets 0, 1 and 2, and point 3 on sheets 0 and 1. Only
    // measurements[1], [5], [7], [8] and [9] come through unmerged.
    const std::vector<CMessung> measurements{
        row(0, 1, {4.0f, 0, 0}, "Kante"), row(0, 2, {4.1f, 0, 0}, ""),     row(0, 3, {3.9f, 0, 0}, "Naht"),
        row(1, 1, {0, 8.0f, 0}, "Riss"),  row(1, 3, {0, 7.5f, 0}, "Naht"), row(1, 4, {0, 8.2f, 0}, ""),
        row(2, 1, {0, 0, 20.0f}, ""),     row(3, 1, {4.2f, 12, 22}, ""),   row(3, 2, {-1, 12.1f, 22.5f}, "#"),
        row(4, 3, {0, 8, 18}, ""),
    };
};

} // namespace

// Twenty-six steps run, from 1.2 to 4.0; no label for 1.3, 1.6 or 3.9 appears.
TEST_F(UpdateFromVersion10, KeepsEveryValueTheStepsDoNotChange) {
    EXPECT_TRUE(open());
    EXPECT_EQ(messenger.texts(), std::vector<std::string>{kUpdateFrage});
    EXPECT_EQ(labels, (std::vector<std::string>{
                          "Update auf Version 1.2 vom 11.10.1999", "Update auf Version 1.4 vom 23.06.2000",
                          "Update auf Version 1.5 vom 14.05.2006", "Update auf Version 1.7 vom 25.10.2009",
                          "Update auf Version 1.8 vom 15.07.2013", "Update auf Version 1.9 vom 15.08.2013",
                          "Update auf Version 2.0 vom 20.08.2013", "Update auf Version 2.1 vom 14.10.2013",
                          "Update auf Version 2.2 vom 04.11.2013", "Update auf Version 2.3 vom 20.11.2013",
                          "Update auf Version 2.4 vom 03.02.2014", "Update auf Version 2.5 vom 31.03.2014",
                          "Update auf Version 2.6 vom 22.04.2014", "Update auf Version 2.7 vom 22.05.2014",
                          "Update auf Version 2.8 vom 08.10.2014", "Update auf Version 2.9 vom 09.04.2015",
                          "Update auf Version 3.0 vom 21.06.2016", "Update auf Version 3.1 vom 15.08.2016",
                          "Update auf Version 3.2 vom 19.01.2017", "Update auf Version 3.3 vom 19.04.2017",
                          "Update auf Version 3.4 vom 23.08.2017", "Update auf Version 3.5 vom 05.09.2018",
                          "Update auf Version 3.6 vom 05.08.2019", "Update auf Version 3.7 vom 14.02.2020",
                          "Update auf Version 3.8 vom 20.07.2020", "Update auf Version 4.0 vom 09.09.2020"}));
    EXPECT_TRUE(db.isChanged());
    // The version row ends at 4.0 with the current date and the remark "alte Version".
    EXPECT_EQ(version(), (CVersion{"4.0", kCurrentVersionDate, "alte Version"}));
    store::Status schema = store::verifySchema(db.database());
    ASSERT_TRUE(schema.ok()) << schema.error().text();

    // ---- projects ----
    CBaumassnahme p = baumassnahme();
    p.OZ4 = p.OZ5 = "";
    expectTable<store::CTable_Baumassnahme>(ListQuery{}, std::vector{p});
    // No work item gets a new change time from the update.
    expectTable<store::CTable_Bauleistung>(
        ListQuery{}.orderBy("Bauleistung_ID"),
        std::vector{updated(bauleistung(0, 2)), updated(bauleistung(1, 5))});

    // Sheet 2 gave its row and sub-item to sheet 0 and went; sheet 1 kept a row of its own
    // and with it its sub-item and column layer.
    expectTable<store::CTable_Aufmassblatt>(
        ListQuery{}.orderBy("Aufmassblatt_ID"),
        std::vector{updated(aufmassblaetter[0], {"AB", "Abi1", "ATS"}, {1, 2, 8}, 2),
                    updated(aufmassblaetter[1], {"", "Abi1", ""}, {0, 2, 0}, 2),
                    updated(aufmassblaetter[3], {"GA", "Abi2", "TDS"}, {1, 3, 11}, 5),
                    updated(aufmassblaetter[4], {"", "Abi", "Abi1"}, {0, 2, 10}, 5),
                    updated(aufmassblaetter[5], {"Abi2", "", ""}, {1, 0, 0}, 0)});
    // Point 1 merges into sheet 0 as 4.0, 8.0 and 20.0, with the remarks "Kante" and "Riss"
    // joined. Point 3 merges as 3.9 and 7.5; the shared "Naht" is kept only once.
    expectTable<store::CTable_Messung>(
        ListQuery{}.orderBy("Aufmassblatt_ID").orderBy("LfdNr"),
        std::vector{updated(row(0, 1, {4.0f, 8.0f, 20.0f}, "Kante Riss")), updated(measurements[1]),
                    updated(row(0, 3, {3.9f, 7.5f, 0}, "Naht")), updated(measurements[5]),
                    updated(measurements[7]), updated(measurements[8]), updated(measurements[9])});
    std::vector<CMesspunkt> points;
    // Every point keeps its values; only the new Flaeche_TS2 becomes 0.
    for (auto [bauleistungId, lfdNr] :
         {std::pair{0, 1.f}, {0, 2.f}, {0, 3.f}, {0, 4.f}, {1, 1.f}, {1, 2.f}, {1, 3.f}}) {
        points.push_back(point(bauleistungId, lfdNr));
        points.back().Flaeche_TS2 = 0;
    }
    expectTable<store::CTable_Messpunkt>(ListQuery{}.orderBy("Bauleistung_ID").orderBy("LfdNr"), points);
    expectTable<store::CTable_Objekt>(ListQuery{},
                                      std::vector{CBLObjekt{0, 0.15f, 0.25f, "li", true, 1, "Brücke"}});
    // The stations of the points with the area's first and last number; 0 for a number without point.
    CAbrBereich area0 = abrechnungsbereich(0, 1, 4), area1 = abrechnungsbereich(1, 2, 9);
    // Area 0 runs from point 1 at 0.1 to point 4 at 0.4. Area 1 starts at point 2, 0.2, and its
    // end point 9 does not exist, so its end station is 0.
    area0.Station_Anfang = 0.1f, area0.Station_Ende = 0.4f;
    area1.Station_Anfang = 0.2f, area1.Station_Ende = 0;
    expectTable<store::CTable_AbrBer>(ListQuery{}.orderBy("AbrBer_ID"), std::vector{area0, area1});
    CAbzugsberechnung d = deduction();
    // The TS2 fields that 1.0 lacks come out as 0 and false.
    d.AEP_TS2 = d.Flaeche_TS2 = d.Teilflaeche_TS2 = 0;
    d.Einzel_TS2 = d.Mittel_TS2 = false;
    d.Anz_TS2 = 0;
    expectTable<store::CTable_Abzugsberechnung>(ListQuery{}, std::vector{d});

    // ---- defaults and reference lists ----
    CStandard s = defaults();
    // The new defaults fields become 0 or false, and Waehrungs_ID drops from 2 to 1.
    s.DeckSchicht48 = false, s.SpAuswertung = 0, s.BaulosTyp = 0, s.BaulosM2 = 0, s.Flags = 0;
    s.Messmethode_ID = s.OrtAuswertung_ID = s.OrtAufmassblatt_ID = 0;
    s.Aufm_AG = s.Aufm_AN = s.Ausw_AG = s.Ausw_AN = false;
    s.Waehrungs_ID = 1;
    expectTable<store::CTable_Standard>(ListQuery{}, std::vector{s});
    expectTable<store::CTable_AG>(ListQuery{}, std::vector{CAuftraggeber{0, "Stadt", "Tiefbauamt", ""}});
    expectTable<store::CTable_AN>(ListQuery{},
                                  std::vector{CAuftragnehmer{0, "Strabag", "Niederlassung", ""}});
    expectTable<store::CTable_Geraetetyp>(ListQuery{}, std::vector{CGeraetetyp{"MiniTest", 2, "", "", ""}});
    expectTable<store::CTable_LZA>(ListQuery{}, std::vector{CLZA{0, "li ; mi ; re"}});
    expectTable<store::CTable_QSNr>(ListQuery{}, std::vector{CQSNr{0, "QS-1"}});
    expectTable<store::CTable_TL1>(ListQuery{}, std::vector{CTeilleistung{"AB", 1}});
    expectTable<store::CTable_TL2>(ListQuery{}, std::vector{CTeilleistung{"Abi1", 2}});
    expectTable<store::CTable_TL3>(ListQuery{}, std::vector{CTeilleistung{"ATS", 1}});
    expectTable<store::CTable_Waehrung>(ListQuery{}, std::vector{CWaehrung{1, "DM"}, CWaehrung{2, "EUR"}});
    // With the table empty, the methods take ids 0 to 3, unlike 1 to 4 in the test where id 0 was
    // already taken.
    expectTable<store::CTable_Messmethode>(ListQuery{}.orderBy("Messmethode_ID"),
                                           std::vector<CMessmethode>{{"elektromagnetisch", 0},
                                                                     {"Wirbelstromverfahren", 1},
                                                                     {"Puls-Induktionsverfahren", 2},
                                                                     {"Nivellement", 3}});
    expectTable<store::CTable_Ort>(ListQuery{}, std::vector{COrt{0, "Musterstadt"}});
    // The existing ids 0 and 3 keep their rows; the added poles follow at 4 to 12.
    expectTable<store::CTable_Gegenpol>(ListQuery{}.orderBy("Gegenpol_ID"),
                                        std::vector<CGegenpol>{{"Eigener Pol", 0},
                                                               {"AL 30x60", 3},
                                                               {"AL 30x50", 4},
                                                               {"AL 30x70", 5},
                                                               {"AL 30x100", 6},
                                                               {"AL 33x33", 7},
                                                               {"AL 16,5x16,5", 8},
                                                               {"AL RO 07", 9},
                                                               {"AL RO 12", 10},
                                                               {"AL RO 30", 11},
                                                               {"ST RO 30", 12}});

    // ---- rule editions ----
    // Only "TPD - StB 89" of 1989 stays built in.
    expectTable<store::CTable_TPD>(ListQuery{}.orderBy("TPD_ID"),
                                   std::vector<CTPDData>{{0, "TPD - StB 89", "89", false},
                                                         {1, "TPD - StB 89", "95", true},
                                                         {2, "Hausvorschrift", "", true},
                                                         {3, "TP D-StB 12", "12", false}});
    // "ZTVT - StB 95" was there; the edition for asphalt superstructures is added after it.
    CZTVTData asphaltoberbau = eingebauteZTVT("ZTVT - StB 95 (Asphaltoberbau)");
    // One above the highest existing id, 1.
    asphaltoberbau.ZTVT_ID = 2;
    expectTable<store::CTable_ZTVT>(ListQuery{}.orderBy("ZTVT_ID"),
                                    std::vector<CZTVTData>{{0, "", "ZTVT - Eigene", true, 1.5f, 5},
                                                           {1, "98", "ZTVT - StB 95", false, 2.5f, 10},
                                                           asphaltoberbau});
    CZTVAData oldEdition = oldAsphaltEdition();
    // The old edition's new fields come out as 0.
    oldEdition.def_ZTVT_ID = 0, oldEdition.AD_KL_DE3 = oldEdition.AD_KL_DE4 = 0;
    // The built-in editions follow at 1 to 7, linked to ZTVT 1 or 2; "ZTV BEA" has no link, kNoId.
    expectTable<store::CTable_ZTVA>(ListQuery{}.orderBy("ZTV_Asphalt_ID"),
                                    std::vector{oldEdition, builtIn(1, "ZTV Asphalt - StB 07", 1),
                                                builtIn(2, "ZTV Asphalt - StB 07 (Asphaltoberbau)", 2),
                                                builtIn(3, "ZTV Asphalt - StB 07 (Vollgeb. Oberbau)", 2),
                                                builtIn(4, "ZTV Asphalt - StB 07 / 13", 1),
                                                builtIn(5, "ZTV Asphalt - StB 07 / 13 (Vollgeb. Oberbau)", 2),
                                                builtIn(6, "ZTV LW 16", 1), builtIn(7, "ZTV BEA", kNoId)});
}

// The updated project must evaluate, export and import like one made by the current program.
TEST_F(UpdateFromVersion10, TheUpdatedProjectIsEvaluatedExportedAndImportedLikeANewOne) {
    ASSERT_TRUE(open());
    // Point 1 was measured on three sheets; its one row now gives every layer. Point 4 stayed
    // on the binder-course sheet, which still measures BS.
    const std::vector<std::vector<std::string>> expected{
        {"4.0", "8.0", "20.0"}, {"4.1", "", ""}, {"3.9", "7.5", ""}, {"", "8.2", ""}};
    EXPECT_EQ(evaluatedPoints(db, 0), expected);

    CDatei file;
    // Exports project 0 and converts it to bytes, so that the import reads a fresh copy.
    ASSERT_TRUE(edx::buildExchangeFile(db, 0, file));
    std::string bytes;
    ASSERT_TRUE(file.toBytes(bytes));

    // Into a new database, where it evaluates the same.
    std::string newPath = dir.file("Neu.mdb");
    // The target is a new file with the current schema, opened without the update path.
    ASSERT_TRUE(createDatabase(newPath, "").ok());
    ScriptedMessenger quiet;
    CDb fresh(quiet);
    ASSERT_TRUE(fresh.open(newPath, "").ok());
    CDatei copy;
    copy.setBytes(bytes);
    NoConflicts decider;
    edx::ImportResult imported = edx::importExchangeFile(fresh, quiet, decider, copy);
    // On failure this prints every message the import showed.
    ASSERT_EQ(imported.outcome, edx::ImportOutcome::Imported) << ::testing::PrintToString(quiet.texts());
    // The import must finish without showing any message.
    EXPECT_TRUE(quiet.shown().empty()) << quiet.texts().front();
    std::vector<CBauleistung> bauleistungen;
    ASSERT_TRUE(
        fresh.list(ListQuery::where("Baumassnahme_ID", imported.baumassnahmeId).orderBy("Bauleistung_ID"),
                   bauleistungen));
    // Both work items come across; ordered by id, the first is "Fahrbahn 0".
    ASSERT_EQ(bauleistungen.size(), 2u);
    EXPECT_EQ(bauleistungen[0].Name, "Fahrbahn 0");
    // The imported work item has a new id, yet its evaluation gives the same cell texts.
    EXPECT_EQ(evaluatedPoints(fresh, bauleistungen[0].Bauleistung_ID), expected);
}
