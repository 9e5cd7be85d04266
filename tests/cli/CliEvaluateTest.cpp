// evaluate on work items made through the program's run, with the figures of the evaluation's
// own tests.
#include "app/TessarinRun.h"
#include "cli/CliOptions.h"
#include "core/model/EingebauteRegelwerke.h"
#include "core/model/LayerCodes.h"
#include "support/CliFixture.h"
#include "support/ScriptedMessenger.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace tessarin;
using namespace tessarin::cli;

namespace {

// One measuring point: station in km, the DS, BS and TS1 thicknesses in cm, and the DS area that
// the deduction prices.
struct Punkt {
    float station, ds, bs, ts1, flaecheDS;
};

// Fills and saves a database through TessarinRun, then closes it, so each cli call opens only the
// saved master. The ids are kept as strings, ready to pass as arguments.
class CliEvaluate : public test::CliFixture {
protected:
    // Two work items with DS 4.0, BS 4.0 and TS1 10.0 on ZTV Asphalt - StB 07 / 13, computed
    // automatically: one whose surface course makes up the binder, one with a surface value below
    // its limit and a deduction record.
    void SetUp() override {
        CliFixture::SetUp();
        test::ScriptedMessenger quiet;
        KeyValueProfile profile(dir.file("profile.conf"));
        TessarinRun run(quiet, profile);
        ASSERT_EQ(run.start({dir.path().string(), dir.file("daten"), std::nullopt}), StartResult::Started);
        CDb& db = run.db();
        CBaumassnahme baumassnahme;
        ASSERT_TRUE(db.add(baumassnahme));
        // The built-in rule sets are looked up or added, and their ids are narrowed to the int16_t
        // fields of the work item.
        const auto ztva =
            static_cast<int16_t>(db.findOrAdd(eingebauteZTVA("ZTV Asphalt - StB 07 / 13").daten));
        const auto ztvt = static_cast<int16_t>(db.findOrAdd(eingebauteZTVT("ZTVT - StB 95")));
        // Adds one work item with a sheet measuring DS, BS and TS1. Each point gets a CMesspunkt
        // and a CMessung that share the running number 1, 2, … The new work item's id is returned
        // as text.
        const auto bauleistung = [&](const std::vector<Punkt>& punkte) {
            CBauleistung w;
            w.Baumassnahme_ID = baumassnahme.Baumassnahme_ID;
            w.ZTV_Asphalt_ID = ztva, w.ZTVT_ID = ztvt;
            w.Deckschicht_ID = 12, w.Binderschicht_ID = 3, w.Tragschicht_ID = 4;
            w.Soll_Deckschicht = 4.0f, w.Soll_Abi1 = 4.0f, w.Soll_Tragschicht = 10.0f;
            w.Station_Anfang = 1.0f, w.Station_Ende = 1.5f;
            w.autom_Berechnung = true;
            EXPECT_TRUE(db.add(w));
            CAufmassblatt blatt;
            blatt.Bauleistung_ID = w.Bauleistung_ID;
            blatt.MessType[0] = kDS, blatt.MessType[1] = kBS, blatt.MessType[2] = kTS1;
            EXPECT_TRUE(db.add(blatt));
            for (size_t i = 0; i < punkte.size(); ++i) {
                CMesspunkt p;
                p.Bauleistung_ID = w.Bauleistung_ID;
                p.LfdNr = static_cast<float>(i + 1);
                p.Station = punkte[i].station;
                p.Flaeche_DS = punkte[i].flaecheDS;
                EXPECT_TRUE(db.add(p));
                CMessung m;
                m.Aufmassblatt_ID = blatt.Aufmassblatt_ID;
                m.LfdNr = p.LfdNr;
                m.Schicht[0] = punkte[i].ds, m.Schicht[1] = punkte[i].bs, m.Schicht[2] = punkte[i].ts1;
                EXPECT_TRUE(db.add(m));
            }
            return std::to_string(w.Bauleistung_ID);
        };
        // DS is 0.6 over its 4.0 and BS 0.3 under, so the evaluation moves DS material down into
        // BS.
        ausgleich = bauleistung({{1.0f, 4.6f, 3.7f, 10.0f, 0}, {1.025f, 4.6f, 3.7f, 10.0f, 0}});
        // The first point's DS of 2.8 lies below its limit and carries a 12.5 m² area. The second
        // point's 5.2 is well over.
        abzug = bauleistung({{1.0f, 2.8f, 4.0f, 10.0f, 12.5f}, {1.025f, 5.2f, 4.0f, 10.0f, 0}});
        // The deduction record gives the DS unit price 10.00 and asks for single and mean
        // deductions.
        CAbzugsberechnung record;
        record.Bauleistung_ID = std::stoi(abzug);
        record.AEP_DS = 10.0f;
        record.Einzel_DS = record.Mittel_DS = true;
        record.Flaeche_DS = 500.0f;
        ASSERT_TRUE(db.add(record));
        // The billing area covers only running number 2, from station 1.025 to 1.500.
        CAbrBereich bereich;
        bereich.Bauleistung_ID = std::stoi(abzug);
        bereich.LfdNr_von = 2, bereich.LfdNr_bis = 2;
        bereich.Station_Anfang = 1.025f, bereich.Station_Ende = 1.5f;
        ASSERT_TRUE(db.add(bereich));
        abrechnungsbereich = std::to_string(bereich.AbrBer_ID);
        // Saving first, then closing with Closed, leaves everything in the master on disk.
        ASSERT_TRUE(run.save());
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    // Checks that the JSON contains the given text, and prints both texts when it does not.
    static void enthaelt(const std::string& json, const std::string& teil) {
        EXPECT_NE(json.find(teil), std::string::npos) << teil << "\nin\n" << json;
    }

    std::string ausgleich, abzug, abrechnungsbereich;
};

} // namespace

TEST_F(CliEvaluate, CompensationOfTheSurfaceCourseAndBinder) {
    Result r = cli({"--json", "evaluate", ausgleich});
    ASSERT_EQ(r.code, kExitDone) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string& j = r.out;
    enthaelt(j, "{\"work_item_id\": " + ausgleich +
                    ", \"rule_text\": \"ZTV Asphalt - StB 07 / 13 (Fassung: 13)\"");
    // Traced: 0.30 cm moves from DS 4.6 down to BS 3.7, which reaches 4.0. DS is left at 4.3. Of
    // its 0.3 excess, 5 % of 4.0 (0.20 cm) is paid and 0.10 cm is not, so DS is billed at 4.2.
    enthaelt(
        j, "\"compensation\": {\"only_next_layer\": false, \"automatic\": true, \"layers\": [{\"name\": "
           "\"Deckschicht\", \"present\": true, \"Solldicke\": 4, \"Istdicke\": 4.6, \"Minderdicke\": 0, "
           "\"Mehrdicke\": 0.6, \"Abrechnungsdicke\": 4.2}, {\"name\": \"Binderschicht\", \"present\": true, "
           "\"Solldicke\": 4, \"Istdicke\": 3.7, \"Minderdicke\": 0.3, \"Mehrdicke\": 0, "
           "\"Abrechnungsdicke\": 4}");
    enthaelt(j, "{\"name\": \"Fundationssch.\", \"present\": false");
    enthaelt(j, "\"protocol\": [\"Ausgleich: 0.30 cm von 'Deckschicht' 4.60 nach 'Binderschicht' 3.70\", "
                "\"Deckschicht: 0.10 cm nicht vergüteter Mehreinbau\", "
                "\"Deckschicht: 5.0 % vergüteter Mehreinbau, entspricht 0.20 cm\"]}");
    enthaelt(
        j, "{\"slot\": 1, \"Solldicke\": \"4.0\", \"Faktor_Einzel\": \"\", \"Grenzdicke_Einzel\": \"4.00\", "
           "\"Summe\": \"7.40\", \"Istdicke\": \"3.70\", \"Abrechnungsdicke\": \"4.00\"");
    enthaelt(j, "\"Istdicke\": \"4.60\", \"Abrechnungsdicke\": \"4.20\"");
    // Slot 4 adds DS and BS together: target 4.0 + 4.0 = 8.0, billed 4.20 + 4.00 = 8.20.
    enthaelt(j, "{\"slot\": 4, \"Solldicke\": \"8.0\"");
    enthaelt(j, "\"Abrechnungsdicke\": \"8.20\"");
    // The row sums the layers: DS 4.6 + BS 3.7 = 8.3, and with TS1 10.0 that gives 18.3.
    enthaelt(
        j,
        "\"rows\": [{\"object_row\": false, \"object_name\": \"\", \"lfdnr\": \"1\", \"station_text\": "
        "\"1,000\", \"station\": 1, \"ort\": \"\", \"remark\": \"\", \"values\": [\"10.0\", \"3.7\", \"\", "
        "\"4.6\", \"8.3\", \"18.3\", \"\", \"\"]");
    // No deduction record: nothing priced, nothing deducted.
    enthaelt(
        j, "{\"position\": 2, \"AEP\": \"\", \"EP\": \"\", \"single\": \"\", \"mean\": \"\", \"max\": \"\"}");
    enthaelt(j, "\"total\": \"\", \"lines\": []}}\n");
}

TEST_F(CliEvaluate, DeductionOfASurfaceValueBelowItsLimit) {
    Result r = cli({"--json", "evaluate", abzug});
    ASSERT_EQ(r.code, kExitDone) << r.err;
    const std::string& j = r.out;
    // Only the single deduction gives an amount, and it is also the maximum, 23.44.
    enthaelt(
        j, "{\"position\": 2, \"AEP\": \"10.00\", \"EP\": \"10.00\", \"single\": \"23.44\", \"mean\": \"\", "
           "\"max\": \"23.44\"}");
    enthaelt(
        j,
        "\"total\": \"23.44\", \"lines\": [{\"lfdnr\": \"1\", \"station_text\": \"1,000\", \"values\": [10, "
        "4, 2.8, 6.8, 16.8, 0], \"measured\": [10, 4, 2.8, 6.8, 16.8, 0], \"areas\": [\"\", \"\", \"12.50\", "
        "\"\", \"\", \"\"], \"below_limit\": [false, false, true, false, false, false], \"received\": "
        "[false, "
        "false, false, false, false, false], \"amounts\": [0, 0, 23.43");
    // The search starts past the first line's own running number. Any further match would mean a
    // second deduction line.
    EXPECT_EQ(j.find("\"lfdnr\": \"1\"", j.find("\"lines\"") + 20), std::string::npos) << "only one line";

    // A billing area narrows the rows and means; the billing thicknesses stay those of the whole
    // work item, as in the evaluation view.
    Result bereich = cli({"--json", "evaluate", abzug, "--billing-area", abrechnungsbereich});
    ASSERT_EQ(bereich.code, kExitDone) << bereich.err;
    // The range 1.025 to 1.500 km is 475 m long and holds one point.
    enthaelt(bereich.out, "\"range_text\": \"1,025 - 1,500\", \"total_length\": \"475\", \"point_count\": 1");
    enthaelt(bereich.out, "\"billing_area\": " + abrechnungsbereich);
    // The one point's DS is 5.20, while the billing thickness stays the whole item's 4.00.
    enthaelt(bereich.out, "\"Istdicke\": \"5.20\", \"Abrechnungsdicke\": \"4.00\"");
    enthaelt(bereich.out, "\"rows\": [{\"object_row\": false, \"object_name\": \"\", \"lfdnr\": \"2\"");
}

TEST_F(CliEvaluate, ChangesNothingAndRefusesWhatDoesNotExist) {
    // The master's write time is taken before the text run, to show that evaluate writes nothing.
    const std::string master = dir.file("daten") + "/Tessarin.mdb";
    const auto vorher = std::filesystem::last_write_time(master);
    Result text = cli({"evaluate", abzug});
    ASSERT_EQ(text.code, kExitDone) << text.err;
    // The plain text output uses comma decimals.
    EXPECT_NE(text.out.find("  DS: Soll 4,0, Ist 4,00, Abrechnung 4,00\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Gesamtabzug: 23,44\n"), std::string::npos) << text.out;
    EXPECT_EQ(std::filesystem::last_write_time(master), vorher);
    // No working copy is left behind either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("daten") + "/temp.mdb"));

    // An unknown work item is refused on stderr, with nothing printed on stdout.
    Result fehlt = cli({"evaluate", "99"});
    EXPECT_EQ(fehlt.code, kExitFailed);
    EXPECT_EQ(fehlt.err, "Fehler: Die Bauleistung 99 gibt es nicht.\n");
    EXPECT_EQ(fehlt.out, "");
    // A billing area that belongs to another work item is refused for this one.
    Result keinBereich = cli({"evaluate", ausgleich, "--billing-area", abrechnungsbereich});
    EXPECT_EQ(keinBereich.code, kExitFailed);
    EXPECT_EQ(keinBereich.err, "Fehler: Die Bauleistung " + ausgleich + " hat keinen Abrechnungsbereich " +
                                   abrechnungsbereich + ".\n");
    // Usage errors: a missing id, an id that is not a number, --billing-area with no value, and a
    // surplus argument.
    for (const auto& falsch : std::vector<std::vector<std::string>>{{"evaluate"},
                                                                    {"evaluate", "x"},
                                                                    {"evaluate", abzug, "--billing-area"},
                                                                    {"evaluate", abzug, "7"}})
        EXPECT_EQ(cli(falsch).code, kExitUsage) << falsch.size();
}
