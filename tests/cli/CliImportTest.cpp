// import-mit, import-d66 and csv on a work item made through the program's run.
#include "app/TessarinRun.h"
#include "cli/CliOptions.h"
#include "support/CliFixture.h"
#include "support/FileBytes.h"
#include "support/ScriptedMessenger.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace tessarin;
using namespace tessarin::cli;

namespace {

// Holds the work item's id as text for the cli arguments.
class CliImport : public test::CliFixture {
protected:
    // A project with one work item (DS and BS, 1.000 to 2.000, "li ; mi ; re").
    void SetUp() override {
        CliFixture::SetUp();
        test::ScriptedMessenger quiet;
        KeyValueProfile profile(dir.file("profile.conf"));
        TessarinRun run(quiet, profile);
        ASSERT_EQ(run.start({dir.path().string(), dir.file("daten"), std::nullopt}), StartResult::Started);
        CBaumassnahme baumassnahme;
        ASSERT_TRUE(run.db().add(baumassnahme));
        CLZA schema;
        schema.LZA = "li ; mi ; re";
        CBauleistung bauleistung;
        bauleistung.Baumassnahme_ID = baumassnahme.Baumassnahme_ID;
        // The position schema is looked up or added, and its id is stored in the int16_t field.
        bauleistung.LZA_ID = static_cast<int16_t>(run.db().findOrAdd(schema));
        // Stations run from 1 to 2 km, and DS and BS are both set.
        bauleistung.Station_Anfang = 1;
        bauleistung.Station_Ende = 2;
        bauleistung.Deckschicht_ID = 1;
        bauleistung.Binderschicht_ID = 1;
        ASSERT_TRUE(run.db().add(bauleistung));
        bauleistungId = std::to_string(bauleistung.Bauleistung_ID);
        // Saved and closed, so each cli call opens the saved master.
        ASSERT_TRUE(run.save());
        ASSERT_EQ(run.close(), CloseResult::Closed);
    }

    // Writes the bytes unchanged in binary mode, keeping \r\n line ends and single bytes, and
    // returns the file's path.
    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
        return dir.file(name);
    }

    std::string bauleistungId;
};

} // namespace

TEST_F(CliImport, ImportMitMakesASheetPerPlace) {
    // Two places: Nord at 1 km 100 m, inside the work item, and a second place at 0 km 900 m,
    // before its start.
    const std::string file = write("messung.mit", "1;d;t;Nord:1 km100 m;40;;D;L;0\r\n"
                                                  "2;d;t;S\xFC"
                                                  "d:0 km900 m;45;;D;R;0\r\n");
    // --place imports only Nord's line, into sheet 0. The station range stays unchanged.
    Result one = cli({"--json", "import-mit", bauleistungId, file, "--place", "Nord"});
    ASSERT_EQ(one.code, kExitDone) << one.err;
    EXPECT_EQ(one.out, "{\"sheets\": [0], \"station_range_changed\": false}\n");
    // Without --place each place gets its own sheet, here 1 and 2. The 0.900 point lies before
    // 1.000, so the range grows to 0,900 - 2,000 and this is told on stderr.
    Result all = cli({"--json", "import-mit", bauleistungId, file});
    ASSERT_EQ(all.code, kExitDone) << all.err;
    EXPECT_EQ(all.out, "{\"sheets\": [1, 2], \"station_range_changed\": true}\n");
    EXPECT_EQ(all.err, "Hinweis: Die Stationierung der Bauleistung wurde auf 0,900 - 2,000 angepasst\n");
    // Sheet 2 starts at station 0.900 and has running number 3.
    EXPECT_NE(cli({"--json", "list"}).out.find("{\"id\": 2, \"lfdnr\": 3, \"station_from\": 0.900"),
              std::string::npos);
    // People read the stations as the work item writes them, JSON keeps the number.
    const std::string liste = cli({"list"}).out;
    EXPECT_NE(liste.find("Aufmaßblatt 2 (Nr. 3): 0,900 - "), std::string::npos) << liste;

    // A place that is not in the file is refused by name.
    Result unknownPlace = cli({"import-mit", bauleistungId, file, "--place", "West"});
    EXPECT_EQ(unknownPlace.code, kExitFailed);
    EXPECT_EQ(unknownPlace.err, "Fehler: Der Ort \"West\" kommt in der Datei nicht vor.\n");
    // An empty file, an unknown work item and a missing file fail. A non-numeric id is a usage
    // error.
    EXPECT_EQ(cli({"import-mit", bauleistungId, write("leer.mit", "")}).code, kExitFailed);
    EXPECT_EQ(cli({"import-mit", "99", file}).code, kExitFailed);
    EXPECT_EQ(cli({"import-mit", "x", file}).code, kExitUsage);
    EXPECT_EQ(cli({"import-mit", bauleistungId, dir.file("fehlt.mit")}).code, kExitFailed);
}

TEST_F(CliImport, ImportD66TakesTheLevelCodes) {
    // Level 90 over level 80 at 1.200 km, on the left.
    const std::string file = write("niv.d66", "     6690  1200000     -3000  10450\r\n"
                                              "     6680  1200000     -3000  10410\r\n");
    Result imported = cli({"--json", "import-d66", bauleistungId, file});
    ASSERT_EQ(imported.code, kExitDone) << imported.err;
    EXPECT_EQ(imported.out, "{\"sheet\": 0}\n");

    // None of these codes is 80 or 90, so no line matches and the import fails with a warning.
    Result other = cli({"import-d66", bauleistungId, file, "--codes", "10,15,20,0,70,81,91,99"});
    EXPECT_EQ(other.code, kExitFailed); // no line has a chosen level
    EXPECT_EQ(other.err, "Warnung: Die Dateien enthalten keine Nivellementdaten zu den gewählten Ebenen.\n");
    // A list of only three codes is a usage error, and so is a missing file argument.
    EXPECT_EQ(cli({"import-d66", bauleistungId, file, "--codes", "1,2,3"}).code, kExitUsage);
    EXPECT_EQ(cli({"import-d66", bauleistungId}).code, kExitUsage);
}

TEST_F(CliImport, CsvWritesTheTableAndAsksBeforeReplacing) {
    // One line at place A, 1 km 500 m, position M, value 42.
    ASSERT_EQ(cli({"import-mit", bauleistungId, write("m.mit", "1;d;t;A:1 km500 m;42;;D;M;0\r\n")}).code,
              kExitDone);
    const std::string target = dir.file("auswertung.csv");
    Result written = cli({"--json", "csv", bauleistungId, target});
    ASSERT_EQ(written.code, kExitDone) << written.err;
    EXPECT_EQ(written.out, "{\"path\": \"" + target + "\"}\n");
    const std::string bytes = test::fileBytes(target);
    // The CSV row has station 1,500, running number 1 and position "mi", with 42 written as 4,2.
    // Fields are separated by semicolons and lines end in \r\n.
    EXPECT_NE(bytes.find("\r\n1,500;1;mi;;;;;4,2;;;;;;;;;\r\n"), std::string::npos) << bytes;

    // Without --force an existing CSV file is refused, and the overwrite question is answered No.
    Result refused = cli({"csv", bauleistungId, target});
    EXPECT_EQ(refused.code, kExitFailed);
    EXPECT_EQ(refused.err,
              "Frage: Die Datei existiert bereits. Soll sie überschrieben werden? (Antwort: Nein)\n");
    EXPECT_EQ(cli({"csv", bauleistungId, target, "--force"}).code, kExitDone);
    // Billing area 4 does not exist for this work item, so the csv run fails even with --force.
    Result noArea = cli({"csv", bauleistungId, target, "--force", "--billing-area", "4"});
    EXPECT_EQ(noArea.code, kExitFailed);
    EXPECT_EQ(noArea.err, "Fehler: Die Bauleistung " + bauleistungId + " hat keinen Abrechnungsbereich 4.\n");
}
